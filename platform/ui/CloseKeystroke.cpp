#include "platform/ui/CloseKeystroke.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace tresilva {

namespace {

class CloseKeystrokeFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() != Qt::Key_F4 || mods != Qt::AltModifier) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        // One keystroke closes one window, however long it is held.
        if (key->isAutoRepeat()) return true;
        // The same request the close box sends: each window answers it its own way.
        if (QWidget* window = widget->window()) window->close();
        return true;
    }
};

}  // namespace

void InstallCloseKeystroke() {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    static QPointer<CloseKeystrokeFilter> installed;
    if (installed && installed->parent() == app) return;
    installed = new CloseKeystrokeFilter(app);
    app->installEventFilter(installed);
}

}  // namespace tresilva
