#pragma once
// The display side of accessibility (platform-internal: includes Qt). A
// window made by a HostWidget gets an accessible object of ours whose children
// are its controls in z-order: windowless ones (labels, pictures, keys) as
// objects without a widget, windowed ones through their widgets. A standard
// control's own Qt widget keeps Qt's object and takes the control's name.
#include <QWidget>
#include <functional>

class QAccessibleEvent;

namespace tresilva {

class TWinControl;

// Gives a control's freshly made widget what the control says of itself, and
// makes sure Qt asks us for the objects of our windows.
void DescribeWidget(TWinControl& control, QWidget& widget);

// Tests: receives every change event the bridge sends, in place of Qt's
// delivery and whether or not a reader listens (Qt's offscreen platform has
// none). An empty function restores Qt's delivery.
using TAccessibleEventSink = std::function<void(QAccessibleEvent& event)>;
void SetAccessibleEventSink(TAccessibleEventSink sink);

}  // namespace tresilva
