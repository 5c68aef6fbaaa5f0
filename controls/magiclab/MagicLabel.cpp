#include "controls/magiclab/MagicLabel.h"

#include "controls/raisedlabel/RaisedLabelProperties.h"
#include "platform/ui/Properties.h"

namespace tresilva {

TMagicLabel::TMagicLabel(TComponent* owner) : TRaisedLabel(owner) {
    // Auto-size off first: the colour then fits nothing to a caption the
    // layout has yet to give.
    SetAutoSize(false);
    Font().SetColor(clSilver);
    SetWidth(95);
    SetHeight(20);
}

TMagicLabel::~TMagicLabel() = default;

void TMagicLabel::Paint() {
    if (!Visible() && !HasState(csDesigning)) return;
    if (BlinkState()) {
        if (BlinkTransparent()) SetSavedText(std::string());
    } else if (!Caption().empty()) {
        // An empty caption keeps what the label showed last.
        SetSavedText(Caption());
    }
    PaintRaised(SavedText());
}

void TMagicLabel::AdjustToText(const std::string& text) {
    if (!text.empty()) TRaisedLabel::AdjustToText(text);
}

const TClassInfo& TMagicLabel::StaticClassInfo() {
    static const TClassInfo info = [] {
        using C = TMagicLabel;
        TClassInfo c("TMagicLabel", &TCustomLabel::StaticClassInfo(), MakeFactory<TMagicLabel>());
        c.InheritAll();
        PublishRaisedSettings<C>(c);
        PublishInheritedLabelProperties(c);
        return c;
    }();
    return info;
}

void RegisterMagicLabel() { RegisterClass(TMagicLabel::StaticClassInfo()); }

}  // namespace tresilva
