#pragma once
// The configuration dialog: the default currency, the rounding option and the
// three editable rates. It shows and edits four of the settings; it closes
// (by OK or any other way) only when each rate field holds a rate.
#include <string>

#include "core/Settings.h"
#include "platform/ui/Form.h"

namespace tresilva {

class TCheckBox;
class TComboBox;
class TEdit;

class Tconfig : public TForm {
public:
    explicit Tconfig(TComponent* owner);

    TComboBox& monnaie() const { return *monnaie_; }
    TCheckBox& arrondir() const { return *arrondir_; }
    TEdit& USD() const { return *usd_; }
    TEdit& GBP() const { return *gbp_; }
    TEdit& JPY() const { return *jpy_; }
    TEdit& RateField(int i) const;

    // Puts `settings` into the controls; each rate is shown as the user's
    // `separator` writes it.
    void ShowSettings(const core::Settings& settings, char separator);
    // The settings as the controls hold them. A rate field still showing what
    // ShowSettings put there gives the text as it was stored; a field that
    // holds no rate (the dialog never closes so) gives it too.
    core::Settings TakeSettings() const;

    // The check run when the dialog is about to close: false, after a message
    // naming the currency and with that field focused and selected, when a
    // field holds no rate.
    bool RatesAcceptable();

protected:
    void Loaded() override;

private:
    std::string Shown(int i) const;

    TComboBox* monnaie_ = nullptr;
    TCheckBox* arrondir_ = nullptr;
    TEdit* usd_ = nullptr;
    TEdit* gbp_ = nullptr;
    TEdit* jpy_ = nullptr;
    core::Settings shown_;  // what ShowSettings was given
    char separator_ = ',';
};

extern Tconfig* config;

}  // namespace tresilva
