#include "app/AboutForm.h"

#include <stdexcept>

#include "platform/os/Launcher.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/MessageDialogs.h"

namespace tresilva {

Tapropos* apropos = nullptr;

void VisitWebPage() {
    if (MessageDlg(kWebPageQuestion, mtConfirmation, MsgDlgButtons({mbOK, mbCancel})) == mrOk) {
        OpenAddress(kWebPageAddress);
    }
}

void StartCatalogue(const std::string& startupDir) {
    // Without a known start-up directory there is no place to start it from.
    if (!startupDir.empty()) StartProgram(startupDir + kCatalogueProgram);
}

Tapropos::Tapropos(TComponent* owner) : TForm(owner) {
    apropos = this;
    DefineMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
    DefineMethod("tf2Click", TNotifyEvent([this](TObject* s) { tf2Click(s); }));
    DefineMethod("BmpAnime2Click", TNotifyEvent([this](TObject* s) { BmpAnime2Click(s); }));
    DefineMethod("BmpAnime17Click", TNotifyEvent([this](TObject* s) { BmpAnime17Click(s); }));
}

void Tapropos::Loaded() {
    TForm::Loaded();
    afficher_ = dynamic_cast<TCheckBox*>(FindComponent("afficher"));
    if (!afficher_) throw std::runtime_error("about.layout: missing element 'afficher'");
    // The pictures say in pixels what a reader needs in words.
    const char* names[][2] = {{"tf2", "Cliquez ici"},
                              {"Image1", "Tresilva 99"},
                              {"BmpAnime2", "Site web t\xC3\xA9l\xC3\xA9" "chargement"},
                              {"BmpAnime17", "Autres logiciels"}};
    for (const auto& name : names) {
        if (auto* control = dynamic_cast<TControl*>(FindComponent(name[0]))) control->SetAccessibleName(name[1]);
    }
    if (auto* click = dynamic_cast<TControl*>(FindComponent("tf2"))) {
        click->SetAccessibleRole(TAccessibleRole::PushButton);
        // The window offers no close box: the keyboard reaches "Cliquez ici"
        // after the check box, and Escape anywhere acts as it.
        SetFocusChain({afficher_, click});
        SetCancelControl(click);
    }
}

void Tapropos::FormCreate(TObject*) { SetBorderIcons(0); }

// On a modal showing, Close ends it with the result Cancel. The window
// manager's close request goes through Close too, so it acts like this picture.
void Tapropos::tf2Click(TObject*) { Close(); }

void Tapropos::BmpAnime2Click(TObject*) { VisitWebPage(); }

void Tapropos::BmpAnime17Click(TObject*) { StartCatalogue(startupDir_); }

void Tapropos::ShowSettings(const core::Settings& settings) { afficher_->SetChecked(settings.aboutOff); }

void Tapropos::TakeSettings(core::Settings& settings) const { settings.aboutOff = afficher_->Checked(); }

}  // namespace tresilva
