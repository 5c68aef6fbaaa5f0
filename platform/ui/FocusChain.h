#pragma once
// The keyboard focus of a window whose elements are not widgets of their own
// (pictures, labels, panels drawn by the window): an ordered list of stops the
// form walks itself with Tab and Shift+Tab, while its window keeps the
// system's focus, so typed keys reach the form wherever this focus is.
// A stop that is hidden or disabled (itself or a parent) is passed over.
#include <vector>

namespace tresilva {

class TControl;

class TFocusChain {
public:
    void SetStops(std::vector<TControl*> stops);
    const std::vector<TControl*>& Stops() const { return stops_; }
    bool Empty() const { return stops_.empty(); }
    bool Contains(const TControl* control) const;

    TControl* Current() const { return current_; }
    // Makes a stop current; false (and nothing changes) for a control that is no stop.
    bool Focus(TControl* control);
    // The stop after (or before) the current one that can take the focus, going
    // round; the first (or last) such stop when none is current; null when none can.
    TControl* Neighbour(bool forward) const;
    // The first stop that can take the focus, or null.
    TControl* First() const;
    void Clear();

    // Once the keyboard walked the chain, the focused element shows its frame
    // (a mouse user who never pressed Tab sees none).
    bool CuesShown() const { return cuesShown_; }
    void ShowCues() { cuesShown_ = true; }

private:
    std::vector<TControl*> stops_;
    TControl* current_ = nullptr;
    bool cuesShown_ = false;
};

// Whether a control can take the keyboard focus now: it and its parents are visible and enabled.
bool CanTakeFocus(const TControl& control);

}  // namespace tresilva
