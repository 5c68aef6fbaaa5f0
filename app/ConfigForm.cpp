#include "app/ConfigForm.h"

#include <stdexcept>
#include <string>

#include "core/Currency.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Image.h"

namespace tresilva {

Tconfig* config = nullptr;

namespace {

template <class T>
T* Require(TComponent& root, const char* name) {
    T* found = dynamic_cast<T*>(root.FindComponent(name));
    if (!found) throw std::runtime_error(std::string("config.layout: missing element '") + name + "'");
    return found;
}

}  // namespace

Tconfig::Tconfig(TComponent* owner) : TForm(owner) { config = this; }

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
    for (int i = core::kUSD; i <= core::kJPY; ++i) {
        Require<TImage>(*this, ("f" + std::to_string(i)).c_str())->SetAccessibleName(core::CountryOf(i));
    }
}

}  // namespace tresilva
