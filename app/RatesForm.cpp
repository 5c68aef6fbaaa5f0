#include "app/RatesForm.h"

#include <string>

#include "core/Currency.h"
#include "platform/ui/Control.h"

namespace tresilva {

Ttaux* taux = nullptr;

Ttaux::Ttaux(TComponent* owner) : TForm(owner) {
    taux = this;
    DefineMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
}

void Ttaux::Loaded() {
    TForm::Loaded();
    for (int i = 1; i <= core::kCurrencyCount; ++i) {
        if (auto* flag = dynamic_cast<TControl*>(FindComponent("f" + std::to_string(i)))) {
            flag->SetAccessibleName(core::CountryOf(i));
        }
    }
}

void Ttaux::FormCreate(TObject*) { SetBorderIcons(BorderIcon(biSystemMenu)); }

}  // namespace tresilva
