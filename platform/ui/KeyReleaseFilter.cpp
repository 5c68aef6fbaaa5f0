#include "platform/ui/KeyReleaseFilter.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace tresilva {

namespace {

std::atomic<TKeyRepeat> windowSystemRepeat{TKeyRepeat::UnmarkedPairs};

}  // namespace

void KeyReleaseFilter::SetWindowSystemRepeat(TKeyRepeat repeat) { windowSystemRepeat = repeat; }

TKeyRepeat KeyReleaseFilter::WindowSystemRepeat() { return windowSystemRepeat; }

std::vector<TKeyStroke> KeyReleaseFilter::Press(const TKeyStroke& press) {
    std::vector<TKeyStroke> real;
    for (const TKeyStroke& release : waiting_) {
        const bool repeatPair = press.time != 0 && release.id == press.id && release.time == press.time;
        if (!repeatPair) real.push_back(release);
    }
    waiting_.clear();
    if (std::find(down_.begin(), down_.end(), press.id) == down_.end()) down_.push_back(press.id);
    return real;
}

std::vector<TKeyStroke> KeyReleaseFilter::Release(const TKeyStroke& release) {
    // Where the server sends no release while a key is held, a mark is Qt's
    // guess from a quick next press: a real second stroke.
    if (release.autoRepeat && repeat_ != TKeyRepeat::PressesOnly) return {};
    const auto down = std::find(down_.begin(), down_.end(), release.id);
    if (down == down_.end()) return {};  // pressed in another window
    down_.erase(down);
    waiting_.push_back(release);
    if (repeat_ == TKeyRepeat::UnmarkedPairs && release.time != 0) return {};
    return TakeWaiting();
}

std::vector<TKeyStroke> KeyReleaseFilter::TakeWaiting() { return std::exchange(waiting_, {}); }

}  // namespace tresilva
