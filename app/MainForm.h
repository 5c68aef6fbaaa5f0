#pragma once
// The main window: the calculator itself. It owns the converter and is the
// window the converter writes to; its handlers forward keys and clicks to the
// converter, open the dialogs and the help menu, and load and save the
// settings: one value read from the file at the first showing, shown and
// edited by the configuration dialog and the about window, taken from them
// and written at each close.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Converter.h"
#include "core/ConverterWindow.h"
#include "core/Settings.h"
#include "app/SettingsFile.h"
#include "platform/ui/Form.h"

namespace tresilva {

class TBmpTransparent;
class Tapropos;
class Tconfig;
class TImage;
class TLabel;
class TMagicLabel;
class TPanel;
class TPopupMenu;
class Ttaux;

class TForm1 : public TForm, public core::TConverterWindow {
public:
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // --- window life ---
    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);

    // --- settings file "Tresilva.ini" ---
    // Reads the file into the dialogs. A stored rate that is no rate is
    // replaced by its default; the message naming each is returned (empty
    // when all three were read).
    std::string LoadSettings();
    void SaveSettings();

    // --- keys and clicks ---
    void FormKeyPress(TObject* sender, char& key);
    void FormKeyUp(TObject* sender, std::uint16_t& key, TShiftState shift);
    // The desktop's keys: arrows, F1, Ctrl+Q, Shift+F10 and Menu, copy and paste.
    void FormKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);
    // For an arrow key (37 to 40): what a click on the current currency's
    // neighbour in the grid does; nothing at an edge.
    void MoveSelection(int key);
    void CopyDisplay();
    void CopyResults();
    // Pastes the clipboard's text when it is an amount; anything else changes nothing.
    void PasteAmount();
    // A right click on result panel i: the menu "Copier" for its caption.
    void ResultPanelMenu(int i, TPoint where);
    void BmpTransparent1Click(TObject* sender);  // erase key
    void BmpTransparent3Click(TObject* sender);  // quit
    void BmpTransparent4Click(TObject* sender);  // configuration dialog
    void BmpTransparent5Click(TObject* sender);  // help menu
    void BmpAnime14Click(TObject* sender);       // rates dialog
    void Ajouter_ADClick(TObject* sender);       // help document
    void Modifier_ADClick(TObject* sender);      // about window
    void Selectionner_ADClick(TObject* sender);  // web page
    void Autreslogiciels1Click(TObject* sender); // catalogue program

    core::TConverter& Converter() { return *converter_; }

    // The three dialogs, made after this window; given once, before it shows.
    void SetDialogs(Tconfig& config, Ttaux& rates, Tapropos& about);
    // Where the help document is looked for when the start-up directory lacks
    // it, in order; given before the window shows.
    void SetHelpFolders(std::vector<std::string> folders) { helpFolders_ = std::move(folders); }

    // The current directory when the window was created, with a trailing
    // "/", as the file system's bytes: where the help document is looked for
    // first and the only place the catalogue program is started from. Empty
    // when the current directory could not be known (removed before the
    // start): then no program is started at all.
    const std::string& StartupDir() const { return startupDir_; }

    // --- what the converter shows in the window ---
    void SetDisplayText(const std::string& text) override;
    void SetPanelCaption(int i, const std::string& caption) override;
    void SetPanelColor(int i, core::ColorValue color) override;
    void SetLabelBold(int i, bool bold) override;
    void SetMoneyCaption(const std::string& caption) override;
    void CopyFlag(int i) override;
    void HideKey(char key) override;
    void ShowKey(char key) override;

protected:
    void Loaded() override;

private:
    template <class T>
    T& Find(const std::string& name);
    // Tab's reading order: the display, the panels row by row, the keys as
    // they stand on the keypad, the four tools from left to right.
    void SetUpFocusOrder();
    TBmpTransparent& Key(char key);
    // The converter's rates and rounding from the settings the dialog holds.
    void ApplySettings();

    std::unique_ptr<core::TConverter> converter_;
    std::string startupDir_;
    std::vector<std::string> helpFolders_;
    int failedSaves_ = 0;  // closes of this run whose save failed
    // The settings as the start used them and the file's texts it read: a save
    // writes back what this run did not change only if no other copy did.
    core::Settings loaded_;
    SettingsSeen seen_;
    Tconfig* config_ = nullptr;
    Ttaux* rates_ = nullptr;
    Tapropos* about_ = nullptr;
    TMagicLabel* cadran_ = nullptr;
    TLabel* money_ = nullptr;
    TImage* flag_ = nullptr;
    TPopupMenu* popupMenu1_ = nullptr;
    TBmpTransparent* helpKey_ = nullptr;  // the question-mark key
    TPopupMenu* panelMenu_ = nullptr;  // "Copier" on a result panel
    int menuPanel_ = 0;                // the panel it was opened on
    std::array<TPanel*, 16> c_{};   // [1..15]
    std::array<TLabel*, 16> m_{};   // [1..15]
    std::array<TImage*, 16> f_{};   // [1..15]
    std::array<TBmpTransparent*, 11> keys_{};  // T0..T9, then TP
};

extern TForm1* Form1;

}  // namespace tresilva
