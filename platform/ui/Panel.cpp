/*
 * Draws a panel control and describes it for layouts. PanelWidget paints a two-ring sunken edge
 * over its surface only for bsSingle, and ClientBounds insets the client area to leave room for
 * it. TPanel::Paint works inward through the client rect with Frame3D, which shrinks the rect it
 * is given so successive calls nest. It then fills what remains and draws the caption, fitted to
 * the width. Setters store or clamp the value and invalidate the control.
 */
#include "platform/ui/Panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/gfx/TextFit.h"
#include "platform/ui/HostWidget.h"
#include "platform/ui/Properties.h"

namespace tresilva {

namespace {

// The colour passes through ColorToRGB before it is split into the three channels that QColor
// takes.
QColor ToQColor(TColor color) {
    const TColor c = ColorToRGB(color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The panel's window: its surface inside the sunken edge, which it draws itself.
class PanelWidget : public HostWidget {
public:
    PanelWidget(TPanel& panel, QWidget* parent) : HostWidget(panel, parent) {}

protected:
    // Ring 0 is the outermost pixel and ring 1 lies just inside it. The size check stops at a ring
    // with no room, so a widget 1 pixel wide draws only ring 0.
    void PaintOver(QPainter& p) override {
        auto* panel = dynamic_cast<TPanel*>(Control());
        if (!panel || panel->BorderStyle() != bsSingle) return;
        const int w = width();
        const int h = height();
        // Outer ring: shadow above and left, highlight below and right; inner
        // ring: dark shadow and light. The lower colour owns the two far corners.
        const TColor rings[2][2] = {{clBtnShadow, clBtnHighlight}, {cl3DDkShadow, cl3DLight}};
        for (int i = 0; i < 2; ++i) {
            const int l = i, t = i, r = w - 1 - i, b = h - 1 - i;
            if (r < l || b < t) break;
            p.setPen(ToQColor(rings[i][0]));
            p.drawLine(l, t, l, std::max(t, b - 1));
            p.drawLine(l, t, std::max(l, r - 1), t);
            p.setPen(ToQColor(rings[i][1]));
            p.drawLine(r, t, r, b);
            p.drawLine(l, b, r, b);
        }
    }
};

void FillLine(TCanvas& canvas, int left, int top, int right, int bottom, TColor color) {
    canvas.Brush().Color = color;
    canvas.Brush().Style = bsSolid;
    canvas.FillRect(Rect(left, top, right, bottom));
}

}  // namespace

// Draws `width` nested one-pixel rings, shrinking rect by one on every side per ring, and stops
// early once rect is empty. Example: rect (0,0,10,10) with width 1 fills left x=0 rows 0..8, top
// y=0 columns 0..8, right x=9 rows 0..9 and bottom y=9 columns 0..9. rect ends as (1,1,9,9).
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
    for (int i = 0; i < width && rect.Width() > 0 && rect.Height() > 0; ++i) {
        const int l = rect.Left, t = rect.Top, r = rect.Right - 1, b = rect.Bottom - 1;
        FillLine(canvas, l, t, l + 1, b, topColor);        // left, down to the row above the bottom
        FillLine(canvas, l, t, r, t + 1, topColor);        // top, up to the column before the right
        FillLine(canvas, r, t, r + 1, b + 1, bottomColor);  // right
        FillLine(canvas, l, b, r + 1, b + 1, bottomColor);  // bottom
        rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
}

const TEnumType& PanelBevelType() {
    static const TEnumType type{"TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}};
    return type;
}

const TEnumType& BorderStyleType() {
    static const TEnumType type{"TBorderStyle", {"bsNone", "bsSingle"}};
    return type;
}

TPanel::TPanel(TComponent* owner) : TStdControl(owner) {
    SetParentColor(false);
    SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TPanelBevel value) {
    bevelOuter_ = value;
    Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel value) {
    bevelInner_ = value;
    Invalidate();
}

// Zero or negative widths are raised, not rejected: bevel width to at least 1, border width to at
// least 0.
void TPanel::SetBevelWidth(int value) {
    bevelWidth_ = std::max(1, value);
    Invalidate();
}

void TPanel::SetBorderWidth(int value) {
    borderWidth_ = std::max(0, value);
    Invalidate();
}

void TPanel::SetAlignment(TAlignment value) {
    alignment_ = value;
    Invalidate();
}

void TPanel::SetBorderStyle(TFormBorderStyle value) {
    // Any style other than bsSingle is stored as bsNone, and setting the current style again
    // returns at once.
    value = value == bsSingle ? bsSingle : bsNone;
    if (value == borderStyle_) return;
    borderStyle_ = value;
    // The client area changed inside the same bounds: let the host re-make its surface.
    const int w = Width();
    // Widening by one pixel and back runs the size change twice but leaves the final bounds
    // unchanged.
    SetBounds(Left(), Top(), w + 1, Height());
    SetBounds(Left(), Top(), w, Height());
    if (QWidget* widget = Widget()) widget->update();
}

TRect TPanel::ClientBounds() const {
    // With bsSingle, the client area is inset by kClientEdge on every side. The max calls keep
    // right and bottom at least kClientEdge on a tiny panel.
    if (borderStyle_ != bsSingle) return Rect(0, 0, Width(), Height());
    return Rect(kClientEdge, kClientEdge, std::max(kClientEdge, Width() - kClientEdge),
                std::max(kClientEdge, Height() - kClientEdge));
}

QWidget* TPanel::CreateWidget(QWidget* parentWidget) { return new PanelWidget(*this, parentWidget); }

// Paints in order: the outer bevel, BorderWidth rings of the panel colour, the inner bevel, then a
// fill of what is left, with the caption inside it. A lowered bevel has shadow on the top and
// left; any other bevel has highlight there. bvSpace draws its rings in the panel colour.
void TPanel::Paint() {
    TCanvas& canvas = Canvas();
    TRect r = Rect(0, 0, ClientWidth(), ClientHeight());
    auto colours = [](TPanelBevel bevel, TColor& top, TColor& bottom) {
        top = bevel == bvLowered ? clBtnShadow : clBtnHighlight;
        bottom = bevel == bvLowered ? clBtnHighlight : clBtnShadow;
    };
    TColor top = 0, bottom = 0;
    if (bevelOuter_ != bvNone) {
        colours(bevelOuter_, top, bottom);
        if (bevelOuter_ == bvSpace) top = bottom = Color();
        Frame3D(canvas, r, top, bottom, bevelWidth_);
    }
    Frame3D(canvas, r, Color(), Color(), borderWidth_);
    if (bevelInner_ != bvNone) {
        colours(bevelInner_, top, bottom);
        if (bevelInner_ == bvSpace) top = bottom = Color();
        Frame3D(canvas, r, top, bottom, bevelWidth_);
    }
    canvas.Brush().Color = Color();
    canvas.Brush().Style = bsSolid;
    canvas.FillRect(r);
    if (Caption().empty()) return;
    canvas.Brush().Style = bsClear;
    canvas.Font().Assign(Font());
    const unsigned format = DT_EXPANDTABS | DT_SINGLELINE |
                            (alignment_ == taCenter ? DT_CENTER : (alignment_ == taRightJustify ? DT_RIGHT : DT_LEFT));
    // A caption too long for the panel is drawn smaller, or cut with a mark,
    // never cut silently (the caption itself stays whole).
    const TTextFit fit = FitText(Caption(), Font().Height(), r.Width(), [&](const std::string& text, int height) {
        canvas.Font().SetHeight(height);
        TRect measured = r;
        canvas.DrawText(text, measured, format | DT_CALCRECT);
        return measured.Width();
    });
    // The chosen height is set again because the callback left the font at the last height it
    // tried.
    canvas.Font().SetHeight(fit.height);
    // Centred vertically on the height of a "W", as the classic panel does.
    const int h = canvas.TextHeight("W");
    TRect text = r;
    // Example: with r from 2 to 52 and a W 14 pixels high, top = (2+52-14)/2 = 20 and bottom = 34.
    text.Top = (r.Top + r.Bottom - h) / 2;
    text.Bottom = text.Top + h;
    canvas.DrawText(fit.text, text, format);
}

const TClassInfo& TPanel::StaticClassInfo() {
    static const TClassInfo info = [] {
        using C = TPanel;
        // Each Inherit below must name a property that TStdControl or an ancestor declared;
        // otherwise building this description throws EPropertyError on first use.
        TClassInfo c("TPanel", &TStdControl::StaticClassInfo(), MakeFactory<TPanel>());
        c.InheritAll();  // Left, Top, Width, Height, Cursor, Hint
        c.Inherit("Align");
        c.Publish(EnumProperty("Alignment", AlignmentType(), &C::Alignment, &C::SetAlignment));
        c.Publish(EnumProperty("BevelInner", PanelBevelType(), &C::BevelInner, &C::SetBevelInner));
        c.Publish(EnumProperty("BevelOuter", PanelBevelType(), &C::BevelOuter, &C::SetBevelOuter));
        c.Publish(IntegerProperty("BevelWidth", &C::BevelWidth, &C::SetBevelWidth));
        c.Publish(IntegerProperty("BorderWidth", &C::BorderWidth, &C::SetBorderWidth));
        c.Publish(EnumProperty("BorderStyle", BorderStyleType(), &C::BorderStyle, &C::SetBorderStyle));
        for (const char* name : {"Caption", "Color", "DragCursor", "DragMode", "Enabled", "Font", "ParentColor",
                                 "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                                 "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                                 "OnMouseDown", "OnMouseMove", "OnMouseUp"}) {
            c.Inherit(name);
        }
        return c;
    }();
    return info;
}

}  // namespace tresilva
