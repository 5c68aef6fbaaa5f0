// The timer: ticks on the event loop, and none while disabled, at interval 0
// or at an interval beyond what Qt can time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/Properties.h"
#include "platform/ui/Timer.h"

namespace tresilva::test {
namespace {

// Runs the event loop for about `ms` milliseconds.
void Pump(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the event loop until `done` or a generous bound.
template <class F>
bool PumpUntil(F done, int boundMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < boundMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // done() is checked once more after the loop, so a condition met on the last pass still
    // counts. A false result means the bound was reached.
    return done();
}

TEST(TimerTest, TicksWhileEnabled) {
    TTimer timer(nullptr);
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_TRUE(timer.Enabled());
    int ticks = 0;
    TObject* sender = nullptr;
    timer.SetInterval(5);
    timer.SetOnTimer([&](TObject* s) {
        ++ticks;
        sender = s;
    });
    // Waiting until three ticks rather than for a fixed time keeps the test from failing on a slow
    // machine.
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(sender, &timer);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
    const int stopped = ticks;
    Pump(40);
    EXPECT_EQ(ticks, stopped);
}

TEST(TimerTest, NoTickAtIntervalZeroOrBeyondQtsRange) {
    struct Case {
        std::uint32_t interval;
    };
    // Interval 0 means no timer. 0x80000000 is one past the largest int, and Qt takes its timer
    // intervals as int milliseconds, so it and the largest uint32 cannot be timed.
    for (const Case c : {Case{0}, Case{0x80000000u}, Case{std::numeric_limits<std::uint32_t>::max()}}) {
        SCOPED_TRACE(c.interval);
        TTimer timer(nullptr);
        int ticks = 0;
        timer.SetOnTimer([&](TObject*) { ++ticks; });
        timer.SetInterval(c.interval);
        EXPECT_EQ(timer.Interval(), c.interval);  // stored exactly
        EXPECT_FALSE(timer.Running());
        Pump(30);
        EXPECT_EQ(ticks, 0);
    }
    // The largest interval Qt can time still runs.
    TTimer timer(nullptr);
    timer.SetOnTimer([](TObject*) {});
    // 2147483647 ms fits in an int, so the timer runs.
    timer.SetInterval(static_cast<std::uint32_t>(std::numeric_limits<int>::max()));
    EXPECT_TRUE(timer.Running());
}

TEST(TimerTest, ADisabledTimerNeverTicksAndStartsWhenEnabled) {
    TTimer timer(nullptr);
    timer.SetEnabled(false);
    int ticks = 0;
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    timer.SetInterval(5);
    Pump(40);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 1; }));
}

TEST(TimerTest, ASuspendedTimerNeitherTicksNorForgetsItIsEnabled) {
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    timer.SetInterval(5);
    // Suspension stops ticking but keeps Enabled true. Running needs both enabled and not
    // suspended.
    timer.SetSuspended(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.Running());
    Pump(40);
    EXPECT_EQ(ticks, 0);
    // Disabled meanwhile: resuming does not start it.
    timer.SetEnabled(false);
    timer.SetSuspended(false);
    EXPECT_FALSE(timer.Running());
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 1; }));
}

TEST(TimerTest, AnIntervalReadFromALayoutIsUnsigned) {
    TTimer timer(nullptr);
    // -1 becomes 0xFFFFFFFF when it is stored as an unsigned 32-bit interval. That is beyond int
    // range, so the timer does not run.
    SetOrdProp(timer, "Interval", -1);  // a signed speed handed to the timer
    EXPECT_EQ(timer.Interval(), 0xFFFFFFFFu);
    EXPECT_EQ(GetOrdProp(timer, "Interval"), 0xFFFFFFFF);
    EXPECT_FALSE(timer.Running());
}

TEST(TimerTest, AnErrorInATickGoesToTheErrorDisplay) {
    std::string shown;
    // The previous handler is kept so it can be put back. The timer lives in its own block, so it
    // is destroyed before the restore and no later tick reaches the restored handler.
    const auto previous = SetExceptionHandler([&](const std::exception& e) { shown = e.what(); });
    {
        TTimer timer(nullptr);
        timer.SetInterval(5);
        int ticks = 0;
        timer.SetOnTimer([&](TObject*) {
            ++ticks;
            throw std::runtime_error("Division par z\xC3\xA9ro");
        });
        // Reaching two ticks shows that a handler which throws does not stop the timer.
        EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));  // and it goes on ticking
    }
    SetExceptionHandler(previous);
    EXPECT_EQ(shown, "Division par z\xC3\xA9ro");
}

}  // namespace
}  // namespace tresilva::test
