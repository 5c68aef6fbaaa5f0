#include "platform/ui/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace tresilva {

namespace {

class FirstFrameFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || armed_) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow()) return false;
        armed_ = true;
        // Queued behind the paint: Qt flushes the frame to the screen first.
        // No destructor, no close sequence: the measured run leaves no trace.
        QTimer::singleShot(0, [] {
            std::fflush(nullptr);
            std::_Exit(0);
        });
        return false;
    }

private:
    bool armed_ = false;
};

}  // namespace

void InstallStartupProbe() {
    static bool installed = false;
    if (installed || !std::getenv("TRESILVA_QUIT_AFTER_FIRST_FRAME") || !QCoreApplication::instance()) return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new FirstFrameFilter);
}

}  // namespace tresilva
