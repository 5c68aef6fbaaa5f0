/*
 * Keeps an ordered list of focus stops and a current stop. It finds the next or previous stop that
 * can take focus, skipping any control that is hidden or disabled, either itself or through an
 * ancestor.
 */
#include "platform/ui/FocusChain.h"

#include <algorithm>

#include "platform/ui/Control.h"
#include "platform/ui/WinControl.h"

namespace tresilva {

bool CanTakeFocus(const TControl& control) {
    for (const TControl* c = &control; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) return false;
    }
    return true;
}

void TFocusChain::SetStops(std::vector<TControl*> stops) {
    stops_ = std::move(stops);
    // A current stop that is missing from the new list is dropped.
    if (!Contains(current_)) current_ = nullptr;
}

bool TFocusChain::Contains(const TControl* control) const {
    return control && std::find(stops_.begin(), stops_.end(), control) != stops_.end();
}

bool TFocusChain::Focus(TControl* control) {
    if (!Contains(control)) return false;
    current_ = control;
    return true;
}

TControl* TFocusChain::Neighbour(bool forward) const {
    const auto count = static_cast<long>(stops_.size());
    if (count == 0) return nullptr;
    const auto at = std::find(stops_.begin(), stops_.end(), current_);
    // With no current stop, the start sits just outside the list, so the first step lands on the
    // first (or last) stop.
    long index = at == stops_.end() ? (forward ? -1 : count) : at - stops_.begin();
    for (long step = 0; step < count; ++step) {
        // Wraps in both directions; for example, with 3 stops, going back from index 0 gives ((-1
        // % 3) + 3) % 3 = 2. Taking count steps visits each stop once, the current one last.
        index = ((forward ? index + 1 : index - 1) % count + count) % count;
        TControl* candidate = stops_[static_cast<std::size_t>(index)];
        if (CanTakeFocus(*candidate)) return candidate;
    }
    return nullptr;
}

TControl* TFocusChain::First() const {
    for (TControl* stop : stops_) {
        if (CanTakeFocus(*stop)) return stop;
    }
    return nullptr;
}

void TFocusChain::Clear() {
    stops_.clear();
    current_ = nullptr;
}

}  // namespace tresilva
