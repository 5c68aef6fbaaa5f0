// The windows by keyboard alone, as a screen-reader user meets them: Tab's
// reading order in the main window, Space and Enter on its elements, the
// arrows carrying the focus, the about window's "Cliquez ici" and Escape, the
// dialogs' names, and the fixed size of the windows without a maximize box.
#include <QAccessible>

#include "app/RatesForm.h"
#include "tests/TestRows.h"
#include "tests/app/AppFixture.h"

namespace tresilva::test {
namespace {

using FocusOrderTest = AppTest;

// A key as the keyboard sends it, to whatever widget has the system's focus.
void Key(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The press goes to the widget that has the application's focus, or to the main window when no
    // widget has it, so a key still lands somewhere before any focus is set.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Form1->Widget();
    AppTest::SendKey(target, QEvent::KeyPress, key, text, false, 0, mods);
    // The target is looked up again after the press because the press can move the focus, as Tab
    // does, and the release must reach the widget that holds the focus then.
    target = QApplication::focusWidget() ? QApplication::focusWidget() : Form1->Widget();
    AppTest::SendKey(target, QEvent::KeyRelease, key, text, false, 0, mods);
    AppTest::Pump();
}

// The same, to the widget that has the focus in `form`'s window (active or not yet).
void KeyIn(TForm& form, int key, const QString& text = {}) {
    // The target is asked for afresh for each event, from the form's own widget rather than from
    // the application, so keys reach a dialog's focused control even while the application's focus
    // is elsewhere.
    auto target = [&form] {
        QWidget* w = form.Widget();
        return w->focusWidget() ? w->focusWidget() : w;
    };
    AppTest::SendKey(target(), QEvent::KeyPress, key, text);
    AppTest::SendKey(target(), QEvent::KeyRelease, key, text);
    AppTest::Pump();
}

std::string FocusedName(const TForm& form) {
    // "none" stands for no focused control, so a failed expectation prints a name instead of
    // dereferencing null.
    return form.FocusedControl() ? form.FocusedControl()->Accessible().name : "none";
}

TEST_F(FocusOrderTest, TabWalksTheMainWindowInReadingOrder) {
    Start();
    EXPECT_EQ(FocusedName(*Form1), "Montant");
    // Thirty-two steps: the 15 currency panels, the ten digits, the separator and Effacer, the
    // four buttons, and back to "Montant". The last entry shows that the cycle closes where it
    // began.
    const std::vector<std::string> expected = {
        "Allemagne (DEM)", "Finlande (FIM)", "Luxembourg (LUF)", "Autriche (ATS)", "France (FRF)",
        "Pays-Bas (NLG)", "Belgique (BEF)", "Irlande (IEP)", "Portugal (PTE)", "Espagne (ESP)",
        "Italie (ITL)", "Europe (EUR)", "Etats-Unis (USD)", "GB (GBP)", "Japon (JPY)",
        "7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "S\xC3\xA9parateur d\xC3\xA9" "cimal", "Effacer",
        "Param\xC3\xA8tres", "Aide", "Quitter", "Taux de conversion", "Montant"};
    std::vector<std::string> walked;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Key(Qt::Key_Tab);
        walked.push_back(FocusedName(*Form1));
    }
    EXPECT_EQ(walked, expected);
    // Shift+Tab from "Montant" steps back one place to the last button. The display still showing
    // "0" shows that walking over the keys typed nothing.
    Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(*Form1), "Taux de conversion");
    EXPECT_EQ(Display(), "0");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FocusOrderTest, SpaceAndEnterActAsClicksAndTypingWorksWhereverTheFocusIs) {
    Start();  // EUR current
    Key(Qt::Key_Return, "\r");  // on the display: nothing
    EXPECT_EQ(Display(), "0");
    // From "Montant" the first Tab reaches Allemagne and the fifteenth reaches Japon, so the
    // sixteenth lands on the key 7.
    for (int i = 0; i < 16; ++i) Key(Qt::Key_Tab);  // past the fifteen panels to the key 7
    ASSERT_EQ(FocusedName(*Form1), "7");
    // Space and Return each click the focused 7, which makes "77". The typed 5 still goes to the
    // amount, which gives "775".
    Key(Qt::Key_Space, " ");
    Key(Qt::Key_Return, "\r");
    Type("5");  // a typed digit while a key has the focus
    EXPECT_EQ(Display(), "775");
    Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);  // Japon (JPY)
    // Space on a panel selects its currency, which the converter then reports as current and
    // paints red.
    Key(Qt::Key_Space, " ");
    EXPECT_EQ(Form1->Converter().Current(), core::kJPY);
    EXPECT_EQ(Panel(core::kJPY).Color(), clRed);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FocusOrderTest, TheHammerByKeyboardOpensTheConfigurationDialog) {
    Start();
    // Twenty-eight Tabs: 15 panels, 10 digits, the separator and Effacer, then the button checked
    // just below.
    for (int i = 0; i < 28; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(*Form1), "Param\xC3\xA8tres");
    bool shown = false;
    // The handler is set before the Return because that key opens the dialog. The handler closes
    // the dialog itself so the key's handling can finish and the test can go on.
    WhenShown(*config, [&] {
        shown = true;
        CloseBox(*config);
    });
    Key(Qt::Key_Return, "\r");
    EXPECT_TRUE(shown);
}

TEST_F(FocusOrderTest, AnArrowCarriesTheFocusToTheNewlySelectedPanel) {
    WriteSettings("monnaie=0\r\n");  // DEM, top left
    Start();
    Type("100");
    // Down from DEM, top left, moves the selection one row down to ATS, and the focus goes with
    // it. Right then moves to FRF, which is currency 6.
    Key(Qt::Key_Down);
    EXPECT_EQ(FocusedName(*Form1), "Autriche (ATS)");
    Key(Qt::Key_Right);
    EXPECT_EQ(FocusedName(*Form1), "France (FRF)");
    EXPECT_EQ(Form1->Converter().Current(), 6);
    Key(Qt::Key_Tab);  // Tab goes on from there
    EXPECT_EQ(FocusedName(*Form1), "Pays-Bas (NLG)");
    // The amount typed before the arrows is still shown after the selection moved twice.
    EXPECT_EQ(Display(), "100");
}

TEST_F(FocusOrderTest, TheAboutWindowIsLeftByKeyboard) {
    Start();
    struct Step {
        const char* name;
        std::function<void()> keys;
    };
    std::vector<std::string> seen;
    // Each step leaves the about window a different way: Escape on the check box, or Return, Space
    // or Escape on "Cliquez ici".
    const std::vector<Step> steps = {
        {"escape_on_the_check_box", [] { KeyIn(*apropos, Qt::Key_Escape); }},
        {"enter_on_cliquez_ici", [] { KeyIn(*apropos, Qt::Key_Tab); KeyIn(*apropos, Qt::Key_Return, "\r"); }},
        {"space_on_cliquez_ici", [] { KeyIn(*apropos, Qt::Key_Tab); KeyIn(*apropos, Qt::Key_Space, " "); }},
        {"escape_on_cliquez_ici", [] { KeyIn(*apropos, Qt::Key_Tab); KeyIn(*apropos, Qt::Key_Escape); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::string focusedFirst, focusedAfterTab;
        bool checked = true;
        // This runs while the window is shown. It records where the focus starts, checks that
        // Space ticks the box and that a second Space unticks it, and then applies the step's
        // keys.
        WhenShown(*apropos, [&] {
            focusedFirst = FocusedName(*apropos);
            KeyIn(*apropos, Qt::Key_Space, " ");  // the check box toggles as always
            checked = apropos->afficher().Checked();
            KeyIn(*apropos, Qt::Key_Space, " ");
            step.keys();
            if (apropos->Visible()) CloseBox(*apropos);  // never left hanging
        });
        // The about window is opened as the main window opens it. Every step must leave it closed
        // with the box unticked.
        Form1->Modifier_ADClick(nullptr);
        EXPECT_FALSE(apropos->Visible());
        EXPECT_EQ(focusedFirst, "Ne plus afficher cette fen\xC3\xAAtre.");
        EXPECT_TRUE(checked);
        EXPECT_FALSE(apropos->afficher().Checked());
    }
    // Tab reaches "Cliquez ici", which shows its frame.
    QWidget* frame = nullptr;
    std::string focused;
    WhenShown(*apropos, [&] {
        KeyIn(*apropos, Qt::Key_Tab);
        focused = FocusedName(*apropos);
        // The frame is read while "Cliquez ici" holds the focus, before Escape closes the window.
        frame = apropos->FocusFrameWidget();
        KeyIn(*apropos, Qt::Key_Escape);
    });
    Form1->Modifier_ADClick(nullptr);
    EXPECT_EQ(focused, "Cliquez ici");
    EXPECT_NE(frame, nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(FocusOrderTest, TheQuitKeyThenEscapeSavesAsCliquezIciDoes) {
    Start();
    // The handler answers the about window with Escape when Ctrl+Q shows it. Afterwards the main
    // window is hidden and the saved settings hold "apropos=0".
    WhenShown(*apropos, [] { KeyIn(*apropos, Qt::Key_Escape); });
    Key(Qt::Key_Q, {}, Qt::ControlModifier);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_NE(SettingsBytes().find("apropos=0"), std::string::npos);
}

// One parameter: name labels the generated test, caption is a rate row as drawn, and heard is the
// single line it must read as.
struct RowReading {
    const char* name;
    const char* caption;
    const char* heard;
};
using tresilva::test::PrintTo;

class RateRowReadingTest : public testing::TestWithParam<RowReading> {};

TEST_P(RateRowReadingTest, ARowIsReadAsOneLine) {
    // The three rows below show leading and trailing blanks and a blank after the comma all
    // dropped, and "1 euro = " put in front.
    EXPECT_EQ(RateRowReading(GetParam().caption), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Rows, RateRowReadingTest,
                         testing::Values(RowReading{"plain", " 1,95583 DEM", "1 euro = 1,95583 DEM"},
                                         RowReading{"blank_after_the_comma", " 6, 55957 FRF", "1 euro = 6,55957 FRF"},
                                         RowReading{"no_comma", " 40 BEF ", "1 euro = 40 BEF"}),
                         RowName{});

// The first object named `name` of `role` under `root`, depth first.
QAccessibleInterface* Find(QAccessibleInterface* root, const QString& name, QAccessible::Role role) {
    // Depth first: each child is checked itself before its subtree is searched, so the earliest
    // match in that order wins. Null children are skipped.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) continue;
        if (child->text(QAccessible::Name) == name && child->role() == role) return child;
        if (QAccessibleInterface* found = Find(child, name, role)) return found;
    }
    // Returns nullptr when nothing under root matches both the name and the role.
    return nullptr;
}

TEST_F(FocusOrderTest, DialogsNameTheirFieldsAndRows) {
    Start();
    std::vector<std::string> found;
    WhenShown(*config, [&] {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(config->Widget());
        // Each entry is added only when its object is found, so a failing comparison shows which
        // name or role is missing.
        if (QAccessibleInterface* list = Find(dialog, QString::fromUtf8("Monnaie par d\xC3\xA9" "faut"), QAccessible::ComboBox)) {
            found.push_back("list:" + list->text(QAccessible::Value).toStdString());
        }
        if (QAccessibleInterface* usd = Find(dialog, "Taux USD", QAccessible::EditableText)) {
            found.push_back("usd:" + usd->text(QAccessible::Description).toStdString());
        }
        if (Find(dialog, QString::fromUtf8("Arrondir deux chiffres apr\xC3\xA8s la virgule"), QAccessible::CheckBox)) {
            found.push_back("box");
        }
        CloseBox(*config);
    });
    // Clicking BmpTransparent4 opens the configuration dialog, and the handler above closes it.
    Click(*Form1, "BmpTransparent4");
    EXPECT_EQ(found, (std::vector<std::string>{"list:EUR", "usd:US Dollar", "box"}));
    std::vector<std::string> rows;
    WhenShown(*taux, [&] {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(taux->Widget());
        // Three rows of the rate window, looked up as whole lines in the form RateRowReading
        // produces.
        for (const char* row : {"1 euro = 1,95583 DEM", "1 euro = 6,55957 FRF", "1 euro = 200,482 PTE"}) {
            if (Find(dialog, row, QAccessible::StaticText)) rows.push_back(row);
        }
        CloseBox(*taux);
    });
    Form1->BmpAnime14Click(nullptr);
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(FocusOrderTest, OnlyTheMainWindowCanBeResized) {
    Start();
    // Only the main window has a minimum size that differs from its maximum size.
    EXPECT_NE(Form1->Widget()->minimumSize(), Form1->Widget()->maximumSize());
    for (TForm* dialog : {static_cast<TForm*>(config), static_cast<TForm*>(taux), static_cast<TForm*>(apropos)}) {
        SCOPED_TRACE(dialog->Name());
        dialog->Show();  // its widget made, as at a modal showing
        // Equal minimum and maximum sizes mean the window cannot be resized, and that size must
        // also be its client area.
        EXPECT_EQ(dialog->Widget()->minimumSize(), dialog->Widget()->maximumSize());
        EXPECT_EQ(dialog->Widget()->maximumSize(), QSize(dialog->ClientWidth(), dialog->ClientHeight()));
        dialog->Hide();
    }
}

}  // namespace
}  // namespace tresilva::test
