#pragma once
// The display side of a windowed control (platform-internal: includes Qt).
// It shows the control's surface and routes the mouse, the pointer shape and
// hints to the topmost visible, enabled windowless child under the pointer,
// else to the control itself. Every callback catches at this boundary.
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "platform/ui/ShownAreas.h"

class QPainter;

namespace tresilva {

// The same rectangle in Qt's terms and in ours.
inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline TRect FromQRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }

class TWinControl;
class TControl;

class HostWidget : public QWidget {
public:
    HostWidget(TWinControl& control, QWidget* parent);
    ~HostWidget() override;

    TWinControl* Control() const { return control_; }
    // The control is going away: stop calling it.
    void Detach() { control_ = nullptr; }

    // Puts an area of a widget of this window on the screen at the next
    // paint. What a window shows between two paints goes out as one
    // rectangle, their bounds: one transfer of pixels for a key that changes
    // twenty controls, not twenty.
    static void Show(QWidget& widget, const QRect& area);

    // The window came into view or went out of it (on another virtual
    // desktop, or wholly covered where the window system says so): the
    // control hears it as showing or not, so what moves stops while nobody
    // can see it. Every host watches its own window's expose events.
    void WindowExposed(bool exposed);

protected:
    void paintEvent(QPaintEvent* event) override;
    // What a kind of host draws over its surface, in widget coordinates, with
    // the paint's own painter (a second painter per paint costs as much as the
    // surface itself for a small control).
    virtual void PaintOver(QPainter&) {}
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The surface's part of a paint: what changed converted, then put in place.
    void PaintSurface(QPainter& painter, const QRegion& region);
    // The control under a widget position, and that position in its own coordinates.
    TControl* Target(const QPointF& position, int& x, int& y) const;
    // Still one of ours (a pressed child may have been freed since)?
    bool Alive(TControl* control) const;
    void UpdateCursor(TControl* target);
    void WatchExposure();

    class ExposureWatch;

    TWinControl* control_;
    TControl* pressed_ = nullptr;
    bool clickPending_ = false;
    TShownAreas shown_;  // a window's areas shown since its last paint, in its coordinates
    // The surface as last painted, in Qt's format, and what changed in it
    // since (surface coordinates): a paint converts only that, so the parts
    // of a window repainted to make one rectangle cost a plain copy.
    QImage painted_;
    QRegion stale_;
    bool exposed_ = true;
    std::unique_ptr<ExposureWatch> exposureWatch_;
    QPointer<QWindow> watched_;
};

}  // namespace tresilva
