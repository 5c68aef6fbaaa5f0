#include "platform/ui/HostWidget.h"

#include <QHelpEvent>
#include <QImage>
#include <QWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/ui/AreaScale.h"
#include "platform/ui/ClassicLook.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/QtCursors.h"
#include "platform/ui/WinControl.h"

namespace tresilva {

namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton: return mbRight;
        case Qt::MiddleButton: return mbMiddle;
        default: return mbLeft;
    }
}

// Shift, Alt and Ctrl as the keys have them, and the mouse buttons held.
TShiftState MouseShiftOf(const QMouseEvent& event) {
    TShiftState s = ShiftOf(static_cast<unsigned>(event.modifiers().toInt()));
    const auto buttons = event.buttons();
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

}  // namespace

// Qt tells a window's exposure to its QWindow only.
class HostWidget::ExposureWatch : public QObject {
public:
    explicit ExposureWatch(HostWidget& host) : host_(host) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) host_.WindowExposed(static_cast<QWindow*>(watched)->isExposed());
        return false;
    }

private:
    HostWidget& host_;
};

HostWidget::HostWidget(TWinControl& control, QWidget* parent) : QWidget(parent), control_(&control) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

HostWidget::~HostWidget() {
    if (watched_ && exposureWatch_) watched_->removeEventFilter(exposureWatch_.get());
}

void HostWidget::Show(QWidget& widget, const QRect& area) {
    if (auto* host = dynamic_cast<HostWidget*>(&widget); host && host->control_) {
        const TRect client = host->control_->ClientBounds();
        host->stale_ += area.translated(-client.Left, -client.Top);
    }
    auto* window = dynamic_cast<HostWidget*>(widget.window());
    if (!window) {
        widget.update(area);
        return;
    }
    // A child window is shown whole, its edge with it: Qt repaints a child
    // only where the child itself is marked, so an edge left out splits every
    // band of the window's region around it into separate rectangles.
    const QRect inWindow = &widget == window ? area : QRect(widget.mapTo(window, QPoint(0, 0)), widget.size());
    if (&widget != window) widget.update();
    // Qt repaints and sends each rectangle of a window's changed region on
    // its own: areas close together go as one.
    window->update(ToQRect(window->shown_.Add(FromQRect(inWindow))));
}

void HostWidget::WatchExposure() {
    QWindow* handle = window()->windowHandle();
    if (!handle || handle == watched_) return;
    if (!exposureWatch_) exposureWatch_ = std::make_unique<ExposureWatch>(*this);
    if (watched_) watched_->removeEventFilter(exposureWatch_.get());
    handle->installEventFilter(exposureWatch_.get());
    watched_ = handle;
}

void HostWidget::WindowExposed(bool exposed) {
    if (exposed == exposed_) return;
    exposed_ = exposed;
    CallGuarded([&] {
        if (control_) control_->ShowingChanged(exposed && isVisible());
    });
}

bool HostWidget::Alive(TControl* control) const {
    if (!control_ || !control) return false;
    if (control == control_) return true;
    for (int i = 0; i < control_->ControlCount(); ++i) {
        if (control_->Controls(i) == control) return true;
    }
    return false;
}

TControl* HostWidget::Target(const QPointF& position, int& x, int& y) const {
    const TRect client = control_->ClientBounds();
    const int cx = static_cast<int>(std::floor(position.x())) - client.Left;
    const int cy = static_cast<int>(std::floor(position.y())) - client.Top;
    TControl* target = control_->HitTest(TPoint{cx, cy});
    x = target == control_ ? cx : cx - target->Left();
    y = target == control_ ? cy : cy - target->Top();
    return target;
}

void HostWidget::UpdateCursor(TControl* target) {
    TCursor number = target->Cursor();
    // A windowless child without a cursor of its own shows its window's.
    if (number == crDefault && target != control_) number = control_->Cursor();
    const QCursor cursor = QtCursorFor(number);
    const QCursor current = this->cursor();
    if (cursor.shape() != current.shape() || cursor.shape() == Qt::BitmapCursor) setCursor(cursor);
}

void HostWidget::paintEvent(QPaintEvent* event) {
    CallGuarded([&] {
        if (!control_) return;
        control_->ProcessPending();
        QPainter painter(this);
        PaintSurface(painter, event->region());
        painter.setWorldTransform(QTransform());
        PaintOver(painter);
    });
}

void HostWidget::PaintSurface(QPainter& painter, const QRegion& region) {
    const TBitmap& surface = control_->Surface();
    if (surface.Empty()) return;
    const QRect bounds(0, 0, surface.Width(), surface.Height());
    const TRect client = control_->ClientBounds();
    const QPoint origin(client.Left, client.Top);
    // Device pixels per pixel of where this paint goes (the screen, or a picture).
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    if (std::abs(ratio - std::round(ratio)) < 1e-6) {
        // Each pixel becomes a square of whole device pixels: sharp and even.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (painted_.size() != bounds.size()) {
            painted_ = QImage(bounds.size(), QImage::Format_RGB32);
            stale_ = QRegion(bounds);
        }
        const QRegion wanted = region.translated(-origin) & bounds;
        for (const QRect& r : wanted & stale_) CopyToQImage(surface, r, painted_);
        stale_ -= wanted;
        for (const QRect& r : wanted) painter.drawImage(r.topLeft() + origin, painted_, r);
        return;
    }
    // A fractional factor: each device pixel is made from the surface directly
    // and put in place one to one (no kept copy).
    painted_ = QImage();
    stale_ = QRegion();
    const QPointF surfaceAt = toDevice.map(QPointF(origin));
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    for (const QRect& r : region) {
        const QRect source = r.translated(-origin).intersected(bounds);
        if (source.isEmpty()) continue;
        const QRectF exact = toDevice.mapRect(QRectF(source.translated(origin)));
        const QRect device(QPoint(static_cast<int>(std::floor(exact.left())), static_cast<int>(std::floor(exact.top()))),
                           QPoint(static_cast<int>(std::ceil(exact.right())) - 1,
                                  static_cast<int>(std::ceil(exact.bottom())) - 1));
        painter.drawImage(device.topLeft(), AreaScaled(surface, device, ratio, surfaceAt));
    }
}

void HostWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    CallGuarded([&] {
        if (!control_ || !isWindow()) return;
        // The window manager resized the window.
        if (width() != control_->Width() || height() != control_->Height()) {
            control_->SetBounds(control_->Left(), control_->Top(), width(), height());
        }
    });
}

void HostWidget::mousePressEvent(QMouseEvent* event) {
    CallGuarded([&] {
        if (!control_) return;
        int x = 0, y = 0;
        TControl* target = Target(event->position(), x, y);
        pressed_ = target;
        clickPending_ = event->button() == Qt::LeftButton;
        target->MouseDown(ButtonOf(event->button()), MouseShiftOf(*event), x, y);
    });
}

void HostWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    CallGuarded([&] {
        if (!control_) return;
        int x = 0, y = 0;
        TControl* target = Target(event->position(), x, y);
        pressed_ = target;
        // Only a control that handles double clicks hears one; to any other the
        // second press is a press like any other, so a quick second click types again.
        const bool dblClick = event->button() == Qt::LeftButton && target->OnDblClick();
        clickPending_ = event->button() == Qt::LeftButton && !dblClick;
        if (dblClick) target->DblClick();
        if (!Alive(target)) return;
        target->MouseDown(ButtonOf(event->button()), static_cast<TShiftState>(MouseShiftOf(*event) | ssDouble), x, y);
    });
}

void HostWidget::mouseReleaseEvent(QMouseEvent* event) {
    CallGuarded([&] {
        if (!control_) return;
        int x = 0, y = 0;
        TControl* under = Target(event->position(), x, y);
        TControl* pressed = Alive(pressed_) ? pressed_ : nullptr;
        const bool click = clickPending_ && event->button() == Qt::LeftButton && pressed == under;
        pressed_ = nullptr;
        clickPending_ = false;
        TControl* receiver = pressed ? pressed : under;
        if (receiver != under) {
            // The control that took the press hears the release in its own coordinates.
            const TRect client = control_->ClientBounds();
            x = static_cast<int>(std::floor(event->position().x())) - client.Left;
            y = static_cast<int>(std::floor(event->position().y())) - client.Top;
            if (receiver != control_) {
                x -= receiver->Left();
                y -= receiver->Top();
            }
        }
        if (click) receiver->Click();
        if (Alive(receiver)) receiver->MouseUp(ButtonOf(event->button()), MouseShiftOf(*event), x, y);
    });
}

void HostWidget::mouseMoveEvent(QMouseEvent* event) {
    CallGuarded([&] {
        if (!control_) return;
        int x = 0, y = 0;
        TControl* under = Target(event->position(), x, y);
        UpdateCursor(under);
        under->MouseMove(MouseShiftOf(*event), x, y);
    });
}

bool HostWidget::event(QEvent* event) {
    // Qt also sends these to every child when their window shows or hides.
    if (event->type() == QEvent::UpdateRequest) shown_.Clear();  // the paint that shows them
    if (event->type() == QEvent::Show) WatchExposure();  // each host hears its window
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        const bool showing = event->type() == QEvent::Show;
        CallGuarded([&] {
            if (control_) control_->ShowingChanged(showing);
        });
    }
    if (event->type() == QEvent::ToolTip) {
        CallGuarded([&] {
            auto* help = static_cast<QHelpEvent*>(event);
            if (!control_) return;
            int x = 0, y = 0;
            TControl* target = Target(QPointF(help->pos()), x, y);
            if (target->ShowHint() && !target->Hint().empty()) {
                const TRect client = control_->ClientBounds();
                QRect area = target == control_ ? rect()
                                                : QRect(target->Left() + client.Left, target->Top() + client.Top,
                                                        target->Width(), target->Height());
                QToolTip::showText(help->globalPos(), QString::fromStdString(target->ShortHint()), this, area);
            } else {
                QToolTip::hideText();
                event->ignore();
            }
        });
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tresilva
