// Forms on Qt's offscreen platform: frames, placing, showing, modal runs,
// closing, and the key events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <tuple>

#include "FormsHelpers.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyReleaseFilter.h"
#include "platform/ui/MessageDialogs.h"
#include "platform/ui/StdControl.h"
#include "tests/TestRows.h"

namespace tresilva::test {
namespace {

using tresilva::test::PrintTo;

// A fixed dialog with a close box only, centred on the screen. The edit comes first in tab order
// even though the check box is listed first. The tests below expect its 222 by 217 client area to
// give an outer size of 230 by 244, so the frame adds 8 across and 27 down. Clicking the button
// with ModalResult = 1 ends a modal run with mrOk.
const char* const kDialog =
    "object config: TForm\n"
    "  BorderIcons = [biSystemMenu]\n"
    "  BorderStyle = bsDialog\n"
    "  Caption = 'Configuration'\n"
    "  ClientHeight = 217\n"
    "  ClientWidth = 222\n"
    "  Color = clBtnFace\n"
    "  Font.Name = 'MS Sans Serif'\n"
    "  Font.Height = 11\n"
    "  Position = poScreenCenter\n"
    "  OnClose = FormClose\n"
    "  object arrondir: TCheckBox\n"
    "    Left = 10\n"
    "    Top = 45\n"
    "    Width = 201\n"
    "    Height = 17\n"
    "    Caption = 'Arrondir'\n"
    "    TabOrder = 1\n"
    "  end\n"
    "  object USD: TEdit\n"
    "    Left = 85\n"
    "    Top = 20\n"
    "    Width = 81\n"
    "    Height = 21\n"
    "    TabOrder = 0\n"
    "  end\n"
    "  object BitBtn1: TBitBtn\n"
    "    Left = 73\n"
    "    Top = 150\n"
    "    Width = 75\n"
    "    Height = 24\n"
    "    Caption = 'OK'\n"
    "    ModalResult = 1\n"
    "    TabOrder = 2\n"
    "  end\n"
    "end\n";

// Each test gets a fresh form loaded from kDialog. FormClose counts every close and then calls the
// optional onClose hook, so a test changes what closing does by setting onClose before it starts
// the run.
class FormTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        // FormClose is defined before the layout that names it in OnClose is loaded.
        form->DefineMethod("FormClose", TCloseEvent([this](TObject*, TCloseAction& action) {
                               ++closes;
                               // The count goes up before the hook runs, so a hook that reads
                               // closes sees 1 during the first close. The tests at 535 and 579
                               // rely on this to throw only the first time.
                               if (onClose) onClose(action);
                           }));
        form->LoadLayoutText(kDialog, "config.layout");
        // A missing name or a component of another type makes dynamic_cast return null. The
        // assertion below then stops the test before its body runs.
        edit = dynamic_cast<TEdit*>(form->FindComponent("USD"));
        box = dynamic_cast<TCheckBox*>(form->FindComponent("arrondir"));
        button = dynamic_cast<TBitBtn*>(form->FindComponent("BitBtn1"));
        ASSERT_TRUE(edit && box && button);
    }
    // Clears the main form so the application is not left pointing at the form the fixture
    // destroys after TearDown.
    void TearDown() override { Application.SetMainForm(nullptr); }

    // Delivers the key synchronously, so every handler has run when Send returns. The event has no
    // timestamp or scan code, and the default empty text carries no character.
    static void Send(QWidget* target, QEvent::Type type, int key, const QString& text = {}, bool repeat = false,
                     Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent event(type, key, mods, text, repeat);
        QCoreApplication::sendEvent(target, &event);
    }

    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    TCheckBox* box = nullptr;
    TBitBtn* button = nullptr;
    // Counts each call of FormClose, including calls whose hook then throws.
    int closes = 0;
    // Empty by default, in which case FormClose only counts.
    std::function<void(TCloseAction&)> onClose;
};

TEST_F(FormTest, DialogFrameIsFixedWithACloseBoxOnly) {
    form->Show();
    QWidget* w = form->Widget();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Configuration");
    EXPECT_EQ(w->size(), QSize(222, 217));
    // The outer size is the 222 by 217 client area plus the frame: 222 + 8 = 230 and 217 + 27 =
    // 244.
    EXPECT_EQ(form->OuterWidth(), 230);
    EXPECT_EQ(form->OuterHeight(), 244);
    // Equal minimum and maximum sizes are what keep the dialog frame from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(FormTest, BorderIconsNoneLeaveNoCloseBoxAndSizeableFramesKeepTheirBoxes) {
    TForm about(nullptr);
    about.LoadLayoutText("object apropos: TForm\n  Width = 322\n  Height = 408\nend\n", "about.layout");
    // Here the layout gives the outer size, so the client size is derived from it: 322 − 8 = 314
    // and 408 − 27 = 381, the same frame as the dialog.
    EXPECT_EQ(about.ClientWidth(), 314);  // the outer size less the frame
    EXPECT_EQ(about.ClientHeight(), 381);
    about.Show();
    EXPECT_TRUE(about.Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The default sizeable frame keeps its maximize box and leaves the size free.
    EXPECT_NE(about.Widget()->minimumSize(), about.Widget()->maximumSize());
    about.SetBorderIcons(0);
    EXPECT_FALSE(about.Widget()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(about.Widget()->windowFlags() & Qt::WindowSystemMenuHint);
    // Removing every border icon changes the window flags while the window stays shown.
    EXPECT_TRUE(about.Widget()->isVisible());
}

// Centring uses the outer size, not the client size. On an available area of 1024 by 768 at the
// origin, the position is ((1024 − 230) / 2, (768 − 244) / 2) = (397, 262).
TEST_F(FormTest, CentredAtTheFirstShowingThenKeepsItsPlace) {
    form->Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form->Widget()->pos(), QPoint(screen.x() + (screen.width() - 230) / 2, screen.y() + (screen.height() - 244) / 2));
    form->Hide();
    // A place set by hand while the form is hidden survives the next Show, so centring happens
    // only at the first showing.
    form->Widget()->move(10, 20);
    form->Show();
    EXPECT_EQ(form->Widget()->pos(), QPoint(10, 20));
}

TEST_F(FormTest, ShowRunsOnShowAtEveryShowingAndCreateRunsAfterTheLayout) {
    TForm f(nullptr);
    int shows = 0;
    int childrenAtCreate = -1;
    f.DefineMethod("FormShow", TNotifyEvent([&](TObject*) { ++shows; }));
    f.DefineMethod("FormCreate", TNotifyEvent([&](TObject*) { childrenAtCreate = f.ControlCount(); }));
    f.LoadLayoutText(
        "object F: TForm\n  OnCreate = FormCreate\n  OnShow = FormShow\n  object P: TPanel\n  end\nend\n", "f.layout");
    // OnCreate runs during loading, after the child panel exists, so it counts one control.
    // Loading alone does not show the form.
    EXPECT_EQ(childrenAtCreate, 1);
    EXPECT_FALSE(f.Visible());
    f.Show();
    f.Hide();
    f.Show();
    // Show, Hide, Show runs OnShow twice, once per showing.
    EXPECT_EQ(shows, 2);
}

// ShowModal does not return until something closes the form, so the steps queued with Later run
// inside the modal run.
TEST_F(FormTest, EnterAndEscapeLeaveAModalDialogOpenAndItKeepsItsValues) {
    bool checkedOpen = false;
    Later([&] {
        // The digit goes into the edit. The Return and Escape presses after it go to the edit and
        // then to the form, and the test expects none of them to close the dialog.
        Send(edit->Widget(), QEvent::KeyPress, Qt::Key_1, "1");
        Send(edit->Widget(), QEvent::KeyPress, Qt::Key_Return, "\r");
        Send(edit->Widget(), QEvent::KeyPress, Qt::Key_Escape, "\x1b");
        Send(form->Widget(), QEvent::KeyPress, Qt::Key_Escape, "\x1b");
        Send(form->Widget(), QEvent::KeyPress, Qt::Key_Enter, "\r");
        Pump();
        // Checked while still inside the run, after the keys have been processed.
        checkedOpen = form->Visible() && form->Widget()->isVisible() && form->Modal();
        box->Toggle();
        form->Close();
    });
    // Close without a button result ends the run with mrCancel.
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_TRUE(checkedOpen);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Widget()->isVisible());
    EXPECT_EQ(edit->Text(), "1");
    EXPECT_TRUE(box->Checked());
    // Shown again, the values are still there.
    Later([&] { form->Close(); });
    form->ShowModal();
    EXPECT_EQ(edit->Text(), "1");
    // Checks the Qt widget's own text as well as Text, so both hold the value after the second
    // showing.
    EXPECT_EQ(qobject_cast<QWidget*>(edit->Widget())->property("text").toString(), "1");
}

TEST_F(FormTest, TheButtonsResultEndsTheModalRun) {
    // Clicking the button ends the run with its ModalResult, which is mrOk, and FormClose still
    // runs once.
    Later([&] { qobject_cast<QAbstractButton*>(button->Widget())->click(); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(closes, 1);
    // Enter on the focused button presses it too.
    Later([&] { Send(button->Widget(), QEvent::KeyPress, Qt::Key_Return, "\r"); });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

TEST_F(FormTest, WindowManagerCloseGoesThroughClose) {
    // A window-system close of the widget takes the same path as Close: FormClose runs once and
    // the result is mrCancel.
    Later([&] { form->Widget()->close(); });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(closes, 1);
}

// Alt+F4 that reaches a window (no window manager took it) is its close
// request, from whichever control has the focus; F4 alone or with any other
// modifiers is not, and a held Alt+F4 closes one window, not each one its
// repeats reach.
TEST_F(FormTest, AltF4IsTheCloseRequestOfTheWindowItReaches) {
    // A key combination that must not close the form. The name is used when reporting.
    struct NotAClose {
        const char* name;
        Qt::KeyboardModifiers mods;
        bool repeat;
    };
    // F4 with no modifier, with Ctrl or Shift alone, or with Alt plus another modifier, and the
    // auto-repeat of Alt+F4.
    const NotAClose notCloses[] = {
        {"F4", Qt::NoModifier, false},
        {"Ctrl+F4", Qt::ControlModifier, false},
        {"Shift+F4", Qt::ShiftModifier, false},
        {"Ctrl+Alt+F4", Qt::ControlModifier | Qt::AltModifier, false},
        {"Shift+Alt+F4", Qt::ShiftModifier | Qt::AltModifier, false},
        {"a held Alt+F4's repeat", Qt::AltModifier, true},
    };
    std::vector<std::string> closedBy;
    // The body runs during the modal run started at 516.
    WhenModal(*form, [&] {
        for (const NotAClose& key : notCloses) {
            // Each key goes both to the edit and to the form's own window, so the rule holds
            // whichever of them has the key.
            for (QWidget* target : {edit->Widget(), form->Widget()}) {
                Send(target, QEvent::KeyPress, Qt::Key_F4, {}, key.repeat, key.mods);
                Pump();
                // A key that closed the form shows up as a hidden form or a set result.
                if (!form->Visible() || form->ModalResult() != mrNone) {
                    closedBy.push_back(key.name);
                    // Clears the result so the next key is tested from a clean state.
                    form->SetModalResult(mrNone);
                }
            }
        }
        // The real close request, sent to the edit. The test expects it to end the run with
        // mrCancel after exactly one FormClose.
        Send(edit->Widget(), QEvent::KeyPress, Qt::Key_F4, {}, false, Qt::AltModifier);
        // Still open: end the run all the same, with a result that tells.
        QTimer::singleShot(0, form->Widget(), [&] {
            if (form->Modal() && form->ModalResult() == mrNone) form->SetModalResult(mrAbort);
        });
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // Any name recorded here is a combination that closed the form when it should not have.
    EXPECT_EQ(closedBy, std::vector<std::string>{});
    EXPECT_EQ(closes, 1);
    // A message box answers it as its Escape button.
    Later([] {
        // While ShowMessageBox waits, the active modal widget is the message box it opened.
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // Alt+F4 is expected to answer the box as its Escape button, Cancel here, giving mrCancel.
        Send(box, QEvent::KeyPress, Qt::Key_F4, {}, false, Qt::AltModifier);
        // If the box is still open, a button is clicked so ShowMessageBox returns instead of
        // blocking the test.
        QTimer::singleShot(0, box, [box] {
            if (auto* open = qobject_cast<QMessageBox*>(box); open && open->isVisible()) open->buttons().front()->click();
        });
    });
    EXPECT_EQ(ShowMessageBox("Continuer ?", mtConfirmation, MsgDlgButtons({mbOK, mbCancel})), mrCancel);
}

TEST_F(FormTest, AnErrorInOnCloseLeavesTheDialogOpenAndIsShown) {
    ErrorCatcher errors;
    bool openAfterError = false;
    onClose = [&](TCloseAction&) {
        // Throws during the first close only, because closes is already 1 when the hook runs.
        if (closes == 1) throw Exception("Fermeture impossible");
    };
    Later([&] {
        // The second Close is queued inside the first step, so it runs after the failed close has
        // been handled.
        form->Close();
        Later([&] {
            openAfterError = form->Visible() && form->Modal();
            form->Close();
        });
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_TRUE(openAfterError);
    EXPECT_EQ(closes, 2);
    // The error is shown once, with a final period added to the exception's message.
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Fermeture impossible."});
    EXPECT_EQ(errors.captions, std::vector<std::string>{"Tresilva test"});
}

// A refusal from OnCloseQuery stops a close before OnClose runs. A caNone action runs OnClose but
// keeps the form open.
TEST_F(FormTest, CloseActionNoneAndCloseQueryKeepTheDialogOpen) {
    bool allow = false;
    int refused = 0;
    form->SetOnCloseQuery([&](TObject*, bool& canClose) {
        canClose = allow;
        if (!allow) ++refused;
    });
    // Every close that reaches OnClose is turned into no close, until the hook is removed.
    onClose = [&](TCloseAction& action) { action = caNone; };
    Later([&] {
        // The query refuses here, so refused becomes 1 and FormClose is not called.
        form->Close();  // refused by the query
        Later([&] {
            allow = true;
            // The query allows it, and FormClose runs (closes = 1) but sets caNone.
            form->Close();  // refused by the close action
            Later([&] {
                // With the hook gone, FormClose only counts (closes = 2) and the form closes with
                // mrCancel.
                onClose = nullptr;
                form->Close();
            });
        });
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(closes, 2);
}

TEST_F(FormTest, ClosingTheMainFormEndsTheRunAfterItsCloseEvent) {
    ErrorCatcher errors;
    Application.SetMainForm(form.get());
    onClose = [&](TCloseAction&) {
        if (closes == 1) throw Exception("Pas encore");
    };
    bool openAfterError = false;
    Later([&] {
        // close() is synchronous. The exception from the first OnClose is handled inside that
        // event, so the next line already sees the result.
        form->Widget()->close();  // its error stays in the event: shown, the window stays
        openAfterError = form->Visible();
        form->Close();
    });
    // Run returns only once the main form has closed. The test expects Terminated to be set by
    // then.
    Application.Run();
    EXPECT_TRUE(openAfterError);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Pas encore."});
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(form->Visible());
}

// The keys of a form without controls, as the main window has it: every key
// reaches the form's own window.
class FormKeysTest : public testing::Test {
protected:
    // A bare 100 by 60 form with no controls, already shown, so every key sent to its window
    // reaches the form's handlers.
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetOnKeyPress([this](TObject*, char& key) { log.push_back(std::string("press ") + key); });
        form->SetOnKeyUp([this](TObject*, std::uint16_t& key, TShiftState) { log.push_back("up " + std::to_string(key)); });
        form->SetOnClick([this](TObject*) { log.push_back("click"); });
        form->SetBounds(0, 0, 100, 60);
        form->Show();
        Pump();
    }

    // A key event as a window system sends it: a scan code and a timestamp
    // in milliseconds (0: none, as synthetic events have).
    static void Key(QWidget* target, QEvent::Type type, int key, const QString& text, ulong time,
                    bool repeat = false, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // A timed event gets a nonzero scan code and an untimed one gets none, matching how
        // synthetic events look. The timestamp itself is set on the next line.
        QKeyEvent event(type, key, mods, time != 0 ? 22 : 0, 0, 0, text, repeat);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(target, &event);
    }
    // Sends to the form's own window with no modifiers.
    void Key(QEvent::Type type, int key, const QString& text, ulong time, bool repeat = false) {
        Key(form->Widget(), type, key, text, time, repeat);
    }
    // Lets a release held back for pairing go out.
    static void Settle() {
        QElapsedTimer clock;
        clock.start();
        // Waits three times the pairing window, processing events all along, so any release held
        // back has come out. The 5 ms sleeps keep the loop from spinning.
        while (clock.elapsed() < 3 * KeyReleaseFilter::kPairingMilliseconds) {
            Application.ProcessMessages();
            QThread::msleep(5);
        }
    }

    std::unique_ptr<TForm> form;
    std::vector<std::string> log;
};

// A Qt key with its modifiers and the code OnKeyUp is expected to report. 0 means no OnKeyUp at
// all.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers mods;
    std::uint16_t code;
};

// Only releases are recorded. Because the comparison is in order, an extra or missing release
// shifts every code after it. Keypad digits differ from the main row (Key_0 gives 48, keypad 0
// gives 96), and Backtab gives Tab's 9.
TEST_F(FormKeysTest, KeyReleasesGiveVirtualKeyCodes) {
    std::vector<std::uint16_t> codes;
    form->SetOnKeyUp([&](TObject*, std::uint16_t& key, TShiftState) { codes.push_back(key); });
    const KeyCase cases[] = {
        {Qt::Key_Backspace, Qt::NoModifier, 8}, {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Return, Qt::NoModifier, 13},   {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Shift, Qt::ShiftModifier, 16}, {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},     {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32},    {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},       {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::NoModifier, 40},     {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_0, Qt::NoModifier, 48},        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_A, Qt::NoModifier, 65},        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::KeypadModifier, 96},    {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Period, Qt::KeypadModifier, 110}, {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},     {Qt::Key_Comma, Qt::NoModifier, 188},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9}, {Qt::Key_AltGr, Qt::NoModifier, 18},
        {Qt::Key_PageUp, Qt::NoModifier, 33},   {Qt::Key_Home, Qt::NoModifier, 36},
        {Qt::Key_Insert, Qt::NoModifier, 45},   {Qt::Key_Menu, Qt::NoModifier, 93},
        {Qt::Key_F24, Qt::NoModifier, 135},
        // Keypad operators have codes of their own; the same keys elsewhere are punctuation.
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106}, {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},    {Qt::Key_Slash, Qt::KeypadModifier, 111},
        {Qt::Key_Plus, Qt::NoModifier, 187},    {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Period, Qt::NoModifier, 190},  {Qt::Key_Slash, Qt::NoModifier, 191},
        // No code (0): the form hears nothing.
        {Qt::Key_Asterisk, Qt::NoModifier, 0},  {Qt::Key_Launch0, Qt::NoModifier, 0},
    };
    std::vector<std::uint16_t> expected;
    for (const KeyCase& c : cases) {
        Key(form->Widget(), QEvent::KeyPress, c.qtKey, {}, 0, false, c.mods);
        Key(form->Widget(), QEvent::KeyRelease, c.qtKey, {}, 0, false, c.mods);
        // Keys with no code add nothing, so the form must stay silent for them.
        if (c.code != 0) expected.push_back(c.code);
    }
    EXPECT_EQ(codes, expected);
}

// Shift, Alt and Ctrl make the shift state of a press and of its release;
// the keypad and Meta modifiers are no part of it.
struct ShiftCase {
    const char* name;
    Qt::KeyboardModifiers mods;
    TShiftState shift;
};

// Press and release must each carry the same shift state.
TEST_F(FormKeysTest, ModifiersGiveTheShiftStateOfPressAndRelease) {
    const ShiftCase cases[] = {
        {"none", Qt::NoModifier, 0},
        {"Shift", Qt::ShiftModifier, ssShift},
        {"Alt", Qt::AltModifier, ssAlt},
        {"Ctrl", Qt::ControlModifier, ssCtrl},
        {"all three", Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier, ssShift | ssAlt | ssCtrl},
        {"keypad and Meta", Qt::KeypadModifier | Qt::MetaModifier, 0},
    };
    for (const ShiftCase& c : cases) {
        // Reset to −1 for each case, so a missing press or release leaves −1 and fails.
        int down = -1, up = -1;
        // The handlers are set again for each case because they capture this iteration's down and
        // up.
        form->SetOnKeyDown([&](TObject*, std::uint16_t&, TShiftState shift) { down = shift; });
        form->SetOnKeyUp([&](TObject*, std::uint16_t&, TShiftState shift) { up = shift; });
        Key(form->Widget(), QEvent::KeyPress, Qt::Key_A, "a", 0, false, c.mods);
        Key(form->Widget(), QEvent::KeyRelease, Qt::Key_A, "a", 0, false, c.mods);
        EXPECT_EQ(down, c.shift) << c.name;
        EXPECT_EQ(up, c.shift) << c.name;
    }
}

// A held key types repeatedly and releases once, whichever way the window
// system repeats it.
struct HeldKeyCase {
    // Also used as the generated test name.
    const char* name;
    // Each step: press (P) or release (R), timestamp, marked as auto-repeat.
    std::vector<std::tuple<char, ulong, bool>> steps;
};

class FormHeldKeyTest : public FormKeysTest, public testing::WithParamInterface<HeldKeyCase> {};

// Every style must give three characters and one release. The release code of Key_5 is 53, as
// digits run from 48.
TEST_P(FormHeldKeyTest, RepeatedCharactersButOneRelease) {
    for (const auto& [kind, time, repeat] : GetParam().steps) {
        Key(kind == 'P' ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_5, "5", time, repeat);
    }
    // Lets a release held back for pairing come out before the log is checked.
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"press 5", "press 5", "press 5", "up 53"}));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FormHeldKeyTest,
    testing::Values(
        // Qt marks the repeats (Wayland, where Qt repeats itself; X when Qt sees the pairs).
        HeldKeyCase{"marked", {{'P', 1000, false}, {'R', 1660, true}, {'P', 1660, true}, {'R', 1700, true},
                               {'P', 1700, true}, {'R', 1900, false}}},
        // X without detectable auto-repeat: release and press at the same time, unmarked.
        HeldKeyCase{"sameTimePairs", {{'P', 1000, false}, {'R', 1660, false}, {'P', 1660, false},
                                      {'R', 1700, false}, {'P', 1700, false}, {'R', 1900, false}}},
        // Both at once, as Qt gives them when it sees one pair and misses the next.
        HeldKeyCase{"mixed", {{'P', 1000, false}, {'R', 1660, true}, {'P', 1660, true}, {'R', 1700, false},
                              {'P', 1700, false}, {'R', 1900, false}}},
        // X with detectable auto-repeat: presses only, then the one release.
        HeldKeyCase{"detectable", {{'P', 1000, false}, {'P', 1660, true}, {'P', 1700, true}, {'R', 1900, false}}},
        // Synthetic events without timestamps, marked.
        HeldKeyCase{"untimed", {{'P', 0, false}, {'R', 0, true}, {'P', 0, true}, {'R', 0, true}, {'P', 0, true},
                                {'R', 0, false}}}),
    [](const testing::TestParamInfo<HeldKeyCase>& info) { return std::string(info.param.name); });

// The release at 1040 and the press at 1041 have different timestamps, so they are not a repeat
// pair and both releases come out in order.
TEST_F(FormKeysTest, QuickTapsOfOneKeyEachReleaseInOrder) {
    Key(QEvent::KeyPress, Qt::Key_5, "5", 1000);
    Key(QEvent::KeyRelease, Qt::Key_5, "5", 1040);
    Key(QEvent::KeyPress, Qt::Key_5, "5", 1041);  // another time: a real second tap
    Key(QEvent::KeyRelease, Qt::Key_5, "5", 1080);
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"press 5", "up 53", "press 5", "up 53"}));
}

// The release is held back for pairing. A click arriving meanwhile pushes that waiting release out
// ahead of the click, and Settle adds no second release.
TEST_F(FormKeysTest, AClickWhileAReleaseWaitsComesAfterIt) {
    Key(QEvent::KeyPress, Qt::Key_5, "5", 1000);
    Key(QEvent::KeyRelease, Qt::Key_5, "5", 1040);
    QWidget* w = form->Widget();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press carries LeftButton among its held buttons. The release carries none, since the
        // button is no longer held.
        QMouseEvent e(type, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"press 5", "up 53", "click"}));
    Settle();
    EXPECT_EQ(log.size(), 3u);
}

// A release reaches the form only when its press did: the Enter that closed
// another window must not act here when it is let go.
TEST_F(FormKeysTest, AReleaseWhosePressWentElsewhereIsDropped) {
    // Takes the Return press, so the release sent to the tested form has no press of its own
    // there.
    TForm other(nullptr);
    other.SetBounds(0, 0, 50, 50);
    std::vector<std::string> otherLog;
    other.SetOnKeyUp([&](TObject*, std::uint16_t& key, TShiftState) { otherLog.push_back("up " + std::to_string(key)); });
    other.Show();
    // Runs both the untimed path (0) and the timed one (2000 pressed, 2050 released).
    for (ulong time : {0ul, 2000ul}) {
        Key(other.Widget(), QEvent::KeyPress, Qt::Key_Return, "\r", time);
        Key(form->Widget(), QEvent::KeyRelease, Qt::Key_Return, "\r", time ? time + 50 : 0);
        Key(QEvent::KeyRelease, Qt::Key_Escape, "\x1b", 0);  // no press at all
    }
    Settle();
    EXPECT_TRUE(log.empty());
    // The other form does not hear the release either, since it was sent to the tested form.
    EXPECT_TRUE(otherLog.empty());
    // The next press and release of that key are the form's again.
    Key(QEvent::KeyPress, Qt::Key_Return, "\r", 0);
    Key(QEvent::KeyRelease, Qt::Key_Return, "\r", 0);
    EXPECT_EQ(log, (std::vector<std::string>{"press \r", "up 13"}));
}

// Characters are derived from the key where the text is empty: Backspace gives '\b', Escape gives
// '\x1b' and keypad Enter gives '\r'. Shift, Delete's DEL and 'é' type nothing.
TEST_F(FormTest, TypedCharactersIncludeBackspaceAndSeparators) {
    form->Show();
    std::string typed;
    form->SetOnKeyPress([&](TObject*, char& key) { typed += key; });
    QWidget* w = form->Widget();
    Send(w, QEvent::KeyPress, Qt::Key_Comma, ",");
    Send(w, QEvent::KeyPress, Qt::Key_Period, ".");
    Send(w, QEvent::KeyPress, Qt::Key_Backspace, {});
    Send(w, QEvent::KeyPress, Qt::Key_Shift, {}, false, Qt::ShiftModifier);  // no character
    Send(w, QEvent::KeyPress, Qt::Key_3, "3", false, Qt::KeypadModifier);
    Send(w, QEvent::KeyPress, Qt::Key_Escape, {});
    Send(w, QEvent::KeyPress, Qt::Key_Enter, {}, false, Qt::KeypadModifier);
    Send(w, QEvent::KeyPress, Qt::Key_Space, " ");
    Send(w, QEvent::KeyPress, Qt::Key_Delete, "\x7f");  // a control character: none
    Send(w, QEvent::KeyPress, Qt::Key_E, QString::fromUtf8("\xC3\xA9"));  // beyond ASCII: none
    EXPECT_EQ(typed, std::string(",.\b3\x1b\r "));
}

// While one of the form's controls has the focus, the keys are the control's:
// one it leaves alone (Enter in an edit field) goes on to the window beneath,
// but the form hears it no more than one the control takes.
struct FocusedKeyRow {
    const char* name;
    const char* control;
    int key;
    const char* text;
};

// Reuses the dialog fixture, so USD and arrondir are real controls.
class FormFocusedControlTest : public FormTest, public testing::WithParamInterface<FocusedKeyRow> {};

TEST_P(FormFocusedControlTest, TheFormHearsNoKeyOfAFocusedControl) {
    const FocusedKeyRow& row = GetParam();
    std::vector<std::string> heard;
    form->SetOnKeyDown([&](TObject*, std::uint16_t& key, TShiftState) { heard.push_back("down " + std::to_string(key)); });
    form->SetOnKeyPress([&](TObject*, char& key) { heard.push_back("press " + std::to_string(key)); });
    form->SetOnKeyUp([&](TObject*, std::uint16_t& key, TShiftState) { heard.push_back("up " + std::to_string(key)); });
    form->Show();
    auto* control = dynamic_cast<TStdControl*>(form->FindComponent(row.control));
    ASSERT_NE(control, nullptr);
    QWidget* target = control->Widget();
    // Focus may not arrive on the first request, so SetFocus is retried with event processing, up
    // to 200 times.
    for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i) {
        control->SetFocus();
        Pump();
    }
    ASSERT_EQ(QApplication::focusWidget(), target);
    Send(target, QEvent::KeyPress, row.key, QString::fromUtf8(row.text));
    Send(target, QEvent::KeyRelease, row.key, QString::fromUtf8(row.text));
    Pump();
    // Whether the control uses the key (a digit) or leaves it alone (Enter), none of the form's
    // three handlers is called.
    EXPECT_EQ(heard, std::vector<std::string>{});
    // Without a focused control, the form's window hears the same key.
    target->clearFocus();
    Send(form->Widget(), QEvent::KeyPress, row.key, QString::fromUtf8(row.text));
    EXPECT_FALSE(heard.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FormFocusedControlTest,
    testing::Values(FocusedKeyRow{"EnterLeftAloneByAnEditField", "USD", Qt::Key_Return, "\r"},
                    FocusedKeyRow{"EscapeLeftAloneByAnEditField", "USD", Qt::Key_Escape, "\x1b"},
                    FocusedKeyRow{"F1LeftAloneByAnEditField", "USD", Qt::Key_F1, ""},
                    FocusedKeyRow{"ALetterLeftAloneByACheckBox", "arrondir", Qt::Key_A, "a"},
                    FocusedKeyRow{"ADigitTypedIntoAnEditField", "USD", Qt::Key_5, "5"}),
    RowName{});

TEST_F(FormTest, IconAndAFormReadAsVisibleShowOnceItIsComplete) {
    // A 32 by 32 icon with one pixel set, so the window icon can be checked pixel by pixel.
    TBitmap icon(32, 32);
    icon.SetPixel(3, 4, clNavy);
    TForm f(nullptr);
    int shows = 0;
    f.DefineMethod("FormShow", TNotifyEvent([&](TObject*) { ++shows; }));
    f.LoadLayoutText("object F: TForm\n  Icon.Data = " + BitmapBlock(icon) +
                         "\n  OnShow = FormShow\n  Position = poScreenCenter\n  Visible = True\nend\n",
                     "icon.layout");
    // Visible = True shows the form once loading is complete, so OnShow runs exactly once and the
    // icon is already set.
    EXPECT_EQ(shows, 1);
    ASSERT_NE(f.Widget(), nullptr);
    EXPECT_TRUE(f.Widget()->isVisible());
    const QImage image = f.Widget()->windowIcon().pixmap(QSize(32, 32)).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Masks off the alpha byte, comparing only the colour bits at (3, 4).
    EXPECT_EQ(image.pixel(3, 4) & 0xFFFFFF, 0x000080u);
}

TEST_F(FormTest, ShowModalOfAVisibleFormIsAnError) {
    form->Show();
    // Throws rather than starting a second run, and the form stays shown.
    EXPECT_THROW(form->ShowModal(), Exception);
    EXPECT_TRUE(form->Visible());
}

}  // namespace
}  // namespace tresilva::test
