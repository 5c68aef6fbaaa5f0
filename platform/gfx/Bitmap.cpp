/*
 * Holds a width by height grid of 24-bit colours stored row by row in pixels_, with a canvas made
 * on first use that draws into it. Every pixel change goes through Touch, which drops original_
 * and sets version_ to 0. NextVersion hands out numbers starting from 1, counted across the whole
 * process, so a number it gives never equals 0.
 */
#include "platform/gfx/Bitmap.h"

#include <atomic>

#include "platform/gfx/Canvas.h"

namespace tresilva {

namespace {
constexpr std::uint32_t kWhite = 0x00FFFFFFu;
}

std::uint64_t TBitmap::NextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

// version_ and canvas_ are not taken from other, so the copy makes its own canvas when one is
// asked for.
TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_), original_(other.original_) {}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    original_ = other.original_;
    version_ = 0;
    // The bitmap keeps its own canvas; only the canvas's clip is fitted to the new size.
    if (canvas_) canvas_->SetClipRect(Rect(0, 0, width_, height_));
    return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    // Negative sizes become 0, and a zero side leaves no pixels at all; otherwise every pixel
    // starts as kWhite, so a 3 by 2 bitmap holds 6 of them.
    if (width == 0 || height == 0) {
        width_ = width;
        height_ = height;
        pixels_.clear();
    } else {
        pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhite);
        width_ = width;
        height_ = height;
    }
    original_.clear();
    version_ = 0;
    if (canvas_) canvas_->SetClipRect(Rect(0, 0, width_, height_));
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    return static_cast<TColor>(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Touch();
    // The colour is stored without its top byte, so Pixel gives that byte back as zero.
    pixels_[static_cast<std::size_t>(y) * width_ + x] = static_cast<std::uint32_t>(ColorToRGB(color)) & 0x00FFFFFFu;
}

TCanvas& TBitmap::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
    return *canvas_;
}

std::uint32_t* TBitmap::MutableRow(int y) {
    Touch();
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
}

void TBitmap::Touch() {
    version_ = 0;
    if (!original_.empty()) {
        original_.clear();
        original_.shrink_to_fit();
    }
}

}  // namespace tresilva
