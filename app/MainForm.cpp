/*
 * Main calculator window: the constructor maps the layout's event names to handlers, Loaded binds
 * the named controls, and a core::TConverter does the arithmetic, calling back SetDisplayText,
 * SetPanelCaption and the other window methods. FormCreate replaces the converter with one using
 * the region's separator; SetDialogs must come before FormShow and FormClose, which use the
 * dialogs. FormShow loads settings into the dialogs and applies them; FormClose saves them.
 * loaded_ and seen_ carry what loading found to the save.
 */
#include "app/MainForm.h"

#include <stdexcept>

#include "app/AboutForm.h"
#include "app/ConfigForm.h"
#include "app/RatesForm.h"
#include "app/SettingsFile.h"
#include "controls/freelib/BmpTransparent.h"
#include "controls/magiclab/MagicLabel.h"
#include "core/AmountPaste.h"
#include "core/Currency.h"
#include "core/CurrencyGrid.h"
#include "core/DecimalSeparator.h"
#include "core/RateText.h"
#include "core/ResultsText.h"
#include "core/VisibleText.h"
#include "platform/Errors.h"
#include "platform/os/Clipboard.h"
#include "platform/os/CurrentDirectory.h"
#include "platform/os/HelpEngine.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ErrorDisplay.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageDialogs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupMenu.h"

namespace tresilva {

// Set by the constructor; the destructor clears it.
TForm1* Form1 = nullptr;

namespace {

// Joined to the start-up directory in FormCreate and looked for again by FindHelpFile.
constexpr const char* kHelpDocument = "DOCFR.HLP";
constexpr const char* kQuitUnsaved =
    "Les r\xC3\xA9glages ne peuvent pas \xC3\xAAtre enregistr\xC3\xA9s. Quitter sans les enregistrer\xC2\xA0?";

// An element's name with its number: "c" 12 gives "c12".
std::string Indexed(const char* prefix, int i, const char* suffix = "") {
    std::string name(prefix);
    name.append(std::to_string(i));
    name.append(suffix);
    return name;
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    Form1 = this;
    DefineMethod("FormCreate", TNotifyEvent([this](TObject* s) { FormCreate(s); }));
    DefineMethod("FormShow", TNotifyEvent([this](TObject* s) { FormShow(s); }));
    DefineMethod("FormClose", TCloseEvent([this](TObject* s, TCloseAction& a) { FormClose(s, a); }));
    DefineMethod("FormKeyDown",
                 TKeyEvent([this](TObject* s, std::uint16_t& k, TShiftState sh) { FormKeyDown(s, k, sh); }));
    DefineMethod("FormKeyPress", TKeyPressEvent([this](TObject* s, char& k) { FormKeyPress(s, k); }));
    DefineMethod("FormKeyUp",
                 TKeyEvent([this](TObject* s, std::uint16_t& k, TShiftState sh) { FormKeyUp(s, k, sh); }));
    for (char d = '0'; d <= '9'; ++d) {
        // Buttons "T0" to "T9" each send their own digit character; the lambdas read converter_ at
        // click time, so they reach the converter FormCreate installs.
        DefineMethod(Indexed("T", d - '0', "Click"), TNotifyEvent([this, d](TObject*) { converter_->KeyClick(d); }));
    }
    DefineMethod("TPClick", TNotifyEvent([this](TObject*) { converter_->KeyClick(core::kSeparatorKey); }));
    for (int i = 1; i <= core::kCurrencyCount; ++i) {
        // Labels "m1" up to "m" plus the currency count each select their currency index.
        DefineMethod(Indexed("m", i, "Click"),
                     TNotifyEvent([this, i](TObject*) { converter_->CurrencyClick(i); }));
    }
    DefineMethod("BmpTransparent1Click", TNotifyEvent([this](TObject* s) { BmpTransparent1Click(s); }));
    DefineMethod("BmpTransparent3Click", TNotifyEvent([this](TObject* s) { BmpTransparent3Click(s); }));
    DefineMethod("BmpTransparent4Click", TNotifyEvent([this](TObject* s) { BmpTransparent4Click(s); }));
    DefineMethod("BmpTransparent5Click", TNotifyEvent([this](TObject* s) { BmpTransparent5Click(s); }));
    DefineMethod("BmpAnime14Click", TNotifyEvent([this](TObject* s) { BmpAnime14Click(s); }));
    DefineMethod("Ajouter_ADClick", TNotifyEvent([this](TObject* s) { Ajouter_ADClick(s); }));
    DefineMethod("Modifier_ADClick", TNotifyEvent([this](TObject* s) { Modifier_ADClick(s); }));
    DefineMethod("Selectionner_ADClick", TNotifyEvent([this](TObject* s) { Selectionner_ADClick(s); }));
    DefineMethod("Autreslogiciels1Click", TNotifyEvent([this](TObject* s) { Autreslogiciels1Click(s); }));
    // Until FormCreate reads the region's separator, the converter works with ",".
    converter_ = std::make_unique<core::TConverter>(*this, ',');
}

TForm1::~TForm1() {
    // Only clears the global when it still points here.
    if (Form1 == this) Form1 = nullptr;
}

template <class T>
T& TForm1::Find(const std::string& name) {
    // A missing element, or one of another type, throws runtime_error naming it.
    T* found = dynamic_cast<T*>(FindComponent(name));
    if (!found) throw std::runtime_error("main.layout: missing element '" + name + "'");
    return *found;
}

void TForm1::Loaded() {
    TForm::Loaded();
    cadran_ = &Find<TMagicLabel>("cadran");
    money_ = &Find<TLabel>("money");
    flag_ = &Find<TImage>("flag");
    popupMenu1_ = &Find<TPopupMenu>("PopupMenu1");
    helpKey_ = &Find<TBmpTransparent>("BmpTransparent5");
    for (int i = 1; i <= core::kCurrencyCount; ++i) {
        // Panels, labels and flags are stored under their currency index, from 1 to the currency
        // count.
        c_[i] = &Find<TPanel>(Indexed("c", i));
        m_[i] = &Find<TLabel>(Indexed("m", i));
        f_[i] = &Find<TImage>(Indexed("f", i));
    }
    for (int d = 0; d <= 9; ++d) keys_[d] = &Find<TBmpTransparent>(Indexed("T", d));
    // Slot 10 holds the decimal separator key; Key relies on this.
    keys_[10] = &Find<TBmpTransparent>("TP");

    // What a reader hears: the layout names the currencies in their labels only.
    cadran_->SetAccessibleRole(TAccessibleRole::ReadOnlyText);
    cadran_->SetAccessibleName("Montant");
    for (int i = 1; i <= core::kCurrencyCount; ++i) {
        c_[i]->SetAccessibleRole(TAccessibleRole::ReadOnlyText);
        c_[i]->SetAccessibleName(core::CurrencyAt(i).label);
        c_[i]->SetAccessibleSelected(false);
        c_[i]->SetOnMouseDown([this, i](TObject*, TMouseButton button, TShiftState, int x, int y) {
            // Only a right click opens the panel's copy menu, at the click point.
            if (button == mbRight) ResultPanelMenu(i, TPoint{x, y});
        });
        f_[i]->SetAccessibleName(core::CountryOf(i));
    }
    for (int d = 0; d <= 9; ++d) keys_[d]->SetAccessibleName(std::to_string(d));
    keys_[10]->SetAccessibleName("S\xC3\xA9parateur d\xC3\xA9" "cimal");
    Find<TBmpTransparent>("BmpTransparent1").SetAccessibleName("Effacer");
    SetUpFocusOrder();

    panelMenu_ = new TPopupMenu(this);
    auto* copy = new TMenuItem(this);
    copy->SetCaption("Copier");
    copy->SetOnClick([this](TObject*) {
        // Copies nothing when no valid panel was recorded by ResultPanelMenu.
        if (core::IsCurrencyIndex(menuPanel_)) CopyToClipboard(core::TrimmedCaption(c_[menuPanel_]->Caption()));
    });
    panelMenu_->Items().Add(copy);
}

void TForm1::SetUpFocusOrder() {
    std::vector<TControl*> stops{cadran_};
    // Walks the grid row by row: Right from each row's start, then Down from that start;
    // GridNeighbour returning its own argument marks the edge and ends each walk.
    for (int rowStart = 1;;) {
        for (int i = rowStart;;) {
            stops.push_back(c_[i]);
            const int next = core::GridNeighbour(i, core::GridMove::Right);
            if (next == i) break;
            i = next;
        }
        const int below = core::GridNeighbour(rowStart, core::GridMove::Down);
        if (below == rowStart) break;
        rowStart = below;
    }
    // The keypad in reading order (7 8 9, 4 5 6, 1 2 3, 0, separator), then the other keys.
    for (const char* key : {"T7", "T8", "T9", "T4", "T5", "T6", "T1", "T2", "T3", "T0", "TP", "BmpTransparent1",
                            "BmpTransparent4", "BmpTransparent5", "BmpTransparent3", "BmpAnime14"}) {
        stops.push_back(&Find<TControl>(key));
    }
    SetFocusChain(std::move(stops));
}

void TForm1::SetDialogs(Tconfig& config, Ttaux& rates, Tapropos& about) {
    // config_ serves as the given-once flag.
    if (config_) throw std::logic_error("TForm1::SetDialogs: the dialogs are given once");
    config_ = &config;
    rates_ = &rates;
    about_ = &about;
    // The about window gets startupDir_ as it stands now, empty if FormCreate has not yet run.
    about_->SetStartupDir(startupDir_);
}

// --- window life ---

void TForm1::FormCreate(TObject*) {
    SetBrushStyle(bsClear);
    const std::string dir = CurrentDirectory();
    // Ensures a trailing "/" so file names can be appended: "/opt/t" gives "/opt/t/", while "/"
    // and an empty directory stay as they are.
    startupDir_ = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    // With no known directory the help file stays empty.
    Application.SetHelpFile(startupDir_.empty() ? std::string() : startupDir_ + kHelpDocument);
    // Replaces the constructor's converter, which assumed ','.
    converter_ = std::make_unique<core::TConverter>(*this, core::RegionalDecimalSeparator());
}

// Every stored rate that is no rate has been replaced by its default, so
// start-up always completes with the three rates loaded; the message naming
// them comes once the window shows its first conversion.
void TForm1::FormShow(TObject*) {
    const std::string unreadable = LoadSettings();
    // The order matters: LoadSettings fills the dialogs, ApplySettings reads the rates back from
    // the configuration dialog, and only then is the current currency chosen.
    converter_->InitFixedRates();
    ApplySettings();
    // The combo box gives a list position; it is mapped to a currency index.
    const int current = core::CurrencyOfListPosition(config_->monnaie().ItemIndex());
    converter_->SetCurrent(current);
    converter_->SelectCurrency(current);
    converter_->SetSeparatorTyped(false);
    if (!unreadable.empty()) MessageDlg(unreadable, mtWarning, MsgDlgButtons({mbOK}));
}

// A first failed save keeps the window open after its message (the user may
// free the disk and close again). From the second, or at once when no save
// can ever replace what stands at the file's place, the user may leave
// without saving; "Non", the default, keeps the window open.
void TForm1::FormClose(TObject*, TCloseAction& action) {
    // A clear check box means the about window shows before the save, so a change made to the box
    // in that window is saved too.
    if (!about_->afficher().Checked()) about_->ShowModal();
    try {
        SaveSettings();
    } catch (const EIniFileException&) {
        ++failedSaves_;
        // First failure with a usable file: the exception goes on and the message comes from the
        // caller.
        if (failedSaves_ < 2 && !SettingsFileUnusable(kSettingsFile)) throw;
        // Any answer but Yes, including the default No, sets caNone.
        if (MessageDlg(kQuitUnsaved, mtConfirmation, MsgDlgButtons({mbYes, mbNo}), mbNo) != mrYes) action = caNone;
    }
}

// --- settings ---

std::string TForm1::LoadSettings() {
    const char sep = converter_->Separator();
    // Reading also fills seen_, which the save receives again.
    core::Settings settings = ReadSettingsFile(kSettingsFile, sep, &seen_);
    std::string unreadable;
    for (int i = core::kUSD; i <= core::kJPY; ++i) {
        std::string& text = settings.RateText(i);
        if (core::ReadRateText(text, sep)) continue;
        const std::string fallback = core::DefaultRateText(i, sep);
        if (!unreadable.empty()) unreadable += '\n';
        unreadable += std::string("Le taux ") + core::CurrencyAt(i).code + " enregistr\xC3\xA9, \xC2\xAB\xC2\xA0" +
                      core::VisibleText(text) + "\xC2\xA0\xC2\xBB, n\xE2\x80\x99" "est pas un nombre sup\xC3\xA9rieur \xC3\xA0 z\xC3\xA9ro\xC2\xA0: le taux par d\xC3\xA9" "faut " +
                      fallback + " est utilis\xC3\xA9.";
        // The default replaces the bad text, so the dialog and ApplySettings see a readable rate;
        // each bad rate adds one line to the warning.
        text = fallback;
    }
    config_->ShowSettings(settings, sep);
    about_->ShowSettings(settings);
    // As the dialogs hold them: what a save finds unchanged from this.
    loaded_ = config_->TakeSettings();
    about_->TakeSettings(loaded_);
    return unreadable;
}

// The six keys replace the file in one go: a save that fails changes nothing.
void TForm1::SaveSettings() {
    // Built the same way as loaded_, so the write compares like with like.
    core::Settings settings = config_->TakeSettings();
    about_->TakeSettings(settings);
    WriteSettingsFile(kSettingsFile, settings, &loaded_, &seen_);
}

void TForm1::ApplySettings() {
    const core::Settings settings = config_->TakeSettings();
    const char sep = converter_->Separator();
    const auto rate = [&](int i) {
        // A rate that still does not read falls back to its default.
        return core::ReadRateText(settings.RateText(i), sep).value_or(core::DefaultRateText(i, sep));
    };
    converter_->SetRounding(settings.rounding);
    converter_->LoadEditableRates(rate(core::kUSD), rate(core::kGBP), rate(core::kJPY));
}

// --- keys and clicks ---

void TForm1::FormKeyPress(TObject*, char& key) { converter_->FormKeyPress(key); }

// The form's key codes go to the converter as they are.
static_assert(vk::kBackspace == core::kKeyBackspace && vk::kDelete == core::kKeyDelete);

void TForm1::FormKeyUp(TObject*, std::uint16_t& key, TShiftState) { converter_->FormKeyUp(key); }

void TForm1::FormKeyDown(TObject*, std::uint16_t& key, TShiftState shift) {
    // Any combination with Alt is ignored.
    if (shift & ssAlt) return;
    const bool ctrl = (shift & ssCtrl) != 0;
    const bool withShift = (shift & ssShift) != 0;
    using namespace vk;
    // The arrow codes are consecutive in the order Left, Up, Right, Down, which MoveSelection's
    // table repeats.
    if (!ctrl && !withShift && key >= kLeft && key <= kDown) {  // the four arrows, in this order
        MoveSelection(key);
    } else if (!ctrl && !withShift && key == kF1) {
        Ajouter_ADClick(this);
    } else if (ctrl && !withShift && key == 'Q') {
        // Ctrl+Q goes through Close, so FormClose and its save run as for the close key.
        Close();
    } else if ((!ctrl && withShift && key == kF10) || (!ctrl && !withShift && key == kMenu)) {
        BmpTransparent5Click(this);
    } else if (ctrl && key == 'C') {
        // Ctrl+C copies the display; Ctrl+Shift+C copies all results.
        if (withShift) CopyResults();
        else CopyDisplay();
    } else if ((ctrl && !withShift && key == 'V') || (!ctrl && withShift && key == kInsert)) {
        PasteAmount();
    }
}

void TForm1::MoveSelection(int key) {
    const core::GridMove moves[] = {core::GridMove::Left, core::GridMove::Up, core::GridMove::Right,
                                    core::GridMove::Down};
    // The key selects the move: kUp, one past kLeft, gives moves[1], Up.
    const int next = core::GridNeighbour(converter_->Current(), moves[key - vk::kLeft]);
    // 0 or the same index means no neighbour that way, so the selection stays; focus still goes to
    // the current panel.
    if (next != 0 && next != converter_->Current()) converter_->CurrencyClick(next);
    FocusControl(c_.at(converter_->Current()));
}

void TForm1::CopyDisplay() { CopyToClipboard(converter_->DisplayText()); }

void TForm1::CopyResults() {
    // ResultsText reads each panel's caption by index through this callback.
    CopyToClipboard(core::ResultsText([this](int i) { return c_[i]->Caption(); }));
}

void TForm1::PasteAmount() {
    // The text may come later, from the event loop: a clipboard holder that
    // hangs never holds the window.
    ReadClipboardText([this](const std::string& text) {
        CallGuarded([&] {
            // Text holding no pastable amount is ignored; the work runs inside CallGuarded because
            // it runs from the event loop, not inside this call.
            if (const auto amount = core::PastableAmount(text)) converter_->PasteAmount(*amount);
        });
    });
}

// Opened where the panel was clicked, mapped through the window: Wayland tells
// no program where the pointer is on the screen.
void TForm1::ResultPanelMenu(int i, TPoint where) {
    // Remembered for the menu's Copy item.
    menuPanel_ = i;
    const TPoint at = c_.at(i)->ClientToScreen(where);
    panelMenu_->Popup(at.X, at.Y);
}

void TForm1::BmpTransparent1Click(TObject*) { converter_->EraseKeyClick(); }

void TForm1::BmpTransparent3Click(TObject*) { Close(); }

void TForm1::BmpTransparent4Click(TObject*) {
    // The dialog closes only with valid rates; the new settings are then applied and the amount
    // converted again.
    config_->ShowModal();
    ApplySettings();
    converter_->Convert();
}

// The help menu opens under the question-mark key, where the pointer that
// clicked it is; Wayland tells no program where the pointer is on the screen.
void TForm1::BmpTransparent5Click(TObject*) {
    // The key's lower left corner, mapped to the screen.
    const TPoint at = helpKey_->ClientToScreen(TPoint{0, helpKey_->Height()});
    popupMenu1_->Popup(at.X, at.Y);
}

void TForm1::BmpAnime14Click(TObject*) { rates_->ShowModal(); }

void TForm1::Ajouter_ADClick(TObject*) {
    // Opens topic 1 of the help document, located by FindHelpFile from the recorded help file, the
    // document name and helpFolders_.
    ShowHelp(FindHelpFile(Application.HelpFile(), kHelpDocument, helpFolders_), 1);
}

void TForm1::Modifier_ADClick(TObject*) { about_->ShowModal(); }

void TForm1::Selectionner_ADClick(TObject*) { VisitWebPage(); }

void TForm1::Autreslogiciels1Click(TObject*) { StartCatalogue(startupDir_); }

// --- the converter's window ---

void TForm1::SetDisplayText(const std::string& text) { cadran_->SetCaption(text); }

void TForm1::SetPanelCaption(int i, const std::string& caption) { c_.at(i)->SetCaption(caption); }

void TForm1::SetPanelColor(int i, core::ColorValue color) {
    c_.at(i)->SetColor(static_cast<TColor>(color));
    // Red is the selection colour, so a screen reader hears the selected panel.
    c_.at(i)->SetAccessibleSelected(color == core::kPanelRed);
}

// Bold, or no style at all.
void TForm1::SetLabelBold(int i, bool bold) { m_.at(i)->Font().SetStyle(bold ? TFontStyles(fsBold) : TFontStyles(0)); }

void TForm1::SetMoneyCaption(const std::string& caption) {
    money_->SetCaption(caption);
    // The currency caption also becomes the display's accessible description.
    cadran_->SetAccessibleDescription(caption);
}

void TForm1::CopyFlag(int i) {
    // The large flag copies both the picture and the spoken name of currency i's small flag.
    flag_->SetPicture(f_.at(i)->Picture());
    flag_->SetAccessibleName(f_.at(i)->Accessible().name);
}

TBmpTransparent& TForm1::Key(char key) {
    // '0' to '9' map to slots 0 to 9, the separator key to slot 10; any other character throws
    // invalid_argument.
    if (key >= '0' && key <= '9') return *keys_[static_cast<std::size_t>(key - '0')];
    if (key == core::kSeparatorKey) return *keys_[10];
    throw std::invalid_argument(std::string("no on-screen key '") + key + "'");
}

void TForm1::HideKey(char key) { Key(key).Hide(); }

void TForm1::ShowKey(char key) { Key(key).Show(); }

}  // namespace tresilva
