#pragma once
// Little-endian numbers in a block of bytes, as the Windows file formats
// (BMP, cursor files, a bitmap's data block) store them. Reads are checked by
// the caller: Has says whether a range lies within the block, in 64-bit
// arithmetic, so an offset taken from a hostile file cannot wrap around.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tresilva {

class TLittleEndianBytes {
public:
    explicit TLittleEndianBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }
    // Whether `count` bytes from `offset` lie within the block.
    bool Has(std::int64_t offset, std::int64_t count) const {
        return offset >= 0 && count >= 0 && offset <= Size() && count <= Size() - offset;
    }

    // The reads below need Has(at, their width) to be true.
    std::uint32_t U8(std::int64_t at) const { return bytes_[static_cast<std::size_t>(at)]; }
    std::uint32_t U16(std::int64_t at) const { return U8(at) | (U8(at + 1) << 8); }
    std::uint32_t U32(std::int64_t at) const { return U16(at) | (U16(at + 2) << 16); }
    std::int32_t S16(std::int64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::int32_t S32(std::int64_t at) const { return static_cast<std::int32_t>(U32(at)); }
    const std::uint8_t* Data(std::int64_t at) const { return bytes_.data() + at; }

private:
    std::span<const std::uint8_t> bytes_;
};

inline void AppendLE16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void AppendLE32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    AppendLE16(out, v & 0xFFFF);
    AppendLE16(out, v >> 16);
}

}  // namespace tresilva
