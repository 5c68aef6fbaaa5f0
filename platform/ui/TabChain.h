#pragma once
// The keyboard's tab chain of a window: which of its windowed controls Tab
// stops on, and in what order.
#include <vector>

class QWidget;

namespace tresilva {

class TWinControl;

// The widgets of the standard controls inside `container` that take the
// focus, in tab order: depth first, siblings by TabOrder (equal ones in the
// order they were parented). A hidden or disabled control is no stop, nor is
// anything inside it; a container that takes no focus itself (a panel, a group
// box) is passed through to its children; a control without TabStop is left
// out.
std::vector<QWidget*> TabChain(const TWinControl& container);

}  // namespace tresilva
