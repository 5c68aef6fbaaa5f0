/*
 * Every setter of the timer stores its value and calls UpdateTimer. UpdateTimer stops any running
 * Qt timer and starts it again only when the component is enabled and not suspended, has a nonzero
 * interval within Qt's range and a handler, and an application object exists. The QTimer lives in
 * the Clock struct. It is created on the first start and connected once to Timer through
 * CallGuarded.
 */
#include "platform/ui/Timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <limits>

#include "platform/Errors.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/Properties.h"

namespace tresilva {

struct TTimer::Clock {
    std::unique_ptr<QTimer> timer;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), clock_(std::make_unique<Clock>()) {}

// Stopped here; the QTimer itself goes with clock_ once the destructor ends.
TTimer::~TTimer() {
    if (clock_->timer) clock_->timer->stop();
}

void TTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    UpdateTimer();
}

void TTimer::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    UpdateTimer();
}

void TTimer::SetSuspended(bool value) {
    if (value == suspended_) return;
    suspended_ = value;
    UpdateTimer();
}

// No equality test here: setting a handler always restarts the count.
void TTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
    UpdateTimer();
}

bool TTimer::Running() const { return clock_->timer && clock_->timer->isActive(); }

void TTimer::UpdateTimer() {
    if (clock_->timer) clock_->timer->stop();
    // Qt times at most a signed 32-bit count of milliseconds; beyond it the
    // timer never ticks (the interval is still stored as given).
    if (!enabled_ || suspended_ || interval_ == 0 || !onTimer_) return;
    if (interval_ > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) return;
    // Before the application object exists there is no loop to tick in.
    if (!QCoreApplication::instance()) return;
    if (!clock_->timer) {
        clock_->timer = std::make_unique<QTimer>();
        clock_->timer->setTimerType(Qt::PreciseTimer);
        // The lambda captures this; the QTimer belongs to clock_ and so dies with the component.
        QObject::connect(clock_->timer.get(), &QTimer::timeout, [this] { CallGuarded([this] { Timer(); }); });
    }
    clock_->timer->start(static_cast<int>(interval_));
    // The new value is already stored when this throws, so a later UpdateTimer tries again.
    if (!clock_->timer->isActive()) throw EOutOfResources();
}

void TTimer::Timer() {
    if (onTimer_) onTimer_(this);
}

const TClassInfo& TTimer::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TTimer", &TComponent::StaticClassInfo(), MakeFactory<TTimer>());
        c.Publish(BooleanProperty("Enabled", &TTimer::Enabled, &TTimer::SetEnabled));
        c.Publish(IntegerProperty("Interval", &TTimer::Interval, &TTimer::SetInterval));
        c.Publish(EventProperty("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer));
        return c;
    }();
    return info;
}

}  // namespace tresilva
