/*
 * Paints a raised pad in layers. The pixels beneath are taken into an underlay, and the face
 * picture is tiled or drawn once on it. A bevel is shaded along the face's edges, and a drop
 * shadow is cast on two sides. The underlay is then put back, and the caption is written last.
 * Geometry is worked in 64-bit integers and clamped to int only when handed to the drawing calls.
 * Setters store their value and repaint. The class info publishes these properties to the layout
 * reader.
 */
#include "controls/freelib/Pad3D.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "controls/freelib/ShadingTypes.h"
#include "controls/freelib/Underlay.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Properties.h"

namespace tresilva {

namespace {

using i64 = std::int64_t;

// Keeps oversized sums in int range: INT_MAX plus a shadow of 4 gives INT_MAX.
int ToInt(i64 v) { return static_cast<int>(std::clamp<i64>(v, INT_MIN, INT_MAX)); }

}  // namespace

TPad3D::TPad3D(TComponent* owner) : TGraphicControl(owner) {
    SetHeight(50);
    SetWidth(200);
    // The defaults give a centred caption, a 4-pixel bottom-right shadow at 60, and a 3-pixel
    // border at 40. Both are drawn at low quality, which shades only every other pixel in a
    // checkerboard.
    alignment_ = taCenter;
    shadowIntensity_ = 60;
    shadowQuality_ = quLow;
    shadowPosition_ = shBottomRight;
    shadowWidth_ = 4;
    borderQuality_ = quLow;
    borderWidth_ = 3;
    borderIntensity_ = 40;
    background_ = bgMosaic;
}

TPad3D::~TPad3D() = default;

void TPad3D::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    Invalidate();
}

void TPad3D::SetCaption(const std::string& value) {
    caption_ = value;
    Repaint();
}

void TPad3D::SetPicture(const TPicture& value) {
    picture_.Assign(value);
    Repaint();
}

void TPad3D::SetShadowIntensity(int value) {
    shadowIntensity_ = value;
    Repaint();
}

void TPad3D::SetShadowQuality(TQuality value) {
    shadowQuality_ = value;
    Repaint();
}

void TPad3D::SetShadowPosition(TShadowPos value) {
    shadowPosition_ = value;
    Repaint();
}

void TPad3D::SetShadowWidth(int value) {
    shadowWidth_ = value;
    Repaint();
}

void TPad3D::SetBorderQuality(TQuality value) {
    borderQuality_ = value;
    Repaint();
}

void TPad3D::SetBorderWidth(int value) {
    borderWidth_ = value;
    Repaint();
}

void TPad3D::SetBorderIntensity(int value) {
    borderIntensity_ = value;
    Repaint();
}

void TPad3D::SetBackground(TBackground value) {
    background_ = value;
    Repaint();
}

void TPad3D::Paint() {
    if (background_ == bgPicture) {
        // The pad takes the picture's size plus the shadow; the size setters
        // ask for a later repaint, and this paint goes on at the new size.
        SetWidth(ToInt(i64{picture_.Width()} + shadowWidth_));
        SetHeight(ToInt(i64{picture_.Height()} + shadowWidth_));
    }
    // Width and height are read after the resize above, so the rest of this paint uses the new
    // size.
    const i64 w = Width(), h = Height(), sw = shadowWidth_;
    TCanvas& canvas = Canvas();
    TUnderlay beneath(canvas, Width(), Height());

    i64 th = 0;
    // Without text the height stays 0 and no font is taken.
    const std::string text = DrawTextBuffer(caption_);
    if (!text.empty()) {
        canvas.Font().Assign(Font());
        th = canvas.TextHeight(text);
    }
    // One line of text centred on a face h - sw pixels high.
    const i64 c = (h - sw - th) / 2;

    i64 tl = 0, tt = c, tr = w - sw;  // text rectangle (right, bottom exclusive)
    i64 fx = 0, fy = 0;               // face origin
    i64 bl = 0, bt = 0, br = w - sw - 1, bb = h - sw - 1;  // border, inclusive
    // These defaults suit the bottom-right case, where the face sits at the origin. A shadow on
    // the left moves the face and border right by sw + 1, and one on top moves them down. With
    // shTopLeft and sw = 4, the face starts at (5, 5).
    switch (shadowPosition_) {
        case shBottomLeft:
            tl = sw, tt = c, tr = w;
            fx = sw + 1, fy = 0;
            bl = sw + 1, bt = 0, br = w, bb = h - sw - 1;
            break;
        case shTopLeft:
            tl = sw, tt = sw + c, tr = w;
            fx = sw + 1, fy = sw + 1;
            bl = sw + 1, bt = sw + 1, br = w, bb = h;
            break;
        case shTopRight:
            tl = 0, tt = sw + c, tr = w - sw;
            fx = 0, fy = sw + 1;
            bl = 0, bt = sw + 1, br = w - sw - 1, bb = h;
            break;
        default:  // shBottomRight
            break;
    }

    const TBitmap& face = picture_.Bitmap();
    // An empty picture draws no face, leaving the pixels beneath under the border and shadow.
    if (face.Width() > 0) {
        if (background_ == bgMosaic) {
            // The tiles start at the face origin and cover a face of w - sw by h - sw pixels.
            TileBitmap(beneath.Canvas(), ToInt(fx), ToInt(fy), ToInt(w - sw), ToInt(h - sw), face);
        } else {
            beneath.Canvas().Draw(ToInt(fx), ToInt(fy), face);
        }
    }
    // A step of 0 keeps one shift for every line of the bevel. A slope of 1 narrows each line
    // inward by a pixel, giving mitred corners. The top and left bands are lightened by the
    // intensity, and the bottom and right bands darkened.
    ShadeBorder(beneath.Canvas(), ToInt(bl), ToInt(bt), ToInt(br), ToInt(bb), borderWidth_, borderIntensity_, 0, 1,
                borderQuality_);
    // The intensity is negated so that the shadow darkens: 60 takes 60 from each channel, stopping
    // at 1.
    CastShadow(beneath.Canvas(), 0, 0, ToInt(w), ToInt(h), shadowWidth_, ToInt(-i64{shadowIntensity_}),
               shadowPosition_, shadowQuality_);
    // The underlay goes back before the caption is drawn, so the text is neither shaded nor
    // shadowed.
    beneath.PutBack();

    if (!text.empty()) {
        // The rectangle is one text line tall, starting at the centred top.
        const TRect rect = Rect(ToInt(tl), ToInt(tt), ToInt(tr), ToInt(tt + th));
        DrawCaption(rect, AlignmentFlag(alignment_) | DT_WORDBREAK | DT_EXPANDTABS);
    }
}

void TPad3D::DrawCaption(TRect rect, unsigned flags) {
    TCanvas& canvas = Canvas();
    // The control's font is set again here, because Paint assigns it only when measuring non-empty
    // text.
    canvas.Font().Assign(Font());
    canvas.DrawText(DrawTextBuffer(caption_), rect, flags);
}

const TClassInfo& TPad3D::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo c("TPad3D", &TGraphicControl::StaticClassInfo(), MakeFactory<TPad3D>());
        c.InheritAll();
        c.Inherit("Align");
        c.Publish(EnumProperty("Alignment", AlignmentType(), &TPad3D::Alignment, &TPad3D::SetAlignment));
        c.Inherit("Font");
        c.Publish(StringProperty("Caption", &TPad3D::Caption, &TPad3D::SetCaption));
        c.Publish(PictureProperty(
            "Picture", [](TPad3D& pad) -> const TPicture& { return pad.Picture(); }, &TPad3D::SetPicture));
        c.Publish(IntegerProperty("ShadowIntensity", &TPad3D::ShadowIntensity, &TPad3D::SetShadowIntensity));
        c.Publish(EnumProperty("ShadowQuality", QualityType(), &TPad3D::ShadowQuality, &TPad3D::SetShadowQuality));
        c.Publish(EnumProperty("ShadowPosition", ShadowPosType(), &TPad3D::ShadowPosition,
                               &TPad3D::SetShadowPosition));
        c.Publish(IntegerProperty("ShadowWidth", &TPad3D::ShadowWidth, &TPad3D::SetShadowWidth));
        c.Publish(EnumProperty("BorderQuality", QualityType(), &TPad3D::BorderQuality, &TPad3D::SetBorderQuality));
        c.Publish(IntegerProperty("BorderWidth", &TPad3D::BorderWidth, &TPad3D::SetBorderWidth));
        c.Publish(IntegerProperty("BorderIntensity", &TPad3D::BorderIntensity, &TPad3D::SetBorderIntensity));
        c.Publish(EnumProperty("Background", BackgroundType(), &TPad3D::Background, &TPad3D::SetBackground));
        c.Inherit("Visible", "visible");
        // Hint, menu, drag and mouse properties are taken from the base unchanged.
        for (const char* name : {"DragCursor", "DragMode", "Enabled", "ParentShowHint", "PopupMenu", "ShowHint",
                                 "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                                 "OnMouseMove", "OnMouseUp"})
            c.Inherit(name);
        return c;
    }();
    return info;
}

}  // namespace tresilva
