/*
 * Implements the windowed control. It keeps the z-ordered child list, lays out aligned children,
 * and owns the client-sized surface and a lazily created Qt widget. Invalidation grows a pending
 * region and asks the widget to show the area; RepaintRect, Update and ProcessPending compose into
 * the surface. While painting_ is above zero, paint requests only invalidate. Until Realise runs,
 * areas only gather.
 */
#include "platform/ui/WinControl.h"

#include <QApplication>
#include <QPointer>
#include <QRegion>
#include <algorithm>

#include "platform/ScopeExit.h"
#include "platform/ui/AccessibleBridge.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/HostWidget.h"
#include "platform/ui/Properties.h"

namespace tresilva {

namespace {

// A bare QCoreApplication, or none at all, gives false here; no widget is created then, and
// Showing reports true.
bool WidgetsAvailable() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

struct TWinControl::Display {
    QRegion pending;  // invalid, composed on the next paint cycle
    // A QPointer reads null once Qt has deleted the widget, so the destructor then skips its own
    // delete.
    QPointer<QWidget> widget;
    // Set while SyncWidgetGeometry changes the widget, so a nested call made meanwhile returns at
    // once.
    bool syncing = false;
};

TWinControl::TWinControl(TComponent* owner) : TControl(owner), display_(std::make_unique<Display>()) {}

TWinControl::~TWinControl() {
    // Children first: each one unhooks itself from this list as it goes.
    while (!controls_.empty()) {
        TControl* last = controls_.back();
        delete last;
        // When the deleted child did not take itself off the list, it is popped here, so the loop
        // still ends.
        if (!controls_.empty() && controls_.back() == last) controls_.pop_back();
    }
    if (display_->widget) {
        // A HostWidget is detached before it is deleted.
        if (auto* host = dynamic_cast<HostWidget*>(display_->widget.data())) host->Detach();
        delete display_->widget.data();
    }
}

// --- children -------------------------------------------------------------------

void TWinControl::InsertControl(TControl* child) { controls_.push_back(child); }

void TWinControl::RemoveControl(TControl* child) {
    // Removes every occurrence of the child; a child not in the list changes nothing.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), child), controls_.end());
}

void TWinControl::BringToFront(TControl* child) {
    // The back of the list is the top of the z-order, so the child moves there. A windowed child
    // is also raised among its Qt siblings.
    auto it = std::find(controls_.begin(), controls_.end(), child);
    if (it == controls_.end()) return;
    controls_.erase(it);
    controls_.push_back(child);
    child->Invalidate();
    if (auto* w = dynamic_cast<TWinControl*>(child); w && w->Widget()) w->Widget()->raise();
}

void TWinControl::SendToBack(TControl* child) {
    auto it = std::find(controls_.begin(), controls_.end(), child);
    if (it == controls_.end()) return;
    controls_.erase(it);
    controls_.insert(controls_.begin(), child);
    child->Invalidate();
    if (auto* w = dynamic_cast<TWinControl*>(child); w && w->Widget()) w->Widget()->lower();
}

TControl* TWinControl::ControlAtPos(TPoint point) const {
    // From the back, so the topmost match wins.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TWinControl*>(c)) continue;  // windows get their own mouse
        if (c->Visible() && c->Enabled() && c->BoundsRect().Contains(point.X, point.Y)) return c;
    }
    return nullptr;
}

TControl* TWinControl::HitTest(TPoint point) const {
    if (TControl* c = ControlAtPos(point)) return c;
    // With no windowless child at the point, the host itself is the hit.
    return const_cast<TWinControl*>(this);
}

void TWinControl::AlignControls() {
    // A child's SetBounds calls its parent's AlignControls again when the child is aligned; this
    // guard turns that nested call into nothing. ScopeExit clears it even on a throw.
    if (aligning_) return;
    aligning_ = true;
    const ScopeExit done([this] { aligning_ = false; });
    TRect rest = Rect(0, 0, ClientWidth(), ClientHeight());
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        // Iterates a copy, so a child added or removed during a SetBounds does not disturb the
        // loop.
        for (TControl* c : std::vector<TControl*>(controls_)) {
            if (c->Align() != pass || !c->Visible()) continue;
            switch (pass) {
                // Example: client 200x100, an alTop child of height 20 goes to (0,0,200,20) and
                // rest starts at top 20. An alLeft child of width 50 gets (0,20,50,80). An
                // alClient child then fills (50,20,150,80).
                case alTop:
                    c->SetBounds(rest.Left, rest.Top, rest.Width(), c->Height());
                    rest.Top += c->Height();
                    break;
                case alBottom:
                    c->SetBounds(rest.Left, rest.Bottom - c->Height(), rest.Width(), c->Height());
                    rest.Bottom -= c->Height();
                    break;
                case alLeft:
                    c->SetBounds(rest.Left, rest.Top, c->Width(), rest.Height());
                    rest.Left += c->Width();
                    break;
                case alRight:
                    c->SetBounds(rest.Right - c->Width(), rest.Top, c->Width(), rest.Height());
                    rest.Right -= c->Width();
                    break;
                default:
                    c->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height());
                    break;
            }
        }
    }
}

// --- size, parent, state -----------------------------------------------------------

void TWinControl::SetClientSize(int width, int height) {
    const TRect client = ClientBounds();
    // Keeps the frame around the client area. Example: bounds 300x200 with a 280x170 client, and
    // SetClientSize(400,300) gives 420x330.
    SetBounds(Left(), Top(), width + (Width() - client.Width()), height + (Height() - client.Height()));
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    // Unchanged bounds do nothing, not even an alignment.
    if (left == Left() && top == Top() && width == Width() && height == Height()) return;
    const bool resized = width != Width() || height != Height();
    StoreBounds(left, top, width, height);
    // Order: the surface takes the new client size first, then the widget follows, then the parent
    // re-aligns its aligned children, then this control aligns its own.
    if (resized) ResizeSurface();
    SyncWidgetGeometry();
    if (Parent() && Align() != alNone) Parent()->AlignControls();
    if (resized) AlignControls();
}

void TWinControl::ResizeSurface() {
    const TRect client = ClientBounds();
    const int w = std::max(0, client.Width());
    const int h = std::max(0, client.Height());
    // The size is clamped at zero; the same size keeps the surface and its pending region.
    if (w == surface_.Width() && h == surface_.Height()) return;
    surface_.SetSize(w, h);
    // Old pending areas are dropped and the whole new surface becomes invalid instead.
    display_->pending = QRegion();
    InvalidateRect(Rect(0, 0, w, h));
}

void TWinControl::SyncWidgetGeometry() {
    QWidget* w = display_->widget;
    if (!w || display_->syncing) return;
    display_->syncing = true;
    // A top-level window is only resized, and its position is left to the window system. A child
    // widget gets its full geometry within its parent widget.
    if (w->isWindow()) {
        w->resize(std::max(0, Width()), std::max(0, Height()));
    } else {
        w->setGeometry(Left(), Top(), std::max(0, Width()), std::max(0, Height()));
    }
    display_->syncing = false;
}

void TWinControl::SetParent(TWinControl* parent) {
    if (parent == Parent()) return;
    TControl::SetParent(parent);
    if (QWidget* w = display_->widget) {
        QWidget* parentWidget = parent ? parent->Widget() : nullptr;
        // Qt hides a widget when it is given a new parent, so its visibility is applied again
        // below.
        w->setParent(parentWidget);
        SyncWidgetGeometry();
        if (parentWidget) w->setVisible(Visible());
    }
    // A control moved under a realised parent is realised at once, together with its windowed
    // children.
    if (parent && parent->Realised()) Realise();
}

void TWinControl::SetBrushStyle(TBrushStyle style) {
    if (style == brushStyle_) return;
    brushStyle_ = style;
    Invalidate();
}

void TWinControl::VisibleChanged() {
    TControl::VisibleChanged();
    QWidget* w = display_->widget;
    // A child's widget simply follows Visible. A top-level window is realised and shown through
    // ShowWindow, and hidden through its widget.
    if (Parent()) {
        if (w) w->setVisible(Visible());
    } else if (Visible()) {
        // A window read from a layout is shown once the layout is complete.
        if (!HasState(csReading | csLoading)) ShowWindow();
    } else if (w) {
        w->hide();
    }
}

void TWinControl::EnabledChanged() {
    if (QWidget* w = display_->widget) w->setEnabled(Enabled());
    Invalidate();
}

void TWinControl::FontChanged() {
    // Iterates a copy of the list, as in ColorChanged, so children can change the list meanwhile.
    for (TControl* c : std::vector<TControl*>(controls_)) c->ParentFontChanged();
    Invalidate();
}

void TWinControl::ColorChanged() {
    for (TControl* c : std::vector<TControl*>(controls_)) c->ParentColorChanged();
    Invalidate();
}

// --- realisation ------------------------------------------------------------------------

void TWinControl::Realise() {
    if (realised_) return;
    // Example: realising child C of an unrealised parent P calls P.Realise, whose loop realises C.
    // Back in C, realised_ is already true and the call returns.
    if (Parent() && !Parent()->Realised()) {
        Parent()->Realise();  // realises this one among its children
        if (realised_) return;
    }
    // Set before anything else, so the realisation of the parent or the children cannot come back
    // into this one.
    realised_ = true;
    if (WidgetsAvailable() && !display_->widget) {
        QWidget* parentWidget = Parent() ? Parent()->Widget() : nullptr;
        display_->widget = CreateWidget(parentWidget);
        DescribeWidget(*this, *display_->widget);
        SyncWidgetGeometry();
        // Only a child widget takes Visible here; a top-level one waits for ShowWindow.
        if (parentWidget) display_->widget->setVisible(Visible());
        display_->widget->setEnabled(Enabled());
    }
    for (TControl* c : std::vector<TControl*>(controls_)) {
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->Realise();
    }
    // The whole surface is invalid after realisation, so the first paint cycle composes all of it.
    InvalidateRect(Rect(0, 0, surface_.Width(), surface_.Height()));
}

void TWinControl::ShowWindow() {
    StoreVisible(true);
    Realise();
    if (QWidget* w = display_->widget) w->show();
}

QWidget* TWinControl::CreateWidget(QWidget* parentWidget) { return new HostWidget(*this, parentWidget); }

TAccessibleRole TWinControl::DefaultAccessibleRole() const {
    const TAccessibleRole role = TControl::DefaultAccessibleRole();
    return role == TAccessibleRole::None ? TAccessibleRole::Pane : role;
}

QWidget* TWinControl::Widget() const { return display_->widget; }

bool TWinControl::Showing() const {
    // Without a widget layer, composition alone runs and every control counts as showing.
    if (!WidgetsAvailable()) return true;
    return display_->widget && display_->widget->isVisible();
}

void TWinControl::ShowingChanged(bool) {}

// --- painting -----------------------------------------------------------------------------

void TWinControl::PaintBackground(TCanvas& canvas, const TRect& area) {
    if (brushStyle_ == bsClear) return;
    canvas.Brush().Color = Color();
    canvas.Brush().Style = bsSolid;
    canvas.FillRect(area);
}

void TWinControl::PaintWindow(const TRect&) {}

void TWinControl::PaintArea(const TRect& area) {
    // Clipped to the surface first; an area wholly outside it paints nothing.
    const TRect a = Intersect(area, Rect(0, 0, surface_.Width(), surface_.Height()));
    if (a.IsEmpty()) return;
    struct Depth {
        int& count;
        explicit Depth(int& c) : count(c) { ++count; }
        ~Depth() { --count; }
    } depth(painting_);
    TCanvas canvas(surface_, TPoint{0, 0}, a);
    PaintBackground(canvas, a);
    PaintWindow(a);
    // By index: a paint may add or remove children; each one is painted once at most.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // The cheap tests first: an animation repaints on every tick, and its
        // frames are children that are never drawn.
        TControl* child = controls_[i];
        if (!child->Visible() || Intersect(a, child->BoundsRect()).IsEmpty()) continue;
        // Only windowless graphic children are drawn here; a windowed child composes its own
        // surface.
        if (auto* g = dynamic_cast<TGraphicControl*>(child)) g->PaintFromHost(a);
    }
}

void TWinControl::InvalidateRect(const TRect& area) {
    const TRect a = Intersect(area, Rect(0, 0, surface_.Width(), surface_.Height()));
    if (a.IsEmpty()) return;
    // Areas accumulate in the pending region; the widget is asked to show the same area in its own
    // coordinates. With the client at (4,20), area (0,0,10,10) becomes (4,20,14,30).
    display_->pending += ToQRect(a);
    if (QWidget* w = display_->widget) {
        const TRect client = ClientBounds();
        HostWidget::Show(*w, ToQRect(Offset(a, client.Left, client.Top)));
    }
}

void TWinControl::RepaintRect(const TRect& area) {
    // Not realised, or already composing: the request only joins the pending region.
    if (!realised_ || Painting()) {
        InvalidateRect(area);
        return;
    }
    const TRect a = Intersect(area, Rect(0, 0, surface_.Width(), surface_.Height()));
    if (a.IsEmpty()) return;
    // Taken off the pending region first: what the paint marks anew stays.
    display_->pending -= ToQRect(a);
    PaintArea(a);
    ShowArea(a);
}

void TWinControl::ShowArea(const TRect& area) {
    QWidget* w = display_->widget;
    if (!w) return;
    const TRect client = ClientBounds();
    HostWidget::Show(*w, ToQRect(Offset(area, client.Left, client.Top)));
}

void TWinControl::Invalidate() {
    InvalidateRect(Rect(0, 0, surface_.Width(), surface_.Height()));
}

void TWinControl::Repaint() { RepaintRect(Rect(0, 0, surface_.Width(), surface_.Height())); }

void TWinControl::ProcessPending() {
    if (!realised_ || Painting()) return;
    // Marks made while composing stay for the next cycle.
    const QRegion region = std::exchange(display_->pending, QRegion());
    // Each rectangle of the region is composed separately; nothing is shown here.
    for (const QRect& r : region) PaintArea(FromQRect(r));
}

void TWinControl::Update() {
    if (!realised_ || Painting() || display_->pending.isEmpty()) return;
    // The bounds are taken before ProcessPending empties the region. Pending (0,0,10,10) and
    // (90,90,100,100) means two compositions and one show of (0,0,100,100).
    const QRect bounds = display_->pending.boundingRect();
    ProcessPending();
    ShowArea(FromQRect(bounds));
}

TRect TWinControl::PendingBounds() const {
    // An empty region gives an empty rectangle, not the bounding box of nothing.
    if (display_->pending.isEmpty()) return TRect{};
    return FromQRect(display_->pending.boundingRect());
}

const TClassInfo& TWinControl::StaticClassInfo() {
    static const TClassInfo info = [] {
        // Registered under TControl's info with no factory, unlike TTimer's registration.
        TClassInfo c("TWinControl", &TControl::StaticClassInfo());
        c.InheritAll();
        return c;
    }();
    return info;
}

}  // namespace tresilva
