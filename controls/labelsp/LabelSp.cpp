#include "controls/labelsp/LabelSp.h"

#include "controls/raisedlabel/RaisedLabelProperties.h"
#include "platform/ui/Properties.h"

namespace tresilva {

TSpecialLabel::TSpecialLabel(TComponent* owner) : TRaisedLabel(owner) {
    // The base's auto-size stays on, yet the label keeps the base's 65 x 17
    // until it is first painted.
    Font().SetColor(RGB(192, 192, 192));
    constructing_ = false;
}

TSpecialLabel::~TSpecialLabel() = default;

void TSpecialLabel::AdjustBounds() {
    if (constructing_) return;
    TCustomLabel::AdjustBounds();
}

void TSpecialLabel::SetAutomaticSize(bool value) {
    automaticSize_ = value;
    Paint();
}

void TSpecialLabel::Paint() {
    if (!Visible() && !HasState(csDesigning)) return;
    if (!Caption().empty()) SetSavedText(Caption());
    if (BlinkState()) {
        // Off first, so that emptying the caption does not shrink the label.
        SetAutoSize(false);
        if (BlinkTransparent()) SetCaption(std::string());
    } else {
        if (!SavedText().empty()) SetCaption(SavedText());
        SetAutoSize(automaticSize_);
    }
    PaintRaised(Caption());
}

const TClassInfo& TSpecialLabel::StaticClassInfo() {
    static const TClassInfo info = [] {
        using C = TSpecialLabel;
        TClassInfo c("TSpecialLabel", &TCustomLabel::StaticClassInfo(), MakeFactory<TSpecialLabel>());
        c.InheritAll();
        PublishRaisedSettings<C>(c);
        c.Publish(BooleanProperty("AutomaticSize", &C::AutomaticSize, &C::SetAutomaticSize));
        PublishInheritedLabelProperties(c);
        return c;
    }();
    return info;
}

void RegisterSpecialLabel() { RegisterClass(TSpecialLabel::StaticClassInfo()); }

}  // namespace tresilva
