#pragma once
// Which key releases a window passes on to its form. The rules live here
// together, since they decide on the same stream of presses and releases:
//
// - One release for a held key. How a held key reaches the window depends on
//   the window system (TKeyRepeat): an X server asked for detectable
//   auto-repeat sends presses only, then the one release; Wayland's repeats
//   are made and marked by Qt; an X server without it sends, while a key is
//   held, a release and a press of that key with the same timestamp, which
//   Qt does not always mark. Only in that last case does a release with a
//   timestamp wait for the next press, and is dropped when that press is of
//   the same key at the same time (a release nothing follows is passed on
//   after a short wait). Elsewhere every release goes at once: a key is
//   never slower to act on its release than on its press.
// - Every distinct press counts. Qt's X side marks as auto-repeat a release
//   followed within a few milliseconds by a press of the same key, which a
//   fast typist or a script does; where the server sends no pairs, that mark
//   is not trusted and the release is passed on.
// - A release is passed on only when this window received its press: the
//   release of Enter that closed an error box, a dialog or the help window
//   does not reach the window underneath.
//
// Plain bookkeeping: the window's display side feeds it the keys and
// delivers what it returns, in order.
#include <cstdint>
#include <vector>

namespace tresilva {

struct TKeyStroke {
    std::uint32_t id = 0;    // the physical key: its scan code where known, else its key code
    std::uint64_t time = 0;  // the window system's timestamp in milliseconds; 0 when there is none
    bool autoRepeat = false;
    int key = 0;             // what the delivery needs: the toolkit's key and modifiers
    unsigned modifiers = 0;
};

// How the window system repeats a held key.
enum class TKeyRepeat {
    UnmarkedPairs,  // release-press pairs with one timestamp, not always marked (X, plain)
    Marked,         // repeats marked as such, no unmarked pairs (Wayland)
    PressesOnly,    // repeated presses, one release when let go (X with detectable auto-repeat)
};

class KeyReleaseFilter {
public:
    // How long a release waits for a press that would make it an auto-repeat,
    // where the server sends unmarked pairs. It sends the pair together; this
    // only covers a busy machine.
    static constexpr int kPairingMilliseconds = 100;

    // Takes the window system's way, as set for the process when this filter is made.
    KeyReleaseFilter() : repeat_(WindowSystemRepeat()) {}
    explicit KeyReleaseFilter(TKeyRepeat repeat) : repeat_(repeat) {}

    // The window system's way, for the filters made from now on (set once at
    // start-up, when the window system has said; unmarked pairs until then).
    static void SetWindowSystemRepeat(TKeyRepeat repeat);
    static TKeyRepeat WindowSystemRepeat();

    // A press this window received. Returns the releases held back so far
    // that are real after all, to deliver before the press.
    std::vector<TKeyStroke> Press(const TKeyStroke& press);
    // A release this window received. Returns the releases to deliver now, in
    // order: one that cannot be part of an unmarked pair goes at once (after
    // those held back before it); one that can waits.
    std::vector<TKeyStroke> Release(const TKeyStroke& release);
    // The releases held back, once the waiting time is over (or before any
    // other input that must come after them).
    std::vector<TKeyStroke> TakeWaiting();
    bool Waiting() const { return !waiting_.empty(); }

private:
    TKeyRepeat repeat_;
    std::vector<std::uint32_t> down_;   // keys whose press this window received
    std::vector<TKeyStroke> waiting_;   // releases held back, oldest first
};

}  // namespace tresilva
