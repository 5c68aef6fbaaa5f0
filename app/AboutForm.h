#pragma once
// The about window, shown from the help menu and at the end of a run, and the
// two launches that leave the program (the web page and the catalogue
// program), which its pictures and the help menu share.
#include <string>

#include "core/Settings.h"
#include "platform/ui/Form.h"

namespace tresilva {

class TCheckBox;

// The maker's download page, opened as a web address after a confirmation.
inline constexpr const char* kWebPageAddress = "www.tresilva.example/telechargement.html";
inline constexpr const char* kWebPageQuestion = "Exécution du navigateur pour visiter notre site web.";
// The catalogue program, looked for in the start-up directory.
inline constexpr const char* kCatalogueProgram = "marvessa.exe";

// Asks for confirmation, then opens the web page when the answer is OK.
void VisitWebPage();
// Starts `startupDir` + "marvessa.exe" as one program path (never through a
// shell); a path over 255 characters is not started, and nothing is when the
// start-up directory is unknown (empty).
void StartCatalogue(const std::string& startupDir);

class Tapropos : public TForm {
public:
    explicit Tapropos(TComponent* owner);

    void FormCreate(TObject* sender);       // no title-bar button at all
    void tf2Click(TObject* sender);         // "Cliquez ici": closes the window
    void BmpAnime2Click(TObject* sender);   // globe and its words: web page
    void BmpAnime17Click(TObject* sender);  // floppy disk and its words: catalogue

    TCheckBox& afficher() const { return *afficher_; }

    // The setting it shows and edits: "apropos", in the check box `afficher`.
    void ShowSettings(const core::Settings& settings);
    void TakeSettings(core::Settings& settings) const;

    // Where the catalogue program is started from; given once the main window knows it.
    void SetStartupDir(std::string dir) { startupDir_ = std::move(dir); }

protected:
    void Loaded() override;

private:
    TCheckBox* afficher_ = nullptr;
    std::string startupDir_;
};

extern Tapropos* apropos;

}  // namespace tresilva
