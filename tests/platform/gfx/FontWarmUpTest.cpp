// The installed faces read on a second thread at start: text measured
// meanwhile is measured as ever, and a process may end at any moment of the
// reading (its first runs freed Qt's font database under the reading thread
// when the process ended early).
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdlib>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontWarmUp.h"
#include "platform/gfx/GuiApplication.h"
#include "platform/gfx/QtFont.h"

namespace tresilva {
namespace {

int argc = 1;
char name[] = "font-warm-up-test";
char* argv[] = {name, nullptr};

// Each way a process ends, right after the reading started (it takes tens of
// milliseconds, so it is still going), three times over.
TEST(FontWarmUpDeathTest, AProcessMayEndWhileTheFacesAreRead) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int round = 0; round < 3; ++round) {
        EXPECT_EXIT(
            {
                new QGuiApplication(argc, argv);
                StartFontWarmUp();
                std::exit(0);
            },
            testing::ExitedWithCode(0), "")
            << "exit with the application still there";
        EXPECT_EXIT(
            {
                auto* application = new QGuiApplication(argc, argv);
                StartFontWarmUp();
                FinishFontWarmUp();
                delete application;
                std::exit(0);
            },
            testing::ExitedWithCode(0), "")
            << "the application deleted once the reading is waited for";
        EXPECT_EXIT(
            {
                static QGuiApplication application(argc, argv);
                StartFontWarmUp();
                std::exit(0);
            },
            testing::ExitedWithCode(0), "")
            << "the application a static object";
    }
}

TEST(FontWarmUpTest, TextIsMeasuredAsEverWhileTheFacesAreRead) {
    EnsureGuiApplication();
    StartFontWarmUp();
    EXPECT_TRUE(FontWarmUpStarted());
    TBitmap scratch(1, 1);
    scratch.Canvas().Font().SetName("Arial");
    scratch.Canvas().Font().SetHeight(13);
    TRect measured = Rect(0, 0, 100, 20);
    scratch.Canvas().DrawText("Lecture des polices", measured, DT_CALCRECT | DT_NOPREFIX);
    FinishFontWarmUp();
    const QFontMetrics fm(ToQFont(scratch.Canvas().Font()));
    EXPECT_EQ(measured.Width(), fm.horizontalAdvance("Lecture des polices"));
    EXPECT_EQ(measured.Height(), fm.height());
}

}  // namespace
}  // namespace tresilva
