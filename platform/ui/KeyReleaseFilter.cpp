#include "platform/ui/KeyReleaseFilter.h"

#include <algorithm>
#include <utility>

namespace tresilva {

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
    if (release.autoRepeat) return {};
    const auto down = std::find(down_.begin(), down_.end(), release.id);
    if (down == down_.end()) return {};  // pressed in another window
    down_.erase(down);
    waiting_.push_back(release);
    if (release.time != 0) return {};
    return TakeWaiting();
}

std::vector<TKeyStroke> KeyReleaseFilter::TakeWaiting() { return std::exchange(waiting_, {}); }

}  // namespace tresilva
