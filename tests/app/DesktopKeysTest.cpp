// The desktop keys of the main window and what a screen reader finds there:
// the arrow keys through the grid of currencies, F1, Ctrl+Q, Shift+F10 and
// Menu, copy and paste, the keys with a modifier they do not expect, and the
// accessible objects of the windows.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>

#include "tests/TestRows.h"
#include "tests/app/AppFixture.h"

namespace tresilva::test {
namespace {

using DesktopKeysTest = AppTest;

// A full press and release with no text, sent straight to the main window.
void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    AppTest::SendKey(Form1->Widget(), QEvent::KeyPress, key, QString(), false, 0, mods);
    AppTest::SendKey(Form1->Widget(), QEvent::KeyRelease, key, QString(), false, 0, mods);
}

TEST_F(DesktopKeysTest, ArrowsMoveThroughTheGridAsClicksAndStopAtItsEdges) {
    // The stored index is zero-based while Current is one-based: monnaie=0 starts on currency 1.
    WriteSettings("monnaie=0\r\n");  // DEM, top left
    Start();
    Type("100");
    struct Row {
        int key;
        int current;
    };
    // Left and up at the top-left corner, right to the last column and beyond,
    // down to the bottom row and beyond, then left along it.
    const Row rows[] = {{Qt::Key_Left, 1},  {Qt::Key_Up, 1},    {Qt::Key_Right, 5},  {Qt::Key_Right, 9},
                        {Qt::Key_Right, 9}, {Qt::Key_Down, 10}, {Qt::Key_Down, 11},  {Qt::Key_Down, 12},
                        {Qt::Key_Down, 15}, {Qt::Key_Down, 15}, {Qt::Key_Left, 14},  {Qt::Key_Up, 8}};
    // Starts at the currency the settings select, so the first rows, which press into the corner,
    // compare against it.
    int previous = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.current);
        Press(r.key);
        const int i = r.current;
        // Each key must leave the selection exactly as a click on that currency would.
        EXPECT_EQ(Form1->Converter().Current(), i);
        // As a click on the currency: marked, named under the display, converted from.
        EXPECT_EQ(Panel(i).Color(), clRed);
        EXPECT_TRUE(Label(i).Font().Style() & TFontStyles(fsBold));
        EXPECT_EQ(Money(), core::CurrencyAt(i).name);
        EXPECT_EQ(PanelText(i), "100");
        // The panel that was left returns to navy and shows a converted value, not the amount
        // typed.
        if (previous != i) {
            EXPECT_EQ(Panel(previous).Color(), clNavy);
            EXPECT_NE(PanelText(previous), "100");
        }
        // Arrow keys add nothing to the typed amount.
        EXPECT_EQ(Display(), "100");  // no character typed
        previous = i;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(DesktopKeysTest, AnArrowAtAnEdgeDoesNotClickTheCurrentCurrencyAgain) {
    // Every click converts; an amount too large for any panel reports an
    // error each time, so a conversion nobody asked for shows. (A key's
    // release converts too, whatever the key: only the press is watched.)
    WriteSettings("monnaie=0\r\n");  // DEM, top left
    Start();
    // A 1 followed by 40 zeros fits no panel, so each conversion adds an error; that makes any
    // extra conversion visible.
    Type("1" + std::string(40, '0'));
    ASSERT_FALSE(errors.empty());
    struct Row {
        int current;
        int key;
    };
    // The two corners, toward both of their edges (JPY: bottom right).
    for (const Row& r : {Row{1, Qt::Key_Left}, Row{1, Qt::Key_Up}, Row{15, Qt::Key_Right}, Row{15, Qt::Key_Down}}) {
        SCOPED_TRACE(r.key);
        // Clicking the label makes the corner current when it is not already.
        if (Form1->Converter().Current() != r.current) Click(Label(r.current));
        errors.clear();
        // Only the press is sent before the checks, since a release converts whatever the key.
        SendKey(Form1->Widget(), QEvent::KeyPress, r.key, QString());
        EXPECT_EQ(Form1->Converter().Current(), r.current);
        // gtest evaluates errors[0] only when the expectation fails, that is, only when errors is
        // not empty.
        EXPECT_TRUE(errors.empty()) << errors[0];
        // The release may add errors; the next round clears them before pressing.
        SendKey(Form1->Widget(), QEvent::KeyRelease, r.key, QString());
    }
    // A move away from the edge converts, and so fails.
    errors.clear();
    SendKey(Form1->Widget(), QEvent::KeyPress, Qt::Key_Left, QString());
    EXPECT_EQ(Form1->Converter().Current(), 14);
    EXPECT_FALSE(errors.empty());
}

// A key with a modifier its action does not expect does nothing: it neither
// moves the selection nor pastes.
struct IgnoredKey {
    // One key combination with modifiers that its action must ignore.
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
};

using test::PrintTo;

class IgnoredKeyTest : public AppTest, public testing::WithParamInterface<IgnoredKey> {};

TEST_P(IgnoredKeyTest, LeavesSelectionDisplayAndPanelsAlone) {
    // Index 5 makes currency 6 current.
    WriteSettings("monnaie=5\r\n");  // FRF, with a neighbour on every side
    Start();
    Type("105");
    // Puts an amount on the clipboard, so an unexpected paste would change the display to 12.
    QGuiApplication::clipboard()->setText("12");
    Press(GetParam().key, GetParam().mods);
    // Pump runs pending events, so a deferred action would show up here.
    Pump();
    EXPECT_EQ(Form1->Converter().Current(), 6);
    EXPECT_EQ(Panel(6).Color(), clRed);
    EXPECT_EQ(Money(), "Franc fran\xC3\xA7" "ais");
    EXPECT_EQ(Display(), "105");
    // Panel 1 still holds the conversion of 105, so nothing converted again.
    EXPECT_EQ(PanelText(1), "31,30726");
    EXPECT_TRUE(errors.empty() && dialogs.empty() && help.shown.empty());
}

// Rows: Insert alone, Ctrl+Insert and Alt+Shift+Insert do not paste, and neither do Ctrl+Shift+V
// or Alt+Ctrl+V, while Shift+Insert and Ctrl+V do in the clipboard test. Arrows with Alt, Shift or
// Ctrl do not move, and Alt+F1 opens no help.
INSTANTIATE_TEST_SUITE_P(
    Keys, IgnoredKeyTest,
    testing::Values(IgnoredKey{"PlainInsert", Qt::Key_Insert, Qt::NoModifier},
                    IgnoredKey{"CtrlInsert", Qt::Key_Insert, Qt::ControlModifier},
                    IgnoredKey{"AltShiftInsert", Qt::Key_Insert, Qt::AltModifier | Qt::ShiftModifier},
                    IgnoredKey{"CtrlShiftV", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier},
                    IgnoredKey{"AltCtrlV", Qt::Key_V, Qt::AltModifier | Qt::ControlModifier},
                    IgnoredKey{"AltLeft", Qt::Key_Left, Qt::AltModifier},
                    IgnoredKey{"AltRight", Qt::Key_Right, Qt::AltModifier},
                    IgnoredKey{"AltUp", Qt::Key_Up, Qt::AltModifier},
                    IgnoredKey{"AltDown", Qt::Key_Down, Qt::AltModifier},
                    IgnoredKey{"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier},
                    IgnoredKey{"CtrlDown", Qt::Key_Down, Qt::ControlModifier},
                    IgnoredKey{"AltF1", Qt::Key_F1, Qt::AltModifier}),
    RowName());

// F1 shows DOCFR.HLP from the start folder with 1 as its second value, and types nothing.
TEST_F(DesktopKeysTest, F1OpensTheHelpAsDocumentationDoes) {
    Start();
    Type("7");
    Press(Qt::Key_F1);
    ASSERT_EQ(help.shown.size(), 1u);
    EXPECT_EQ(help.shown[0].first, startDir.string() + "/DOCFR.HLP");
    EXPECT_EQ(help.shown[0].second, 1);
    EXPECT_EQ(Display(), "7");
}

TEST_F(DesktopKeysTest, CtrlQClosesThroughTheCloseSequence) {
    Start();
    bool aboutShown = false;
    // When the about window appears during the close, clicking tf2 dismisses it so the close can
    // go on.
    WhenShown(*apropos, [&] {
        aboutShown = true;
        Click(*apropos, "tf2");
    });
    Press(Qt::Key_Q);  // a plain q is no quit
    EXPECT_FALSE(aboutShown || Application.Terminated());
    // Only the press is sent, carrying the Control modifier and the text "\x11".
    SendKey(Form1->Widget(), QEvent::KeyPress, Qt::Key_Q, "\x11", false, 0, Qt::ControlModifier);
    // Closing must run the same sequence as the window's close: the about window, the settings
    // file, then termination.
    EXPECT_TRUE(aboutShown);                               // FormClose ran
    EXPECT_TRUE(fs::exists(configDir / "Tresilva.ini"));  // and saved
    EXPECT_TRUE(Application.Terminated());
}

TEST_F(DesktopKeysTest, ShiftF10AndMenuKeyOpenTheHelpMenu) {
    Start();
    struct Row {
        int key;
        Qt::KeyboardModifiers mods;
    };
    for (const Row& r : {Row{Qt::Key_F10, Qt::ShiftModifier}, Row{Qt::Key_Menu, Qt::NoModifier}}) {
        QStringList items;
        // The menu blocks while it is open, so Later inspects it from within: it collects item
        // texts ("-" for a separator), then closes the menu so the key press returns.
        Later([&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) items << (a->isSeparator() ? "-" : a->text());
                menu->close();
            }
        });
        SendKey(Form1->Widget(), QEvent::KeyPress, r.key, QString(), false, 0, r.mods);
        EXPECT_EQ(items, (QStringList{"&Documentation", "&A propos", "-", "&Site web (t\u00e9l\u00e9chargement)",
                                      "&Autres logiciels"}));
        SendKey(Form1->Widget(), QEvent::KeyRelease, r.key, QString(), false, 0, r.mods);
    }
    // F10 alone opens nothing.
    bool opened = false;
    // Any popup at all counts, so F10 alone must open nothing.
    Later([&] {
        if (auto* menu = QApplication::activePopupWidget()) {
            opened = true;
            menu->close();
        }
    });
    Press(Qt::Key_F10);
    Pump();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(help.shown.empty() && dialogs.empty() && errors.empty());
}

TEST_F(DesktopKeysTest, CopyAndPasteThroughTheClipboard) {
    WriteSettings("monnaie=5\r\n");  // FRF
    Start();
    Type("105");
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Ctrl+C copies the typed amount; Ctrl+Shift+C copies every result as code, tab, value and
    // newline, 15 lines in all.
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), "105");
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const std::string results = clipboard->text().toStdString();
    EXPECT_EQ(results.substr(0, 13), "DEM\t31,30726\n");
    EXPECT_NE(results.find("\nFRF\t105\nIEP\t12,60665\n"), std::string::npos);
    EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 15);

    struct Row {
        QString clipboard;
        int key;
        Qt::KeyboardModifiers mods;
        std::string display;
        bool separatorTyped;
    };
    // Rows: a point becomes the decimal comma and counts as a typed separator, and blanks and
    // newlines around an amount are dropped. A clipboard without one amount ("abc", "1,2,3")
    // leaves the display as it was, and a trailing comma is kept.
    const Row rows[] = {
        {"12.5", Qt::Key_V, Qt::ControlModifier, "12,5", true},
        {" 3 \n", Qt::Key_Insert, Qt::ShiftModifier, "3", false},
        {"abc", Qt::Key_V, Qt::ControlModifier, "3", false},   // no amount: nothing changes
        {"1,2,3", Qt::Key_V, Qt::ControlModifier, "3", false},
        {"4,", Qt::Key_V, Qt::ControlModifier, "4,", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.clipboard.toStdString());
        clipboard->setText(r.clipboard);
        Press(r.key, r.mods);
        EXPECT_EQ(Display(), r.display);
        // The current panel, FRF, always shows the display's text.
        EXPECT_EQ(PanelText(6), r.display);
        EXPECT_EQ(Form1->Converter().SeparatorTyped(), r.separatorTyped);
    }
    // After "4," the typed comma is refused rather than doubled, giving "4,5".
    Type(",5");  // the pasted separator counts as typed
    EXPECT_EQ(Display(), "4,5");
    EXPECT_TRUE(errors.empty() && dialogs.empty());
}

TEST_F(DesktopKeysTest, RightClickOnAResultPanelCopiesItsCaption) {
    WriteSettings("monnaie=5\r\n");
    Start();
    Type("105");
    // WhenMenu picks the Copier item when the context menu opens.
    WhenMenu("Copier");
    QWidget* w = Panel(1).Widget();
    // The right press lands at the panel's centre and is sent straight to that widget.
    const QPoint at(w->width() / 2, w->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "31,30726");
    EXPECT_EQ(Form1->Converter().Current(), 6);  // a right click selects nothing
}

// The first object named `name` (and of `role`, unless NoRole) under `root`, depth first.
QAccessibleInterface* Named(QAccessibleInterface* root, const QString& name, QAccessible::Role role = QAccessible::NoRole) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) continue;
        if (child->text(QAccessible::Name) == name && (role == QAccessible::NoRole || child->role() == role)) return child;
        if (QAccessibleInterface* found = Named(child, name, role)) return found;
    }
    return nullptr;
}

TEST_F(DesktopKeysTest, AccessibleObjectsOfTheMainWindow) {
    WriteSettings("monnaie=5\r\n");
    Start();
    Type("100");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form1->Widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Tresilva 99");

    // The amount display is read-only editable text whose description is the current currency's
    // name.
    QAccessibleInterface* display = Named(window, "Montant");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->role(), QAccessible::EditableText);
    EXPECT_TRUE(display->state().readOnly);
    EXPECT_EQ(display->text(QAccessible::Description), QString::fromUtf8("Franc fran\xC3\xA7" "ais"));
    ASSERT_NE(display->textInterface(), nullptr);
    EXPECT_EQ(display->textInterface()->text(0, -1), "100");

    // Result panels are found by country and code with the EditableText role, so labels with
    // similar names do not match.
    QAccessibleInterface* dem = Named(window, "Allemagne (DEM)", QAccessible::EditableText);
    QAccessibleInterface* frf = Named(window, "France (FRF)", QAccessible::EditableText);
    ASSERT_TRUE(dem && frf);
    EXPECT_EQ(frf->textInterface()->text(0, -1), "100");
    EXPECT_EQ(dem->textInterface()->text(0, -1), "29,81644");  // no leading blanks
    EXPECT_TRUE(frf->state().selected);
    EXPECT_FALSE(dem->state().selected);
    EXPECT_TRUE(dem->state().selectable);

    struct Expected {
        const char* name;
        QAccessible::Role role;
    };
    // Keys and settings buttons are buttons, the euro label is static text and the flag is a
    // graphic.
    for (const Expected& e : {Expected{"7", QAccessible::Button}, Expected{"S\u00e9parateur d\u00e9cimal", QAccessible::Button},
                              Expected{"Effacer", QAccessible::Button}, Expected{"Param\u00e8tres", QAccessible::Button},
                              Expected{"Aide", QAccessible::Button}, Expected{"Quitter", QAccessible::Button},
                              Expected{"Taux de conversion", QAccessible::Button},
                              Expected{"Europe (EUR)", QAccessible::StaticText}, Expected{"Japon", QAccessible::Graphic}}) {
        SCOPED_TRACE(e.name);
        QAccessibleInterface* object = Named(window, QString::fromUtf8(e.name));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->role(), e.role);
    }
    // The decorations (pads, mosaic, filter) are left out.
    for (int i = 0; i < window->childCount(); ++i) EXPECT_NE(window->child(i)->role(), QAccessible::NoRole) << i;

    // A key's press action types as a click does, once the request is answered.
    QAccessibleInterface* seven = Named(window, "7");
    ASSERT_NE(seven->actionInterface(), nullptr);
    // The press action does not type at once; the digit is added only after Pump handles the
    // request.
    seven->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Display(), "100");
    Pump();
    EXPECT_EQ(Display(), "1007");

    // The selection follows a click.
    Click(Label(1));
    EXPECT_TRUE(dem->state().selected);
    EXPECT_FALSE(frf->state().selected);
}

TEST_F(DesktopKeysTest, NamedFieldsOfTheConfigurationDialog) {
    Start();
    std::vector<std::pair<QString, QString>> fields;
    // While the dialog is open, each field's value is read, with "missing" for a field not found
    // so the list keeps four entries; then the dialog is closed so the click returns.
    WhenShown(*config, [&] {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(config->Widget());
        for (const char* name : {"Taux USD", "Taux GBP", "Taux JPY", "Monnaie par d\u00e9faut"}) {
            QAccessibleInterface* field = Named(dialog, QString::fromUtf8(name));
            fields.emplace_back(QString::fromUtf8(name), field ? field->text(QAccessible::Value) : QString("missing"));
        }
        CloseBox(*config);
    });
    // The fields hold the default USD, GBP and JPY rates.
    Click(*Form1, "BmpTransparent4");
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].second, "1,15455");
    EXPECT_EQ(fields[1].second, "0,70807");
    EXPECT_EQ(fields[2].second, "129,289");
    EXPECT_NE(fields[3].second, "missing");
}

TEST_F(DesktopKeysTest, AccessibleObjectsOfTheAboutWindowAndTheRatesDialog) {
    Start();
    struct Expected {
        const char* name;
        QAccessible::Role role;
    };
    // collect returns the expected names not found with their role under the form.
    auto collect = [](TForm& form, std::initializer_list<Expected> expected) {
        std::vector<std::string> missing;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.Widget());
        for (const Expected& e : expected) {
            if (!Named(window, QString::fromUtf8(e.name), e.role)) missing.push_back(e.name);
        }
        return missing;
    };
    // "not shown" stays when a window never appears, so an empty result proves both that it
    // appeared and that nothing was missing.
    std::vector<std::string> aboutMissing{"not shown"}, ratesMissing{"not shown"};
    WhenShown(*apropos, [&] {
        aboutMissing = collect(*apropos, {{"Cliquez ici", QAccessible::Button},
                                          {"Tresilva 99", QAccessible::Graphic},
                                          {"Autres logiciels", QAccessible::StaticText},
                                          {"Autres logiciels", QAccessible::Button},
                                          {"Site web t\u00e9l\u00e9" "chargement", QAccessible::Button},
                                          {"contact@tresilva.example", QAccessible::StaticText},
                                          {"Tresilva Logiciels, 1999", QAccessible::StaticText},
                                          {"Ne plus afficher cette fen\u00eatre.", QAccessible::CheckBox}});
        Click(*apropos, "tf2");
    });
    // Called directly with a null sender to open the about window; BmpAnime14Click opens the rates
    // dialog in the same way.
    Form1->Modifier_ADClick(nullptr);
    EXPECT_EQ(aboutMissing, std::vector<std::string>{});
    WhenShown(*taux, [&] {
        ratesMissing = collect(*taux, {{"1 euro = 1,95583 DEM", QAccessible::StaticText},
                                       {"1 euro = 6,55957 FRF", QAccessible::StaticText},
                                       {"1 Euro =", QAccessible::StaticText},
                                       {"Allemagne", QAccessible::Graphic},
                                       {"Portugal", QAccessible::Graphic}});
        CloseBox(*taux);
    });
    Form1->BmpAnime14Click(nullptr);
    EXPECT_EQ(ratesMissing, std::vector<std::string>{});
}

}  // namespace
}  // namespace tresilva::test
