#pragma once
// Which key releases a window passes on to its form. The rules live here
// together, since they decide on the same stream of presses and releases:
//
// - One release for a held key. A release that Qt marks as auto-repeat is
//   dropped (Wayland, and X when Qt sees the repeat). An X server without
//   detectable auto-repeat sends, while a key is held, a release and a press
//   of that key with the same timestamp, and Qt does not always mark them; so
//   a release with a timestamp is held back until the next press, and dropped
//   when that press is of the same key at the same time. A release nothing
//   follows is passed on after a short wait.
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

class KeyReleaseFilter {
public:
    // How long a release waits for a press that would make it an auto-repeat.
    // The server sends the pair together; this only covers a busy machine.
    static constexpr int kPairingMilliseconds = 100;

    // A press this window received. Returns the releases held back so far
    // that are real after all, to deliver before the press.
    std::vector<TKeyStroke> Press(const TKeyStroke& press);
    // A release this window received. Returns the releases to deliver now, in
    // order: a release without a timestamp cannot be paired, so it goes at
    // once (after those held back before it); one with a timestamp waits.
    std::vector<TKeyStroke> Release(const TKeyStroke& release);
    // The releases held back, once the waiting time is over (or before any
    // other input that must come after them).
    std::vector<TKeyStroke> TakeWaiting();
    bool Waiting() const { return !waiting_.empty(); }

private:
    std::vector<std::uint32_t> down_;   // keys whose press this window received
    std::vector<TKeyStroke> waiting_;   // releases held back, oldest first
};

}  // namespace tresilva
