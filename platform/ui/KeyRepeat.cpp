#include "platform/ui/KeyRepeat.h"

#include <QGuiApplication>

#include "platform/ui/KeyReleaseFilter.h"

// Last: Xlib defines plain words (None, Bool, Status) as macros.
#include <X11/XKBlib.h>

namespace tresilva {

void InstallKeyRepeat() {
    if (!qGuiApp) return;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        KeyReleaseFilter::SetWindowSystemRepeat(TKeyRepeat::Marked);
        return;
    }
    TKeyRepeat repeat = TKeyRepeat::UnmarkedPairs;
    if (platform == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        // Qt's own connection: the flag is per client, and Qt reads the keys.
        if (Display* display = x11 ? x11->display() : nullptr) {
            Bool granted = False;
            if (XkbSetDetectableAutoRepeat(display, True, &granted) && granted) repeat = TKeyRepeat::PressesOnly;
        }
    }
    KeyReleaseFilter::SetWindowSystemRepeat(repeat);
}

}  // namespace tresilva
