/*
 * Sets up the rates dialog. The constructor makes the dialog the global taux and binds the
 * layout's FormCreate handler. Once the layout has been read, Loaded names each flag and rate row
 * for screen readers.
 */
#include "app/RatesForm.h"

#include <string>

#include "core/Currency.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Control.h"

namespace tresilva {

Ttaux* taux = nullptr;

std::string RateRowReading(const std::string& caption) {
    std::string rate = AccessibleCaption(caption);
    // Only the first ", " loses its blank, so "6, 55957 FRF" reads "6,55957 FRF".
    if (const auto comma = rate.find(", "); comma != std::string::npos) rate.erase(comma + 1, 1);
    return "1 euro = " + rate;
}

Ttaux::Ttaux(TComponent* owner) : TForm(owner) {
    taux = this;
    DefineMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
}

void Ttaux::Loaded() {
    TForm::Loaded();
    for (int i = 1; i <= core::kCurrencyCount; ++i) {
        // A row or flag that the layout lacks fails the cast and is skipped.
        if (auto* flag = dynamic_cast<TControl*>(FindComponent("f" + std::to_string(i)))) {
            flag->SetAccessibleName(core::CountryOf(i));
        }
        if (auto* row = dynamic_cast<TControl*>(FindComponent("m" + std::to_string(i)))) {
            row->SetAccessibleName(RateRowReading(row->Caption()));
        }
    }
}

void Ttaux::FormCreate(TObject*) { SetBorderIcons(BorderIcon(biSystemMenu)); }

}  // namespace tresilva
