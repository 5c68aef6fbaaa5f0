/*
 * Implements the base control: its bounds, alignment, parent link, colour, font, hint setting,
 * caption, accessibility description, paint requests, mouse events and the property table. Each
 * setter first compares and returns on an unchanged value, then stores the value and calls a
 * virtual hook or asks the parent TWinControl to invalidate or realign. Colour, font and hint
 * setting flow down from the parent through the Parent* flags. SetParent pulls them once, and an
 * explicit SetColor, font change or SetShowHint clears the matching flag. Paint requests go to the
 * parent: Invalidate marks a rectangle there, and Update asks the parent to process it.
 */
#include "platform/ui/Control.h"

#include <QWidget>

#include "platform/ScopeExit.h"
#include "platform/ui/Properties.h"
#include "platform/ui/WinControl.h"

namespace tresilva {

// The value names are listed in the same order as the TAlign values, and the type is built once on
// first call.
const TEnumType& AlignType() {
    static const TEnumType type{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
    return type;
}

const TEnumType& AlignmentType() {
    static const TEnumType type{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
    return type;
}

const TEnumType& DragModeType() {
    static const TEnumType type{"TDragMode", {"dmManual", "dmAutomatic"}};
    return type;
}

namespace {

// A window's hint setting reaches the children that follow it.
void SpreadShowHint(TControl& control) {
    // Only a windowed control has children, so for any other control the spread ends here.
    auto* host = dynamic_cast<TWinControl*>(&control);
    if (!host) return;
    for (int i = 0; i < host->ControlCount(); ++i) {
        TControl* child = host->Controls(i);
        // A child that follows its parent re-applies the flag, which copies this control's new
        // value and spreads it on through that child's own children.
        if (child->ParentShowHint()) child->SetParentShowHint(true);
    }
}

}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {
    // A change made by the application, rather than by ParentFontChanged (which sets
    // applyingParentFont_), detaches the control from the parent's font; FontChanged runs in both
    // cases.
    font_.OnChange = [this] {
        if (!applyingParentFont_) parentFont_ = false;
        FontChanged();
    };
}

TControl::~TControl() {
    // The handler captures this, so it is cleared before the rest of the teardown.
    font_.OnChange = nullptr;
    ForgetAccessible(*this);
    if (parent_) {
        TWinControl* parent = parent_;
        // A visible control's area is marked in the parent before it leaves, so the parent
        // repaints what it covered.
        if (visible_) parent->InvalidateRect(BoundsRect());
        parent->RemoveControl(this);
        parent_ = nullptr;
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // The same rectangle causes no invalidation and no realignment.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Marking only: a change made during a paint never recomposes re-entrantly.
    if (parent_) parent_->InvalidateRect(BoundsRect());
    StoreBounds(left, top, width, height);
    if (parent_) {
        // The new rectangle is marked after storing. For example, moving a 10 by 10 control from
        // left 0 to left 5 marks both x 0 to 10 and x 5 to 15, so the vacated strip is repainted
        // too.
        parent_->InvalidateRect(BoundsRect());
        // An aligned control's new size can move its siblings, so the parent lays them out again.
        if (align_ != alNone) parent_->AlignControls();
    }
}

// Writes the fields only, with no comparison, invalidation or realignment; callers that need those
// use SetBounds.
void TControl::StoreBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void TControl::SetAlign(TAlign value) {
    if (value == align_) return;
    align_ = value;
    if (parent_) parent_->AlignControls();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    // Setting a control as its own parent throws EInvalidOperation before any state changes.
    if (parent == this) throw EInvalidOperation("Un contr\xC3\xB4le ne peut pas \xC3\xAAtre son propre parent");
    if (parent_) {
        // The old parent repaints the area the control leaves before dropping it from its list.
        parent_->InvalidateRect(BoundsRect());
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_) {
        // Once in the new parent's list, the control takes the parent's colour, font and hint
        // setting where its Parent* flags say so, marks its area and, if aligned, triggers a
        // layout.
        parent_->InsertControl(this);
        ParentColorChanged();
        ParentFontChanged();
        if (parentShowHint_) showHint_ = parent_->ShowHint();
        Invalidate();
        if (align_ != alNone) parent_->AlignControls();
    }
}

void TControl::SetVisible(bool value) {
    if (value == visible_) return;
    visible_ = value;
    // VisibleChanged marks the area either way, so the parent repaints the pixels of a control
    // that has just been hidden.
    VisibleChanged();
    // Aligned siblings fill or give up the space, hence the relayout; a non-aligned control only
    // needs the repaint.
    if (parent_ && align_ != alNone) parent_->AlignControls();
}

void TControl::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    EnabledChanged();
}

void TControl::SetColor(TColor value) {
    if (value == color_) return;
    color_ = value;
    // An explicit colour detaches the control, so later parent colour changes leave it alone.
    parentColor_ = false;
    ColorChanged();
}

void TControl::SetParentColor(bool value) {
    if (value == parentColor_) return;
    parentColor_ = value;
    // Turning the flag on copies the parent's colour now; turning it off keeps the current colour.
    if (value) ParentColorChanged();
}

void TControl::SetParentFont(bool value) {
    if (value == parentFont_) return;
    parentFont_ = value;
    // Same rule as SetParentColor: turning it on copies the parent's font now, and turning it off
    // keeps the current font.
    if (value) ParentFontChanged();
}

void TControl::ParentColorChanged() {
    // Without the flag, without a parent, or with colours that already match, nothing happens, so
    // ColorChanged runs only on a real change.
    if (!parentColor_ || !parent_ || parent_->Color() == color_) return;
    color_ = parent_->Color();
    ColorChanged();
}

void TControl::ParentFontChanged() {
    if (!parentFont_ || !parent_ || parent_->Font() == font_) return;
    // Marks the copy as inherited so the font's change handler keeps parentFont_ set. ScopeExit
    // clears the mark even if Assign throws.
    applyingParentFont_ = true;
    const ScopeExit done([this] { applyingParentFont_ = false; });
    font_.Assign(parent_->Font());
}

void TControl::SetCaption(const std::string& value) {
    if (value == caption_) return;
    caption_ = value;
    TextChanged();
    // Screen readers are told of the new text after the control's own hook has run.
    NotifyAccessible(*this, TAccessibleChange::Text);
}

// Returns the text before the first '|'. With no '|', find gives npos and substr keeps the whole
// hint; for example, "Save|Writes the file" gives "Save".
std::string TControl::ShortHint() const { return hint_.substr(0, hint_.find('|')); }

// --- accessibility ------------------------------------------------------------------

TAccessibleRole TControl::DefaultAccessibleRole() const {
    // A control with an OnClick handler counts as a button; derived classes can override this.
    return onClick_ ? TAccessibleRole::PushButton : TAccessibleRole::None;
}

TAccessibleInfo TControl::Accessible() const {
    TAccessibleInfo info;
    // An explicit role wins; None falls back to the class default.
    info.role = accessibleRole_ != TAccessibleRole::None ? accessibleRole_ : DefaultAccessibleRole();
    const std::string caption = AccessibleCaption(caption_);
    const std::string shortHint = ShortHint();
    const bool textRole = info.role == TAccessibleRole::StaticText || info.role == TAccessibleRole::ReadOnlyText;
    // An explicit name wins. Text roles and windows prefer the caption and fall back to the short
    // hint; other roles prefer the short hint and fall back to the caption. For example, a
    // clickable control with caption "P" and hint "Print|Prints" is named "Print".
    if (!accessibleName_.empty()) info.name = accessibleName_;
    else if (textRole || info.role == TAccessibleRole::Window) info.name = caption.empty() ? shortHint : caption;
    else info.name = shortHint.empty() ? caption : shortHint;
    // True when no explicit name is set and the chosen name equals a non-empty caption, whichever
    // branch chose it.
    info.nameFromCaption = accessibleName_.empty() && !caption.empty() && info.name == caption;
    info.description = accessibleDescription_;
    // Only text roles also expose the caption as text content.
    if (textRole) info.text = caption;
    info.visible = visible_;
    info.enabled = enabled_;
    info.selectable = accessibleSelectable_;
    info.selected = accessibleSelected_;
    // Pressable follows whether an OnClick handler is present, not the role.
    info.pressable = static_cast<bool>(onClick_);
    return info;
}

void TControl::SetAccessibleRole(TAccessibleRole value) {
    if (value == accessibleRole_) return;
    accessibleRole_ = value;
    // A role change can change which name is chosen, hence the Name notification.
    NotifyAccessible(*this, TAccessibleChange::Name);
}

void TControl::SetAccessibleName(const std::string& value) {
    if (value == accessibleName_) return;
    accessibleName_ = value;
    NotifyAccessible(*this, TAccessibleChange::Name);
}

void TControl::SetAccessibleDescription(const std::string& value) {
    if (value == accessibleDescription_) return;
    accessibleDescription_ = value;
    NotifyAccessible(*this, TAccessibleChange::Description);
}

void TControl::SetAccessibleSelected(bool value) {
    // The first call always notifies, even with the default false, because that call is what makes
    // the control selectable.
    if (accessibleSelectable_ && value == accessibleSelected_) return;
    accessibleSelectable_ = true;
    accessibleSelected_ = value;
    NotifyAccessible(*this, TAccessibleChange::State);
}

void TControl::SetShowHint(bool value) {
    // Cleared before the comparison, so even setting the current value detaches the control from
    // the parent's setting.
    parentShowHint_ = false;
    if (value == showHint_) return;
    showHint_ = value;
    SpreadShowHint(*this);
}

void TControl::SetParentShowHint(bool value) {
    parentShowHint_ = value;
    // Turning the flag on copies the parent's value only when it differs; turning it off keeps the
    // current value.
    if (value && parent_ && parent_->ShowHint() != showHint_) {
        showHint_ = parent_->ShowHint();
        SpreadShowHint(*this);
    }
}

void TControl::Invalidate() {
    if (parent_) parent_->InvalidateRect(BoundsRect());
}

void TControl::Repaint() {
    // Marks first, then asks the parent to process pending paints, so the marked area is drawn
    // before returning.
    Invalidate();
    Update();
}

TPoint TControl::ClientToScreen(TPoint point) const {
    // Walks upward, adding each control's Left and Top and each window's client offset, until a
    // window with a Qt widget maps the point to the screen. For example, point (1,1) in a label at
    // (10,20), inside a window whose client area starts at (2,2), becomes (13,23) in that widget
    // before mapToGlobal.
    for (const TControl* c = this;;) {
        const auto* window = dynamic_cast<const TWinControl*>(c);
        if (window) {
            const TRect client = window->ClientBounds();
            point.X += client.Left;
            point.Y += client.Top;
            if (QWidget* widget = window->Widget()) {
                const QPoint at = widget->mapToGlobal(QPoint(point.X, point.Y));
                return TPoint{at.x(), at.y()};
            }
        }
        // A window without a widget also adds its own place in its parent, so before anything is
        // shown the result comes from the bounds alone.
        point.X += c->Left();
        point.Y += c->Top();
        // At the topmost control with no widget found, the accumulated point is returned as is.
        if (!c->Parent()) return point;
        c = c->Parent();
    }
}

void TControl::Update() {
    if (parent_) parent_->Update();
}

void TControl::TextChanged() { Invalidate(); }
void TControl::FontChanged() { Invalidate(); }
void TControl::ColorChanged() { Invalidate(); }
void TControl::VisibleChanged() {
    if (parent_) parent_->InvalidateRect(BoundsRect());
}
void TControl::EnabledChanged() { Invalidate(); }

void TControl::Click() {
    // Handlers receive the control itself as the sender; with no handler the call does nothing.
    if (onClick_) onClick_(this);
}

void TControl::DblClick() {
    if (onDblClick_) onDblClick_(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (onMouseDown_) onMouseDown_(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (onMouseMove_) onMouseMove_(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (onMouseUp_) onMouseUp_(this, button, shift, x, y);
}

const TClassInfo& TControl::StaticClassInfo() {
    static const TClassInfo info = [] {
        using C = TControl;
        // Built once and chained to TComponent's info as its base.
        TClassInfo c("TControl", &TComponent::StaticClassInfo());
        // What every control stores: its place, its pointer and its hint.
        c.Publish(IntegerProperty("Left", &C::Left, &C::SetLeft));
        c.Publish(IntegerProperty("Top", &C::Top, &C::SetTop));
        c.Publish(IntegerProperty("Width", &C::Width, &C::SetWidth));
        c.Publish(IntegerProperty("Height", &C::Height, &C::SetHeight));
        c.Publish(CursorProperty("Cursor", &C::Cursor, &C::SetCursor));
        c.Publish(StringProperty("Hint", &C::Hint, &C::SetHint));
        // What descendants may publish.
        c.Declare(EnumProperty("Align", AlignType(), &C::Align, &C::SetAlign));
        c.Declare(StringProperty("Caption", &C::Caption, &C::SetCaption));
        c.Declare(StringProperty("Text", &C::Text, &C::SetText));
        c.Declare(ColorProperty("Color", &C::Color, &C::SetColor));
        c.Declare(CursorProperty("DragCursor", &C::DragCursor, &C::SetDragCursor));
        c.Declare(EnumProperty("DragMode", DragModeType(), &C::DragMode, &C::SetDragMode));
        c.Declare(BooleanProperty("Enabled", &C::Enabled, &C::SetEnabled));
        // Font has no setter: the property reaches the control's TFont through a reference and
        // edits it in place.
        c.Declare(FontProperty<C>("Font", [](C& control) -> TFont& { return control.Font(); }));
        c.Declare(BooleanProperty("ParentColor", &C::ParentColor, &C::SetParentColor));
        c.Declare(BooleanProperty("ParentFont", &C::ParentFont, &C::SetParentFont));
        c.Declare(BooleanProperty("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint));
        c.Declare(ComponentProperty("PopupMenu", &C::PopupMenu, &C::SetPopupMenu));
        c.Declare(BooleanProperty("ShowHint", &C::ShowHint, &C::SetShowHint));
        c.Declare(BooleanProperty("Visible", &C::Visible, &C::SetVisible));
        c.Declare(EventProperty("OnClick", &C::OnClick, &C::SetOnClick));
        c.Declare(EventProperty("OnDblClick", &C::OnDblClick, &C::SetOnDblClick));
        c.Declare(EventProperty("OnDragDrop", &C::OnDragDrop, &C::SetOnDragDrop));
        c.Declare(EventProperty("OnDragOver", &C::OnDragOver, &C::SetOnDragOver));
        c.Declare(EventProperty("OnEndDrag", &C::OnEndDrag, &C::SetOnEndDrag));
        c.Declare(EventProperty("OnMouseDown", &C::OnMouseDown, &C::SetOnMouseDown));
        c.Declare(EventProperty("OnMouseMove", &C::OnMouseMove, &C::SetOnMouseMove));
        c.Declare(EventProperty("OnMouseUp", &C::OnMouseUp, &C::SetOnMouseUp));
        return c;
    }();
    return info;
}

}  // namespace tresilva
