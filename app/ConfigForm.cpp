/*
 * Binds the dialog's named layout elements once loading ends, fills them from a copy of the
 * settings, and rebuilds settings from them. Loaded must run before ShowSettings, TakeSettings or
 * RatesAcceptable, since those dereference the bound fields. ShowSettings keeps its input in
 * shown_ together with the separator, and TakeSettings starts from that copy, so settings the
 * dialog does not show pass through unchanged. The close query set in the constructor runs
 * RatesAcceptable on every close.
 */
#include "app/ConfigForm.h"

#include <stdexcept>
#include <string>

#include "core/Currency.h"
#include "core/RateText.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Image.h"
#include "platform/ui/MessageDialogs.h"

namespace tresilva {

Tconfig* config = nullptr;

namespace {

// A missing element, or one of another type (dynamic_cast then gives null), throws runtime_error
// naming it.
template <class T>
T* Require(TComponent& root, const char* name) {
    T* found = dynamic_cast<T*>(root.FindComponent(name));
    if (!found) throw std::runtime_error(std::string("config.layout: missing element '") + name + "'");
    return found;
}

}  // namespace

Tconfig::Tconfig(TComponent* owner) : TForm(owner) {
    config = this;
    SetOnCloseQuery([this](TObject*, bool& canClose) { canClose = RatesAcceptable(); });
}

void Tconfig::Loaded() {
    TForm::Loaded();
    monnaie_ = Require<TComboBox>(*this, "monnaie");
    arrondir_ = Require<TCheckBox>(*this, "arrondir");
    usd_ = Require<TEdit>(*this, "USD");
    gbp_ = Require<TEdit>(*this, "GBP");
    jpy_ = Require<TEdit>(*this, "JPY");
    // The fields stand beside flags and "1 Euro =" labels: a reader needs their names.
    monnaie_->SetAccessibleName("Monnaie par d\xC3\xA9" "faut");
    usd_->SetAccessibleName("Taux USD");
    gbp_->SetAccessibleName("Taux GBP");
    jpy_->SetAccessibleName("Taux JPY");
    usd_->SetAccessibleDescription(core::CurrencyAt(core::kUSD).name);
    gbp_->SetAccessibleDescription(core::CurrencyAt(core::kGBP).name);
    jpy_->SetAccessibleDescription(core::CurrencyAt(core::kJPY).name);
    // Each flag image is named "f" followed by its currency index.
    for (int i = core::kUSD; i <= core::kJPY; ++i) {
        Require<TImage>(*this, ("f" + std::to_string(i)).c_str())->SetAccessibleName(core::CountryOf(i));
    }
}

TEdit& Tconfig::RateField(int i) const {
    if (i == core::kUSD) return *usd_;
    if (i == core::kGBP) return *gbp_;
    if (i == core::kJPY) return *jpy_;
    // Only the three editable rates have fields; any other index throws.
    throw std::out_of_range("not an editable rate");
}

std::string Tconfig::Shown(int i) const {
    const std::string& stored = shown_.RateText(i);
    // When the stored text is no rate, it is shown exactly as stored.
    return core::ReadRateText(stored, separator_).value_or(stored);
}

void Tconfig::ShowSettings(const core::Settings& settings, char separator) {
    shown_ = settings;
    separator_ = separator;
    arrondir_->SetChecked(settings.rounding);
    monnaie_->SetItemIndex(settings.currencyPosition);
    for (int i = core::kUSD; i <= core::kJPY; ++i) RateField(i).SetText(Shown(i));
}

core::Settings Tconfig::TakeSettings() const {
    core::Settings s = shown_;
    s.rounding = arrondir_->Checked();
    s.currencyPosition = monnaie_->ItemIndex();
    for (int i = core::kUSD; i <= core::kJPY; ++i) {
        const std::string& typed = RateField(i).Text();
        // A field still equal to what ShowSettings displayed keeps the stored text byte for byte,
        // even when display changed its separator; a field holding no rate also keeps the stored
        // text.
        if (typed != Shown(i) && core::IsRateText(typed, separator_)) s.RateText(i) = typed;
    }
    return s;
}

bool Tconfig::RatesAcceptable() {
    // Checks USD, GBP, then JPY, and stops at the first bad field, so only one message shows per
    // attempt.
    for (int i = core::kUSD; i <= core::kJPY; ++i) {
        TEdit& field = RateField(i);
        if (core::IsRateText(field.Text(), separator_)) continue;
        MessageDlg(std::string("Taux ") + core::CurrencyAt(i).code +
                       "\xC2\xA0: entrez un nombre sup\xC3\xA9rieur \xC3\xA0 z\xC3\xA9ro, par exemple " +
                       core::DefaultRateText(i, separator_) + ".",
                   mtError, MsgDlgButtons({mbOK}));
        field.SetFocus();
        field.SelectAll();
        return false;
    }
    return true;
}

}  // namespace tresilva
