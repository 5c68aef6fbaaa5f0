// Fuzz target for the BMP reader: any bytes must either read or raise
// EInvalidGraphic; a crash, a sanitizer report or another exception is a fault.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Errors.h"
#include "platform/gfx/Bitmap.h"
#include "tests/fuzz/FuzzSeeds.h"

// Starts from a small picture of every layout (tests/fuzz/seeds/bmp, made by
// seeds/make_bmp_seeds.py): without them the fuzzer rarely gets past the headers.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    tresilva::fuzz::AddSeedFolder(argc, argv, "bmp");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const tresilva::TBitmap bitmap = tresilva::TBitmap::FromBmpBytes(std::span<const std::uint8_t>(data, size));
        // A bitmap that reads must write back and read again.
        const tresilva::TBitmap again = tresilva::TBitmap::FromBmpBytes(bitmap.ToBmpBytes());
        if (again.Width() != bitmap.Width() || again.Height() != bitmap.Height()) __builtin_trap();
    } catch (const tresilva::EInvalidGraphic&) {
    }
    return 0;
}
