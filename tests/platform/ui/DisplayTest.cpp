// The display side: what the widget shows, where the mouse goes, and errors
// caught at the boundary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/HostWidget.h"
#include "tests/platform/ui/Probes.h"

namespace tresilva::test {
namespace {

class DisplayTest : public testing::Test {
protected:
    DisplayTest() : host(60, 30, clWhite) {
        host.SetOnClick([this](TObject*) { log.push_back("host click"); });
    }

    // A control that logs what reaches it.
    FillControl& Add(const char* name, TRect bounds) {
        auto* c = new FillControl(&host, bounds, clRed);
        c->SetName(name);
        c->SetOnClick([this, c](TObject* s) { log.push_back(c->Name() + (s == c ? " click" : " ?")); });
        c->SetOnMouseDown([this, c](TObject*, TMouseButton b, TShiftState, int x, int y) {
            log.push_back(c->Name() + " down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
        });
        c->SetOnMouseUp([this, c](TObject*, TMouseButton, TShiftState, int x, int y) {
            log.push_back(c->Name() + " up " + std::to_string(x) + "," + std::to_string(y));
        });
        return *c;
    }

    QWidget* Widget() {
        host.Realise();
        return host.Widget();
    }

    void Send(QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* w = Widget();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void ClickAt(int x, int y) {
        Send(QEvent::MouseButtonPress, x, y);
        Send(QEvent::MouseButtonRelease, x, y);
    }

    Host host;
    std::vector<std::string> log;
};

TEST_F(DisplayTest, TheWidgetShowsTheSurfacePixelForPixel) {
    FillControl a(&host, Bounds(0, 0, 10, 10), 0x0000FF);
    FillControl b(&host, Bounds(10, 0, 10, 10), 0x00FF00);
    FillControl c(&host, Bounds(20, 0, 10, 10), 0x123456);
    QWidget* w = Widget();
    ASSERT_NE(w, nullptr);
    host.Update();
    const QImage shown = w->grab().toImage();
    ASSERT_GE(shown.width(), 30);
    const qreal scale = shown.devicePixelRatio();
    auto at = [&](int x, int y) { return shown.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
    EXPECT_EQ(at(5, 5), qRgb(0xFF, 0, 0));
    EXPECT_EQ(at(15, 5), qRgb(0, 0xFF, 0));
    EXPECT_EQ(at(25, 5), qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(at(45, 20), qRgb(0xFF, 0xFF, 0xFF));
}

// What the widget paints into a picture of a given device-pixel ratio that starts
// fully transparent, as a compositor's buffer with an alpha channel does.
QImage Rendered(QWidget& widget, qreal ratio) {
    QImage out((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    widget.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
}

TEST_F(DisplayTest, EveryShownPixelIsOpaque) {
    // Surface words keep their fourth byte 0; a picture with an alpha channel
    // (a Wayland buffer) must still receive opaque pixels of the right colour.
    FillControl a(&host, Bounds(0, 0, 10, 10), 0x123456);
    QWidget* w = Widget();
    ASSERT_NE(w, nullptr);
    host.Update();
    const QImage shown = Rendered(*w, 1);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) ASSERT_EQ(qAlpha(shown.pixel(x, y)), 255) << x << "," << y;
    }
    EXPECT_EQ(shown.pixel(5, 5), qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(shown.pixel(40, 20), qRgb(0xFF, 0xFF, 0xFF));
}

TEST_F(DisplayTest, AWholeScaleMakesEachPixelASquare) {
    FillControl a(&host, Bounds(3, 0, 1, 30), clBlack);
    QWidget* w = Widget();
    host.Update();
    const QImage shown = Rendered(*w, 2);
    for (int x = 0; x < 12; ++x) {
        const QRgb expected = x == 6 || x == 7 ? qRgb(0, 0, 0) : qRgb(0xFF, 0xFF, 0xFF);
        EXPECT_EQ(shown.pixel(x, 10), expected) << x;
    }
}

TEST_F(DisplayTest, AFractionalScaleKeepsEveryStrokeItsWeight) {
    // One-pixel black lines three pixels apart, shown at 1.25, 1.5 and 1.75:
    // every line must carry the same amount of ink (nearest neighbour alone
    // makes some lines one device pixel wider than others), and stay dark.
    std::vector<std::unique_ptr<FillControl>> lines;
    for (int x = 3; x < 57; x += 3) lines.push_back(std::make_unique<FillControl>(&host, Bounds(x, 0, 1, 30), clBlack));
    QWidget* w = Widget();
    host.Update();
    for (const qreal ratio : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(ratio);
        const QImage shown = Rendered(*w, ratio);
        const int row = shown.height() / 2;
        for (int x = 3; x < 57; x += 3) {
            // The ink of the line at x: darkness summed over its device columns.
            const int from = static_cast<int>(std::floor((x - 1) * ratio)), to = static_cast<int>(std::ceil((x + 2) * ratio));
            int ink = 0, darkest = 255;
            for (int d = from; d < to && d < shown.width(); ++d) {
                ink += 255 - qRed(shown.pixel(d, row));
                darkest = std::min(darkest, qRed(shown.pixel(d, row)));
            }
            EXPECT_NEAR(ink, 255 * ratio, 4) << "line at " << x;
            EXPECT_LE(darkest, 64) << "line at " << x;
        }
    }
}

TEST_F(DisplayTest, AClickGoesToTheTopmostVisibleEnabledControl) {
    Add("under", Bounds(0, 0, 40, 20));
    FillControl& over = Add("over", Bounds(10, 5, 10, 10));
    ClickAt(12, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"over down 0 2,2", "over click", "over up 2,2"}));

    log.clear();
    over.SetEnabled(false);
    ClickAt(12, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"under down 0 12,7", "under click", "under up 12,7"}));

    log.clear();
    over.SetEnabled(true);
    over.Hide();
    ClickAt(12, 7);
    EXPECT_EQ(log.at(1), "under click");

    log.clear();
    ClickAt(50, 25);  // nothing there: the window itself
    EXPECT_EQ(log, (std::vector<std::string>{"host click"}));
}

TEST_F(DisplayTest, PressAndReleaseMustBeOnTheSameControl) {
    Add("a", Bounds(0, 0, 10, 10));
    Add("b", Bounds(20, 0, 10, 10));
    Send(QEvent::MouseButtonPress, 5, 5);
    Send(QEvent::MouseButtonRelease, 25, 5);  // the pressed one hears the release, no click
    EXPECT_EQ(log, (std::vector<std::string>{"a down 0 5,5", "a up 25,5"}));

    log.clear();
    Send(QEvent::MouseButtonPress, 5, 5, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, 5, 5, Qt::RightButton);  // only the left button clicks
    EXPECT_EQ(log, (std::vector<std::string>{"a down 1 5,5", "a up 5,5"}));
}

TEST_F(DisplayTest, ADoubleClickClicksOnceThenDoubleClicks) {
    FillControl& a = Add("a", Bounds(0, 0, 10, 10));
    a.SetOnDblClick([this](TObject*) { log.push_back("a dblclick"); });
    ClickAt(3, 3);
    Send(QEvent::MouseButtonDblClick, 3, 3);
    Send(QEvent::MouseButtonRelease, 3, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"a down 0 3,3", "a click", "a up 3,3", "a dblclick", "a down 0 3,3",
                                             "a up 3,3"}));
}

// Without an OnDblClick handler, the second press of a double click is a
// press like any other: a control and the window itself click again.
TEST_F(DisplayTest, ASecondQuickPressClicksAgainWhereNoDoubleClickIsHandled) {
    Add("a", Bounds(0, 0, 10, 10));
    ClickAt(3, 3);
    Send(QEvent::MouseButtonDblClick, 3, 3);
    Send(QEvent::MouseButtonRelease, 3, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"a down 0 3,3", "a click", "a up 3,3", "a down 0 3,3", "a click",
                                             "a up 3,3"}));
    log.clear();
    ClickAt(50, 25);
    Send(QEvent::MouseButtonDblClick, 50, 25);
    Send(QEvent::MouseButtonRelease, 50, 25);
    EXPECT_EQ(log, (std::vector<std::string>{"host click", "host click"}));
    log.clear();
    Send(QEvent::MouseButtonDblClick, 3, 3, Qt::RightButton);  // only the left button clicks
    Send(QEvent::MouseButtonRelease, 3, 3, Qt::RightButton);
    EXPECT_EQ(log, (std::vector<std::string>{"a down 1 3,3", "a up 3,3"}));
}

TEST_F(DisplayTest, AControlFreedByItsOwnClickIsNotCalledAgain) {
    FillControl& a = Add("a", Bounds(0, 0, 10, 10));
    a.SetOnClick([&a](TObject*) { delete &a; });
    ClickAt(3, 3);
    EXPECT_EQ(host.ControlCount(), 0);
}

TEST_F(DisplayTest, ErrorsInHandlersStopAtTheBoundary) {
    std::vector<std::string> shown;
    const auto previous = SetExceptionHandler([&](const std::exception& e) { shown.push_back(e.what()); });
    FillControl& a = Add("a", Bounds(0, 0, 10, 10));
    a.SetOnClick([](TObject*) { throw std::runtime_error("Index liste hors bornes"); });
    ClickAt(3, 3);
    // The paint of a failing control is caught too.
    a.extra = [](FillControl&) { throw std::runtime_error("Image bitmap incorrecte"); };
    host.Invalidate();
    Widget()->grab();  // paints the widget
    SetExceptionHandler(previous);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Index liste hors bornes");
    EXPECT_EQ(shown[1], "Image bitmap incorrecte");
    // The rest of the failing event is skipped; the program goes on.
    EXPECT_EQ(log.back(), "a down 0 3,3");
    log.clear();
    a.SetOnClick(nullptr);
    ClickAt(3, 3);
    EXPECT_EQ(log.back(), "a up 3,3");
}

// A windowed control that notes whether it is told it shows.
class ShowingProbe : public Host {
public:
    ShowingProbe() : Host(10, 10, clRed) {}
    std::vector<bool> heard;

protected:
    void ShowingChanged(bool showing) override { heard.push_back(showing); }
};

void PumpEvents() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Out of view (another virtual desktop) Qt sends the window no hide, only an
// expose event saying it is not exposed: each control hears it as hidden.
TEST(WindowExposureTest, ControlsHearTheirWindowGoOutOfViewAndBack) {
    Host window(60, 30, clWhite);
    ShowingProbe shown, hidden;
    shown.SetParent(&window);
    hidden.SetParent(&window);
    hidden.Hide();
    window.Realise();
    window.Widget()->show();
    PumpEvents();
    shown.heard.clear();
    hidden.heard.clear();
    for (ShowingProbe* probe : {&shown, &hidden}) {
        auto* host = dynamic_cast<HostWidget*>(probe->Widget());
        ASSERT_NE(host, nullptr);
        host->WindowExposed(false);
        host->WindowExposed(false);  // no news: nothing heard
        host->WindowExposed(true);
    }
    EXPECT_EQ(shown.heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(hidden.heard, (std::vector<bool>{false, false}));  // back in view, still hidden
    window.Widget()->hide();
}

// The areas Qt is asked to paint on a widget.
class PaintedRegion : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Controls that change in one event go to the screen together: neighbours as
// one rectangle (the window repaints the narrow gap between them too), while
// the unchanged pixels between controls far apart are neither repainted nor sent.
TEST(WindowExposureTest, WhatAWindowShowsBetweenTwoPaintsGoesOutInFewRectangles) {
    Host window(300, 200, clWhite);
    Host left(10, 10, clRed), near(10, 10, clRed), far(10, 10, clRed);
    left.SetParent(&window);
    near.SetParent(&window);
    far.SetParent(&window);
    near.SetBounds(14, 0, 10, 10);
    far.SetBounds(250, 150, 10, 10);
    window.Realise();
    window.Widget()->show();
    PumpEvents();
    PaintedRegion region;
    window.Widget()->installEventFilter(&region);
    left.Repaint();
    near.Repaint();
    far.Repaint();
    PumpEvents();
    EXPECT_TRUE(region.painted.contains(QPoint(12, 5)));  // the gap between neighbours
    EXPECT_FALSE(region.painted.contains(QPoint(150, 100)));  // between the far ones
    // The next paint starts afresh: only what it shows.
    region.painted = QRegion();
    left.Repaint();
    PumpEvents();
    EXPECT_FALSE(region.painted.contains(QPoint(12, 5)));
    window.Widget()->hide();
}

}  // namespace
}  // namespace tresilva::test
