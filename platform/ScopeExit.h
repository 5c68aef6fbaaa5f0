#pragma once
// Runs an action when the scope ends, by return or by exception: the undo of
// a temporary change (an update count, a flag, a reader's owner) written once,
// where the change is made.
//
//   BeginUpdate();
//   const ScopeExit endUpdate([this] { EndUpdate(); });
//
// The action must not throw: it may run while an exception is unwinding.
#include <utility>

namespace tresilva {

template <class F>
class ScopeExit {
public:
    explicit ScopeExit(F action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F action_;
};

}  // namespace tresilva
