/*
 * Builds the program's windows and takes them down again. The control classes are registered first
 * so that the layout reader can build each layout. The four windows are then created in a fixed
 * order and the main window is wired to the three dialogs and the help folders. DestroyWindows
 * frees them in the reverse order and clears every global pointer.
 */
#include "app/Program.h"

#include <utility>

#include "app/AboutForm.h"
#include "app/ConfigForm.h"
#include "app/MainForm.h"
#include "app/RatesForm.h"
#include "controls/freelib/BmpAnime.h"
#include "controls/freelib/Registration.h"
#include "controls/labelsp/LabelSp.h"
#include "controls/magiclab/MagicLabel.h"
#include "platform/ui/Application.h"

namespace tresilva {

void RegisterAppClasses() {
    RegisterFreelibControls();
    RegisterBmpAnime();
    RegisterMagicLabel();
    RegisterSpecialLabel();
}

std::vector<std::string> InstalledHelpFolders() {
    // With neither folder defined the list is empty, and the help document is then looked for only
    // in the start-up directory.
    return {
#ifdef TRESILVA_DATADIR
        TRESILVA_DATADIR,
#endif
#ifdef TRESILVA_SOURCE_HELPDIR
        TRESILVA_SOURCE_HELPDIR,
#endif
    };
}

void CreateWindows(std::vector<std::string> helpFolders) {
    RegisterAppClasses();
    Application.SetTitle("Tresilva 99");
    Application.CreateForm<TForm1>("layouts/main.layout");
    Application.CreateForm<Ttaux>("layouts/taux.layout");
    Application.CreateForm<Tapropos>("layouts/about.layout");
    Application.CreateForm<Tconfig>("layouts/config.layout");
    // The dialogs exist only once the last CreateForm has run, so the wiring has to come after all
    // four.
    Form1->SetDialogs(*config, *taux, *apropos);
    Form1->SetHelpFolders(std::move(helpFolders));
    Application.SetIcon(Form1->Icon());
}

void DestroyWindows() {
    delete config;
    delete apropos;
    delete taux;
    delete Form1;
    // The globals are reset so that a later CreateWindows starts from nothing, and the application
    // no longer names the freed main window.
    config = nullptr;
    apropos = nullptr;
    taux = nullptr;
    Form1 = nullptr;
    Application.SetMainForm(nullptr);
}

}  // namespace tresilva
