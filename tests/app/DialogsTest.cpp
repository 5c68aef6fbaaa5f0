// The dialogs and the launches: the configuration dialog applied on every
// close, the rates dialog, the about window at exit and the settings saved
// after it, the help menu, the web page and the catalogue program.
#include <QLineEdit>

#include "tests/TestRows.h"
#include "tests/app/AppFixture.h"

namespace tresilva::test {
namespace {

using test::PrintTo;

using DialogsTest = AppTest;

// Settings bytes after a quit that changed nothing: the section line, then all six keys in the
// order the quit writes them, each ending in CRLF, with decimals written with a comma.
const std::string kDefaultFile = kSectionBytes +
                                 "\r\narrondir=0\r\nmonnaie=11\r\nUSD=1,15455\r\nGBP=0,70807\r\nJPY=129,289\r\n"
                                 "apropos=0\r\n";

// Panel 1 shows five decimals before the dialog opens, and two once arrondir is ticked: 29,81644
// becomes 29,82 as soon as the close box shuts the dialog, with no further typing. Panel 6 keeps
// the typed 100.
TEST_F(DialogsTest, TickingRoundingAndClosingByTheCloseBoxRoundsAtOnce) {
    WriteSettings("monnaie=5\r\n");
    Start();
    Type("100");
    ASSERT_EQ(PanelText(1), "29,81644");
    bool shown = false;
    // The callback runs while the modal dialog is open, during the click on BmpTransparent4 below,
    // so the checks after that click see the dialog already closed.
    WhenShown(*config, [&] {
        // Visibility is recorded here because, by the time the click returns, the dialog is hidden
        // again.
        shown = config->Widget()->isVisible();
        Click(*config, "arrondir");
        CloseBox(*config);
    });
    Click(*Form1, "BmpTransparent4");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(config->arrondir().Checked());
    EXPECT_FALSE(config->Widget()->isVisible());
    EXPECT_EQ(PanelText(1), "29,82");
    EXPECT_EQ(PanelText(12), "15,24");
    EXPECT_EQ(PanelText(15), "1971,00");
    EXPECT_EQ(PanelText(6), "100");
    EXPECT_TRUE(errors.empty());
}

// BitBtn1 is the OK button. A USD rate typed as "2" reaches panel 13 with five decimals, as
// 2,00000.
TEST_F(DialogsTest, OkButtonClosesAndANewUsdRateApplies) {
    Start();
    Type("1");
    WhenShown(*config, [&] {
        config->USD().SetText("2");
        Click(*config, "BitBtn1");
    });
    Click(*Form1, "BmpTransparent4");
    EXPECT_EQ(PanelText(13), "2,00000");
    EXPECT_TRUE(errors.empty());
}

// A rate field that holds no rate in the user's notation keeps the dialog
// open, by OK or by the close box: a message names the currency, the field
// has the focus with its text selected, and nothing reaches the converter.
// Once it holds a rate, the dialog closes and every field applies.
struct RateCheckRow {
    // Row label, which RowName() turns into the test name suffix.
    const char* name;
    int field;           // kUSD, kGBP or kJPY
    const char* typed;
    // True to close by the window's close box, false to press OK.
    bool byCloseBox;
    const char* message;
};

class RateCheckTest : public AppTest, public testing::WithParamInterface<RateCheckRow> {};

TEST_P(RateCheckTest, DialogStaysOpenOnTheField) {
    const RateCheckRow& row = GetParam();
    WriteSettings("apropos=1\r\n");
    Start();
    Type("1");
    // Snapshot of the file, so the test can show that neither the refusal nor the later close
    // writes anything.
    const std::string before = SettingsBytes();
    // Converter rates at indexes 13 to 15 before the dialog opens. The loop at the end compares
    // rate i with rates[i - 13].
    const core::Float48 rates[] = {Form1->Converter().Rate(13), Form1->Converter().Rate(14),
                                   Form1->Converter().Rate(15)};
    bool stayed = false, focused = false;
    std::string selected;
    WhenShown(*config, [&] {
        // This good USD value is typed before the bad field, so the test also shows that a refusal
        // applies no field at all, not even a valid one.
        config->USD().SetText("2");  // a good rate before the bad one
        config->RateField(row.field).SetText(row.typed);
        if (row.byCloseBox) CloseBox(*config);
        else Click(*config, "BitBtn1");
        // Deferred until the refusal message and the focus handling have run. The test then reads
        // the dialog's state and corrects the bad field ("2" for USD, "3" for the others), so the
        // second OK has to close the dialog.
        Later([&] {
            stayed = config->Widget()->isVisible() && config->Modal();
            QWidget* field = config->RateField(row.field).Widget();
            focused = field->window()->focusWidget() == field;
            // The selected text must equal the whole typed text. For the Empty row, that means an
            // empty selection.
            selected = qobject_cast<QLineEdit*>(field)->selectedText().toStdString();
            // USD still has its old rate even though "2" was typed: nothing reached the converter.
            EXPECT_EQ(Form1->Converter().Rate(13), rates[0]);
            config->RateField(row.field).SetText(row.field == core::kUSD ? "2" : "3");
            Click(*config, "BitBtn1");
        });
    });
    Click(*Form1, "BmpTransparent4");
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focused);
    EXPECT_EQ(selected, row.typed);
    // Exactly one message: the refusal. The corrected OK shows none.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, row.message);
    EXPECT_EQ(dialogs[0].type, mtError);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(config->Widget()->isVisible());
    EXPECT_EQ(PanelText(13), "2,00000");
    // The GBP or JPY field corrected to "3" gets rate 3. Any other field keeps the rate it had
    // before the dialog. In a USD row, both keep their old rates.
    for (int i : {core::kGBP, core::kJPY}) {
        const core::Float48 expected = i == row.field ? core::Float48::Store(3.0L) : rates[i - 13];
        EXPECT_EQ(Form1->Converter().Rate(i), expected) << i;
    }
    EXPECT_EQ(SettingsBytes(), before);  // nothing is written before the close
}

// Each message quotes the same example rate that the default settings file holds for that
// currency.
const char kUsdMessage[] = "Taux USD\xC2\xA0: entrez un nombre sup\xC3\xA9rieur \xC3\xA0 z\xC3\xA9ro, par exemple 1,15455.";
const char kGbpMessage[] = "Taux GBP\xC2\xA0: entrez un nombre sup\xC3\xA9rieur \xC3\xA0 z\xC3\xA9ro, par exemple 0,70807.";
const char kJpyMessage[] = "Taux JPY\xC2\xA0: entrez un nombre sup\xC3\xA9rieur \xC3\xA0 z\xC3\xA9ro, par exemple 129,289.";

// Two rows close by the close box and the rest press OK. 1E-40 and 1E39 parse as numbers but are
// still refused, like the words, the negative, zero, the empty text and the dot separator.
INSTANTIATE_TEST_SUITE_P(
    Fields, RateCheckTest,
    testing::Values(RateCheckRow{"WordForTheDollar", core::kUSD, "abc", false, kUsdMessage},
                    RateCheckRow{"WordForThePoundByTheCloseBox", core::kGBP, "livre", true, kGbpMessage},
                    RateCheckRow{"TrailingLetter", core::kUSD, "1,2x", false, kUsdMessage},
                    RateCheckRow{"Negative", core::kJPY, "-1", false, kJpyMessage},
                    RateCheckRow{"Zero", core::kGBP, "0", false, kGbpMessage},
                    RateCheckRow{"TooSmallForTheRate", core::kGBP, "1E-40", false, kGbpMessage},
                    RateCheckRow{"PastTheRange", core::kJPY, "1E39", true, kJpyMessage},
                    RateCheckRow{"Empty", core::kJPY, "", false, kJpyMessage},
                    // Typed, only the user's notation is a rate.
                    RateCheckRow{"OtherSeparator", core::kUSD, "1.2", false, kUsdMessage}),
    RowName());

// A typed "abc" never reaches the file: refused, then the field put back as
// it was, the quit writes the file as it stood.
TEST_F(DialogsTest, RefusedRateNeverReachesTheFile) {
    // The starting USD text matches the restored field, so the quit leaves USD=1.2 as it was. Keys
    // already in the file keep their place, and the missing ones are appended after them:
    // arrondir, monnaie, GBP, JPY.
    WriteSettings("USD=1.2\r\napropos=1\r\n");  // the other region's notation, shown as "1,2"
    Start();
    WhenShown(*config, [] {
        config->USD().SetText("abc");
        Click(*config, "BitBtn1");
        Later([] {
            config->USD().SetText("1,2");
            Click(*config, "BitBtn1");
        });
    });
    Click(*Form1, "BmpTransparent4");
    // One message, the refusal of "abc"; the second OK shows none.
    EXPECT_EQ(dialogs.size(), 1u);
    // BmpTransparent3 quits. Because apropos=1 is set, no about window opens at exit that would
    // need closing.
    Click(*Form1, "BmpTransparent3");
    EXPECT_EQ(SettingsBytes(), kSectionBytes + "\r\nUSD=1.2\r\napropos=1\r\narrondir=0\r\nmonnaie=11\r\n"
                                             "GBP=0,70807\r\nJPY=129,289\r\n");
}

// Return, keypad Enter and Escape each go to the USD field and then to the dialog itself. None of
// them may close it or set a modal result. Only Return on the focused OK button gives mrOk.
TEST_F(DialogsTest, EnterInUsdAndEscapeLeaveTheDialogOpen) {
    Start();
    bool openAfterKeys = false, closedByEnter = false;
    WhenShown(*config, [&] {
        QWidget* usd = config->USD().Widget();
        usd->setFocus();
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(usd, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(usd, &release);
            QKeyEvent onDialog(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(config->Widget(), &onDialog);
        }
        // Processes the queued events, so any close triggered by the keys has already happened
        // before the check.
        Pump();
        openAfterKeys = config->Widget()->isVisible() && config->ModalResult() == mrNone;
        // Enter on the focused OK button does close it.
        QWidget* ok = Get<TWinControl>(*config, "BitBtn1").Widget();
        ok->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(ok, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(ok, &release);
        closedByEnter = config->ModalResult() == mrOk;
        // Closes the dialog anyway when Return failed, so a failing run does not hang in the modal
        // loop.
        if (!closedByEnter) CloseBox(*config);
    });
    Click(*Form1, "BmpTransparent4");
    EXPECT_TRUE(openAfterKeys);
    EXPECT_TRUE(closedByEnter);
}

// Tab and Shift+Tab run through exactly the six controls and round again;
// nothing else (the window itself, a container) takes a turn.
// Dark dots in a strip just inside a button's left edge, where a focus frame runs.
int FocusFrameDots(QWidget& button) {
    // Renders the button off screen and counts pixels with gray below 96. It scans columns 2 to 5
    // and rows 4 to height minus 5. For a button 25 pixels high, that is 4 columns by 17 rows, so
    // at most 68 dots.
    const QImage image = button.grab().toImage();
    int dots = 0;
    for (int x = 2; x <= 5; ++x) {
        for (int y = 4; y < image.height() - 4; ++y) dots += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    }
    return dots;
}

TEST_F(DialogsTest, TabChainIsTheSixControlsRoundAgain) {
    Start();
    std::vector<std::string> forward, backward;
    int okFocused = -1, okUnfocused = -1;
    WhenShown(*config, [&] {
        const std::vector<std::pair<QWidget*, std::string>> names = {
            {config->monnaie().Widget(), "monnaie"}, {config->arrondir().Widget(), "arrondir"},
            {config->USD().Widget(), "USD"},         {config->GBP().Widget(), "GBP"},
            {config->JPY().Widget(), "JPY"},         {Get<TWinControl>(*config, "BitBtn1").Widget(), "BitBtn1"}};
        // Names the focused widget. A stop outside the six controls comes back as "config window"
        // or a class name, so the failure shows where the focus went.
        auto focused = [&] {
            QWidget* f = QApplication::focusWidget();
            for (const auto& [w, name] : names) {
                if (w == f) return name;
            }
            if (f == config->Widget()) return std::string("config window");
            return std::string(f ? f->metaObject()->className() : "nothing");
        };
        auto tab = [&](Qt::KeyboardModifiers mods) {
            // With Shift held, Qt delivers Backtab rather than Tab, so the test sends that key.
            QKeyEvent press(QEvent::KeyPress, mods ? Qt::Key_Backtab : Qt::Key_Tab, mods);
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        };
        // Waits, up to 100 pumps, for the dialog to become the active window, so the first entry
        // records its real initial focus.
        for (int i = 0; i < 100 && QApplication::activeWindow() != config->Widget(); ++i) Pump();
        forward.push_back(focused());
        // The starting entry plus seven Tabs gives eight entries: the six controls, then monnaie
        // and arrondir again after the wrap.
        for (int i = 0; i < 7; ++i) {
            tab(Qt::NoModifier);
            forward.push_back(focused());
            // The frame is measured once with OK focused, and again after the next Tab has moved
            // the focus on to monnaie.
            if (forward.back() == "BitBtn1") okFocused = FocusFrameDots(*names.back().first);
            if (forward.back() == "monnaie") okUnfocused = FocusFrameDots(*names.back().first);
        }
        // The backward run starts from arrondir, where the forward run stopped. The first
        // Shift+Tab lands on monnaie, and the second wraps round to BitBtn1.
        for (int i = 0; i < 7; ++i) {
            tab(Qt::ShiftModifier);
            backward.push_back(focused());
        }
        CloseBox(*config);
    });
    Click(*Form1, "BmpTransparent4");
    EXPECT_EQ(forward, (std::vector<std::string>{"monnaie", "arrondir", "USD", "GBP", "JPY", "BitBtn1", "monnaie",
                                                 "arrondir"}));
    EXPECT_EQ(backward, (std::vector<std::string>{"monnaie", "BitBtn1", "JPY", "GBP", "USD", "arrondir", "monnaie"}));
    // OK shows a dotted focus frame while it has the focus, and none without.
    EXPECT_GE(okFocused, 5) << okFocused;
    EXPECT_EQ(okUnfocused, 0);
}

// The default currency chosen in the dialog is only stored. The running converter keeps its
// current index, 12, and the money name stays Euro.
TEST_F(DialogsTest, ChosenDefaultCurrencyWaitsForTheNextStart) {
    Start();
    WhenShown(*config, [&] {
        config->monnaie().SetItemIndex(14);  // JPY
        CloseBox(*config);
    });
    Click(*Form1, "BmpTransparent4");
    EXPECT_EQ(Form1->Converter().Current(), 12);
    EXPECT_EQ(Money(), "Euro");
}

TEST_F(DialogsTest, RatesDialogShowsItsStoredTexts) {
    // With '.' as the decimal separator, the captions still show commas, and "6, 55957" keeps its
    // blank. The texts are shown as stored, not formatted from numbers.
    SetSeparator('.');
    WriteSettings("arrondir=1\r\n");
    Start();
    std::vector<std::string> captions;
    bool visible = false;
    Qt::WindowFlags flags;
    WhenShown(*taux, [&] {
        visible = taux->Widget()->isVisible();
        flags = taux->Widget()->windowFlags();
        for (int i = 1; i <= 11; ++i) captions.push_back(Get(*taux, Indexed("m", i)).Caption());
        captions.push_back(Get(*taux, "Label1").Caption());
        // Neither label click closes the dialog; only the close box below does.
        Click(*taux, "m3");  // does nothing
        Click(*taux, "f3");
        CloseBox(*taux);
    });
    Click(*Form1, "BmpAnime14");
    EXPECT_TRUE(visible);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(captions, (std::vector<std::string>{" 1,95583 DEM", " 13,7603 ATS", " 40,3399 BEF", " 166,386 ESP",
                                                  " 5,94573 FIM", " 6, 55957 FRF", " 0,787564 IEP", " 1936,27 ITL",
                                                  " 40,3399 LUF", " 2,20371 NLG", " 200,482 PTE", "1 Euro = "}));
    EXPECT_EQ(taux->Widget()->windowTitle(), "Taux de conversion");
    EXPECT_EQ(taux->ClientWidth(), 176);
    EXPECT_EQ(taux->ClientHeight(), 239);
    EXPECT_TRUE(errors.empty());
}

// The about window appears before the file exists, so savedBefore shows that the settings are
// written only after it closes.
TEST_F(DialogsTest, QuitShowsTheAboutWindowThenRewritesAllSixKeys) {
    Start();
    bool aboutShown = false, savedBefore = true;
    Qt::WindowFlags flags;
    WhenShown(*apropos, [&] {
        aboutShown = apropos->Widget()->isVisible();
        flags = apropos->Widget()->windowFlags();
        savedBefore = fs::exists(configDir / "Tresilva.ini");
        Click(*apropos, "tf2");  // "Cliquez ici"
    });
    Click(*Form1, "BmpTransparent3");
    EXPECT_TRUE(aboutShown);
    // The about window offers none of close, system menu or minimize, so "Cliquez ici" is its only
    // way out.
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(savedBefore);
    EXPECT_EQ(SettingsBytes(), kDefaultFile);
    EXPECT_FALSE(Form1->Widget()->isVisible());
    EXPECT_TRUE(Application.Terminated());
    EXPECT_TRUE(errors.empty());
}

// The invalid "un" is replaced by 11 in place. USD=1.2 and the unknown key stay as they were, and
// the missing keys are appended. apropos=1 comes from ticking "afficher" in the about window.
TEST_F(DialogsTest, CloseBoxOfTheMainWindowAndOfTheAboutWindow) {
    // The window manager's close request on the about window acts like "Cliquez ici".
    WriteSettings("monnaie=un\r\nUSD=1.2\r\nother=kept\r\n");
    Start();
    errors.clear();
    bool aboutShown = false;
    WhenShown(*apropos, [&] {
        aboutShown = apropos->Widget()->isVisible();
        Click(*apropos, "afficher");
        CloseBox(*apropos);
    });
    CloseBox(*Form1);
    EXPECT_TRUE(aboutShown);
    EXPECT_EQ(SettingsBytes(), kSectionBytes +
                                   "\r\nmonnaie=11\r\nUSD=1.2\r\nother=kept\r\narrondir=0\r\nGBP=0,70807\r\n"
                                   "JPY=129,289\r\napropos=1\r\n");
    EXPECT_TRUE(Application.Terminated());
}

// Where no window manager takes Alt+F4, it reaches the window: the rates
// dialog closes, the about window closes as by "Cliquez ici", the main window
// closes through FormClose (the about window, then the settings).
TEST_F(DialogsTest, AltF4ClosesTheWindowItReaches) {
    Start();
    bool stayedOpen = false;
    // Sends Alt+F4 straight to the form's widget, standing in for the window manager.
    auto altF4 = [&](TForm& form) {
        SendKey(form.Widget(), QEvent::KeyPress, Qt::Key_F4, {}, false, 0, Qt::AltModifier);
        // A dialog left open would hold the test: note it and close it.
        if (form.Modal()) {
            // The captured Epoch() must still match when the timer fires, so a timer left over
            // from an earlier step does nothing.
            QTimer::singleShot(0, form.Widget(), [&, epoch = Epoch()] {
                if (epoch == Epoch() && form.Modal() && form.ModalResult() == mrNone) {
                    stayedOpen = true;
                    form.SetModalResult(mrAbort);
                }
            });
        }
    };
    bool ratesShown = false;
    WhenShown(*taux, [&] {
        ratesShown = true;
        altF4(*taux);
    });
    Click(*Form1, "BmpAnime14");
    EXPECT_TRUE(ratesShown);
    EXPECT_FALSE(taux->Widget()->isVisible());

    // The about window opened from the menu and closed by Alt+F4 gives mrCancel.
    int aboutResult = mrNone;
    WhenShown(*apropos, [&] { altF4(*apropos); });
    WhenMenu("&A propos");
    Click(*Form1, "BmpTransparent5");
    Pump();
    aboutResult = apropos->ModalResult();
    EXPECT_EQ(aboutResult, mrCancel);
    EXPECT_FALSE(apropos->Widget()->isVisible());

    bool aboutAtExit = false;
    WhenShown(*apropos, [&] {
        aboutAtExit = true;
        altF4(*apropos);
    });
    // Alt+F4 on the main window runs the whole close: the about window first, then the default
    // file written.
    altF4(*Form1);
    EXPECT_TRUE(aboutAtExit);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(SettingsBytes(), kDefaultFile);
    EXPECT_TRUE(Application.Terminated());
    EXPECT_TRUE(errors.empty());
}

// With apropos=1, the quit shows no about window, but the menu entry still does. The counter stays
// at 1 and the file keeps apropos=1.
TEST_F(DialogsTest, WithAfficherTickedNoAboutWindowAtExitButTheMenuStillShowsIt) {
    WriteSettings("apropos=1\r\n");
    Start();
    int aboutShown = 0;
    // Counts only showings where the window is actually visible, then closes it by "Cliquez ici".
    auto closeAbout = [&] {
        if (apropos->Widget() && apropos->Widget()->isVisible()) {
            ++aboutShown;
            Click(*apropos, "tf2");
        }
    };
    WhenMenu("&A propos");
    WhenShown(*apropos, closeAbout);
    Click(*Form1, "BmpTransparent5");
    Pump();
    EXPECT_EQ(aboutShown, 1);
    WhenShown(*apropos, closeAbout, 40);
    Click(*Form1, "BmpTransparent3");
    Pump();
    EXPECT_EQ(aboutShown, 1);
    EXPECT_NE(SettingsBytes().find("apropos=1\r\n"), std::string::npos);
}

// The first failed close keeps the window open after its message; the rows of
// SettingsFileTest follow the closes after it.
TEST_F(DialogsTest, UnwritableSettingsFolderKeepsTheWindowOpen) {
    WriteSettings("apropos=1\r\n");
    Start();
    // Read and execute only, so Tresilva.ini cannot be created in the folder and the quit's write
    // fails.
    fs::permissions(configDir, fs::perms::owner_read | fs::perms::owner_exec);
    Click(*Form1, "BmpTransparent3");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Tresilva 99|Ne peut écrire dans Tresilva.ini.");
    EXPECT_TRUE(Form1->Widget()->isVisible());
    // The close did not complete: the window still takes keys.
    Type("7");
    EXPECT_EQ(Display(), "7");
    // The file still holds exactly what the test wrote before starting.
    EXPECT_EQ(SettingsBytes(), kSectionBytes + "\r\napropos=1\r\n");
}

struct WebCase {
    const char* via;  // a menu item caption, or an element of the about window
    // The reply the fixture gives to the confirmation message.
    TModalResult answer;
};

// Lets gtest print a case as its route plus OK or Annuler.
void PrintTo(const WebCase& c, std::ostream* os) { *os << c.via << (c.answer == mrOk ? " OK" : " Annuler"); }

class WebPageTest : public AppTest, public testing::WithParamInterface<WebCase> {};

TEST_P(WebPageTest, ConfirmationThenTheAddress) {
    Start();
    answer = GetParam().answer;
    const std::string via = GetParam().via;
    // Menu captions begin with '&' and go through the help menu. Anything else is an element name,
    // clicked inside the about window shown at quit.
    if (via[0] == '&') {
        WhenMenu(QString::fromStdString(via));
        Click(*Form1, "BmpTransparent5");
    } else {
        WhenShown(*apropos, [&] {
            Click(*apropos, via);
            Click(*apropos, "tf2");
        });
        Click(*Form1, "BmpTransparent3");
        Pump();
    }
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].text, "Exécution du navigateur pour visiter notre site web.");
    EXPECT_EQ(dialogs[0].type, mtConfirmation);
    EXPECT_EQ(dialogs[0].buttons, MsgDlgButtons({mbOK, mbCancel}));
    // Only OK opens the address. Neither answer starts a program.
    if (answer == mrOk) {
        EXPECT_EQ(launcher.urls, std::vector<std::string>{"http://www.tresilva.example/telechargement.html"});
    } else {
        EXPECT_TRUE(launcher.urls.empty());
    }
    EXPECT_TRUE(launcher.programs.empty());
}

// Menu rows are named Menu_OK and Menu_Annuler; the others use the element name, for example
// MagicLabel1_Annuler.
INSTANTIATE_TEST_SUITE_P(Answers, WebPageTest,
                         testing::Values(WebCase{"&Site web (téléchargement)", mrCancel},
                                         WebCase{"&Site web (téléchargement)", mrOk},
                                         WebCase{"BmpAnime2", mrOk}, WebCase{"MagicLabel1", mrCancel},
                                         WebCase{"MagicLabel1", mrOk}),
                         [](const auto& info) {
                             const WebCase& c = info.param;
                             return std::string(c.via[0] == '&' ? "Menu" : c.via) +
                                    (c.answer == mrOk ? "_OK" : "_Annuler");
                         });

TEST_F(DialogsTest, CatalogueFromAStartDirectoryWithABlank) {
    // The blank, the semicolon and $HOME must pass through as plain path text; the expected
    // program path is the directory joined as it stands.
    const fs::path dir = root / "dossier avec blanc; et $HOME";
    fs::create_directories(dir);
    Start(dir);
    WhenMenu("&Autres logiciels");
    Click(*Form1, "BmpTransparent5");
    // The floppy disk and its words start the same program.
    WhenShown(*apropos, [&] {
        Click(*apropos, "BmpAnime17");
        Click(*apropos, "MagicLabel3");
        Click(*apropos, "tf2");
    });
    Click(*Form1, "BmpTransparent3");
    const std::string program = dir.string() + "/marvessa.exe";
    // Three launches: one from the menu, then one each from the floppy disk and its words in the
    // about window.
    EXPECT_EQ(launcher.programs, (std::vector<std::string>{program, program, program}));
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(DialogsTest, CatalogueFromADirectoryTooDeepIsNotStarted) {
    fs::path dir = root;
    while (dir.string().size() < 250) dir /= "profond";
    fs::create_directories(dir);
    Start(dir);
    WhenMenu("&Autres logiciels");
    Click(*Form1, "BmpTransparent5");
    EXPECT_TRUE(launcher.programs.empty());
}

TEST_F(DialogsTest, HelpMenuOpensUnderTheQuestionMarkKey) {
    Start();
    // Where the pointer is does not matter (Wayland does not tell it).
    QCursor::setPos(QPoint(700, 500));
    QPoint menuAt;
    QStringList items;
    // Runs once the popup is open. It reads the popup's items and position, then closes it so the
    // click can return.
    Later([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) {
            menuAt = menu->pos();
            for (QAction* a : menu->actions()) items << (a->isSeparator() ? "-" : a->text());
            menu->close();
        }
    });
    Click(*Form1, "BmpTransparent5");
    EXPECT_EQ(items, (QStringList{"&Documentation", "&A propos", "-", "&Site web (téléchargement)",
                                  "&Autres logiciels"}));
    TControl& key = Get(*Form1, "BmpTransparent5");
    // The key must be a direct child of the form, so that its Left and Top are client coordinates
    // and the sum below is valid.
    ASSERT_EQ(key.Parent(), Form1);
    const TRect client = Form1->ClientBounds();
    // The expected menu point is the key's bottom-left corner: the client origin plus the key's
    // left, and its top plus its height, mapped to screen coordinates.
    EXPECT_EQ(menuAt, Form1->Widget()->mapToGlobal(QPoint(client.Left + key.Left(), client.Top + key.Top() + key.Height())));
    EXPECT_TRUE(launcher.urls.empty() && launcher.programs.empty() && help.shown.empty() && dialogs.empty());
}

TEST_F(DialogsTest, DocumentationOpensTheHelpAtItsFirstTopic) {
    Start();
    WhenMenu("&Documentation");
    Click(*Form1, "BmpTransparent5");
    ASSERT_EQ(help.shown.size(), 1u);
    // The help file is looked up in the start directory and opened at context 1.
    EXPECT_EQ(help.shown[0].first, startDir.string() + "/DOCFR.HLP");
    EXPECT_EQ(help.shown[0].second, 1);
}

TEST_F(DialogsTest, MissingHelpDocumentGivesTheEnginesMessage) {
    Start();
    SetHelpEngine(nullptr);
    std::vector<std::string> messages;
    SetHelpMessageHook([&](const std::string& m) { messages.push_back(m); });
    WhenMenu("&Documentation");
    Click(*Form1, "BmpTransparent5");
    // The only message names the full path that was looked for.
    EXPECT_EQ(messages, std::vector<std::string>{"Fichier d'aide introuvable : " + startDir.string() + "/DOCFR.HLP"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(DialogsTest, ShippedHelpDocumentStartsAtContextOne) {
    Start(fs::path(TRESILVA_SOURCE_DIR) / "assets/help");
    SetHelpEngine(nullptr);
    std::vector<std::string> messages;
    SetHelpMessageHook([&](const std::string& m) { messages.push_back(m); });
    WhenMenu("&Documentation");
    Click(*Form1, "BmpTransparent5");
    EXPECT_TRUE(messages.empty());
    QWidget* window = nullptr;
    // The help window is found among the top-level widgets by its object name; if several share
    // the name, the last one is kept.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == kHelpWindowObjectName) window = w;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Aide");
    window->close();
    // The topics the help must cover, the first being its start.
    std::ifstream in(fs::path(TRESILVA_SOURCE_DIR) / "assets/help/DOCFR.HLP");
    std::ostringstream s;
    s << in.rdbuf();
    const std::string doc = s.str();
    const auto first = doc.find("id=\"context-");
    ASSERT_NE(first, std::string::npos);
    // 14 is the length of id="context-1", so the first context id must be exactly context 1, not
    // 10 or higher.
    EXPECT_EQ(doc.compare(first, 14, "id=\"context-1\""), 0);
    // Each word must occur somewhere in the shipped document.
    for (const char* word : {"somme", "monnaie", "rrondi", "taux", "officiel"}) {
        EXPECT_NE(doc.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace tresilva::test

namespace tresilva::test {
namespace {

TEST_F(DialogsTest, SessionEndQuitsWithoutTheCloseSequence) {
    Start();
    int aboutShown = 0;
    WhenShown(*apropos, [&] {
        ++aboutShown;
        Click(*apropos, "tf2");
    }, 40);
    // What the session manager sends at log-off.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    Pump();
    EXPECT_TRUE(Application.Terminated());
    EXPECT_EQ(aboutShown, 0);
    EXPECT_FALSE(fs::exists(configDir / "Tresilva.ini"));
}

}  // namespace
}  // namespace tresilva::test

namespace tresilva::test {
namespace {

TEST_F(DialogsTest, AboutCheckBoxStandsOnTheWindowsWhite) {
    Start();
    QImage shot;
    WhenShown(*apropos, [&] {
        shot = Get<TWinControl>(*apropos, "afficher").Widget()->grab().toImage();
        Click(*apropos, "tf2");
    });
    Click(*Form1, "BmpTransparent3");
    // The checkbox grab must be 165 by 17 pixels, and its four corner pixels must be pure white.
    ASSERT_EQ(shot.size(), QSize(165, 17));
    for (QPoint p : {QPoint(0, 0), QPoint(0, 16), QPoint(164, 0), QPoint(164, 16)}) {
        EXPECT_EQ(shot.pixelColor(p), QColor(255, 255, 255)) << p.x() << "," << p.y();
    }
}

}  // namespace
}  // namespace tresilva::test
