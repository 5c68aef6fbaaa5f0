// A form's own keyboard focus: the chain of elements that are no widgets of
// their own, walked with Tab and Shift+Tab, Space and Enter on the focused
// element, Escape on a window's cancel control, the focus frame, what a screen
// reader is told, and the fixed size of a window without a maximize box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>

#include "FormsHelpers.h"
#include "platform/ui/AccessibleBridge.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/TestRows.h"

namespace tresilva::test {
namespace {

// Three clickable labels, a panel and a label that only shows, on a window
// that keeps the focus itself; a check box with a focus of its own.
const char* const kWindow =
    "object win: TForm\n"
    "  ClientWidth = 300\n"
    "  ClientHeight = 120\n"
    "  Color = clBtnFace\n"
    "  object shown: TLabel\n    Left = 10\n    Top = 10\n    Width = 60\n    Height = 15\n    Caption = '0'\n  end\n"
    "  object a: TLabel\n    Left = 10\n    Top = 40\n    Width = 30\n    Height = 20\n    Caption = 'A'\n"
    "    OnClick = AClick\n  end\n"
    "  object b: TLabel\n    Left = 50\n    Top = 40\n    Width = 30\n    Height = 20\n    Caption = 'B'\n"
    "    OnClick = BClick\n  end\n"
    "  object p: TPanel\n    Left = 100\n    Top = 40\n    Width = 80\n    Height = 20\n    BevelOuter = bvNone\n"
    "    Color = clNavy\n    OnClick = PClick\n  end\n"
    "  object c: TLabel\n    Left = 200\n    Top = 40\n    Width = 30\n    Height = 20\n    Caption = 'C'\n"
    "    OnClick = CClick\n  end\n"
    "  object box: TCheckBox\n    Left = 10\n    Top = 90\n    Width = 100\n    Height = 17\n    Caption = 'Box'\n  end\n"
    "end\n";

class FormFocusTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        for (const char* name : {"AClick", "BClick", "PClick", "CClick"}) {
            form->DefineMethod(name, TNotifyEvent([this, name](TObject*) { clicks.push_back(name); }));
        }
        form->SetOnKeyPress([this](TObject*, char& key) { typed.push_back(key); });
        form->LoadLayoutText(kWindow, "win.layout");
    }
    void TearDown() override {
        if (form && form->Visible()) form->Hide();
        form.reset();
        Pump();
    }

    TControl& Get(const char* name) { return *dynamic_cast<TControl*>(form->FindComponent(name)); }
    void Chain() { form->SetFocusChain({&Get("shown"), &Get("a"), &Get("b"), &Get("p"), &Get("c")}); }
    void Show() {
        form->Show();
        form->Widget()->activateWindow();
        form->Widget()->setFocus(Qt::ActiveWindowFocusReason);
        Pump();
    }
    void Key(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form->Widget();
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : form->Widget(), &release);
        Pump();
    }
    std::string Focused() { return form->FocusedControl() ? form->FocusedControl()->Name() : "none"; }

    std::unique_ptr<TForm> form;
    std::vector<std::string> clicks;
    std::string typed;
};

TEST_F(FormFocusTest, TabAndShiftTabWalkTheChainRoundPassingHiddenAndDisabledStops) {
    Chain();
    Show();
    EXPECT_EQ(Focused(), "shown");  // the first stop takes the focus when the window is activated
    Get("b").SetVisible(false);
    Get("c").SetEnabled(false);
    std::vector<std::string> walked;
    for (int i = 0; i < 4; ++i) {
        Key(Qt::Key_Tab);
        walked.push_back(Focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "p", "shown", "a"}));
    Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "shown");
    Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), "p");  // round, backwards
    EXPECT_EQ(typed, "");       // Tab types nothing
    EXPECT_EQ(QApplication::focusWidget(), form->Widget());  // the window keeps the system's focus
}

TEST_F(FormFocusTest, ActivationStartsAgainAtTheFirstStop) {
    Chain();
    Show();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "b");
    form->Widget()->clearFocus();
    form->Widget()->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(Focused(), "shown");
    // A menu that closes gives the focus back where it was.
    Key(Qt::Key_Tab);
    form->Widget()->clearFocus();
    form->Widget()->setFocus(Qt::PopupFocusReason);
    EXPECT_EQ(Focused(), "a");
}

struct PressRow {
    const char* name;
    int tabs;          // Tab presses from the first stop
    int key;
    QString text;
    Qt::KeyboardModifiers mods;
    std::vector<std::string> clicks;
    std::string typed;
};
using tresilva::test::PrintTo;

class FormFocusPressTest : public FormFocusTest, public testing::WithParamInterface<PressRow> {};

TEST_P(FormFocusPressTest, SpaceOrEnterActsAsTheFocusedElementsClickAndTypesNothing) {
    const PressRow& row = GetParam();
    Chain();
    Show();
    for (int i = 0; i < row.tabs; ++i) Key(Qt::Key_Tab);
    Key(row.key, row.text, row.mods);
    EXPECT_EQ(clicks, row.clicks);
    EXPECT_EQ(typed, row.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FormFocusPressTest,
    testing::Values(PressRow{"space_on_a_label", 1, Qt::Key_Space, " ", Qt::NoModifier, {"AClick"}, ""},
                    PressRow{"enter_on_a_panel", 3, Qt::Key_Return, "\r", Qt::NoModifier, {"PClick"}, ""},
                    PressRow{"keypad_enter_on_a_label", 2, Qt::Key_Enter, "\r", Qt::KeypadModifier, {"BClick"}, ""},
                    PressRow{"enter_on_an_element_without_click", 0, Qt::Key_Return, "\r", Qt::NoModifier, {}, "\r"},
                    PressRow{"ctrl_space_is_not_a_press", 1, Qt::Key_Space, " ", Qt::ControlModifier, {}, " "},
                    PressRow{"a_digit_is_typed_wherever_the_focus_is", 2, Qt::Key_7, "7", Qt::NoModifier, {}, "7"}),
    RowName{});

TEST_F(FormFocusTest, TheFrameShowsOnlyAfterTabAndOnlyOnClickableElements) {
    Chain();
    Show();
    // What the window's surface holds, pixel by pixel.
    auto pixels = [this] {
        const TBitmap& surface = form->Surface();
        std::vector<std::uint32_t> all;
        for (int y = 0; y < surface.Height(); ++y) all.insert(all.end(), surface.Row(y), surface.Row(y) + surface.Width());
        return all;
    };
    const std::vector<std::uint32_t> before = pixels();
    EXPECT_EQ(form->FocusFrameWidget(), nullptr);
    Key(Qt::Key_Space);  // a mouse user's keys show no frame
    form->FocusControl(&Get("b"));  // nor a move made for him (an arrow), even to an element with a click
    EXPECT_FALSE(form->FocusCuesShown());
    EXPECT_EQ(form->FocusFrameWidget(), nullptr);
    form->FocusControl(&Get("shown"));

    Key(Qt::Key_Tab);  // "a", a windowless element: the frame goes round it
    QWidget* frame = form->FocusFrameWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), form->Widget());
    EXPECT_EQ(frame->geometry(), QRect(10, 40, 30, 20));
    // Dotted: every other pixel of the top edge, in the opposite of what lies beneath.
    const QImage drawn = frame->grab().toImage();
    ASSERT_EQ(drawn.size(), QSize(30, 20));
    for (int x = 0; x + 1 < 30; ++x) {
        EXPECT_NE(drawn.pixelColor(x, 0).alpha() == 0, drawn.pixelColor(x + 1, 0).alpha() == 0) << x;
    }
    EXPECT_EQ(drawn.pixelColor(15, 10).alpha(), 0);  // see-through inside
    EXPECT_TRUE(pixels() == before);                 // what the window shows did not change

    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // "p", a panel: inside its client area
    frame = form->FocusFrameWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), dynamic_cast<TWinControl&>(Get("p")).Widget());
    EXPECT_EQ(frame->geometry(), QRect(1, 1, 78, 18));

    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // past "c", round to the element without a click: no frame
    EXPECT_EQ(Focused(), "shown");
    EXPECT_EQ(form->FocusFrameWidget(), nullptr);
}

TEST_F(FormFocusTest, EscapeAnywhereActsAsTheCancelControlAndAStandardControlKeepsItsOwnFocus) {
    form->SetFocusChain({&Get("box"), &Get("c")});
    form->SetCancelControl(&Get("c"));
    Show();
    QWidget* box = dynamic_cast<TWinControl&>(Get("box")).Widget();
    EXPECT_EQ(Focused(), "box");
    EXPECT_EQ(QApplication::focusWidget(), box);
    Key(Qt::Key_Space, " ");  // the check box's own key
    EXPECT_TRUE(dynamic_cast<TCheckBox&>(Get("box")).Checked());
    Key(Qt::Key_Escape);
    EXPECT_EQ(clicks, std::vector<std::string>{"CClick"});
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "c");
    EXPECT_EQ(QApplication::focusWidget(), form->Widget());
    ASSERT_NE(form->FocusFrameWidget(), nullptr);
    Key(Qt::Key_Return, "\r");
    Key(Qt::Key_Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"CClick", "CClick", "CClick"}));
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(typed, "");
}

TEST_F(FormFocusTest, AReaderIsToldOfTheFocusedElement) {
    std::vector<std::pair<QAccessible::Event, QString>> events;
    SetAccessibleEventSink([&events](QAccessibleEvent& event) {
        if (QAccessibleInterface* object = event.accessibleInterface()) {
            events.emplace_back(event.type(), object->text(QAccessible::Name));
        }
    });
    Chain();
    Show();
    Key(Qt::Key_Tab);
    Pump();
    SetAccessibleEventSink({});
    std::vector<QString> focused;
    for (const auto& [type, name] : events) {
        if (type == QAccessible::Focus) focused.push_back(name);
    }
    // Told once each, after the events of the moment (the window's own focus
    // comes first when it is activated): the first stop, then the next.
    EXPECT_EQ(focused, (std::vector<QString>{"0", "A"}));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Widget());
    QAccessibleInterface* a = window->focusChild();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "A");
    EXPECT_TRUE(a->state().focusable);
    EXPECT_TRUE(a->state().focused);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->text(QAccessible::Name) == "B") {
            EXPECT_TRUE(child->state().focusable);
            EXPECT_FALSE(child->state().focused);
        }
    }
    // Asked again within the same moment (an arrow and the window's own focus
    // event both move it to the same element): the reader hears it once.
    events.clear();
    SetAccessibleEventSink([&events](QAccessibleEvent& event) {
        if (QAccessibleInterface* object = event.accessibleInterface()) {
            events.emplace_back(event.type(), object->text(QAccessible::Name));
        }
    });
    form->FocusControl(&Get("b"));
    form->FocusControl(&Get("b"));
    Pump();
    SetAccessibleEventSink({});
    focused.clear();
    for (const auto& [type, name] : events) {
        if (type == QAccessible::Focus) focused.push_back(name);
    }
    EXPECT_EQ(focused, (std::vector<QString>{"B"}));
}

TEST_F(FormFocusTest, AWindowWithoutAMaximizeBoxKeepsItsSize) {
    Show();
    EXPECT_NE(form->Widget()->minimumSize(), form->Widget()->maximumSize());  // the default frame is sizeable
    form->SetBorderIcons(BorderIcon(biSystemMenu) | BorderIcon(biMinimize));
    EXPECT_EQ(form->Widget()->minimumSize(), QSize(300, 120));
    EXPECT_EQ(form->Widget()->maximumSize(), QSize(300, 120));
    form->SetBorderIcons(0);
    EXPECT_EQ(form->Widget()->maximumSize(), QSize(300, 120));
    form->SetBorderIcons(BorderIcon(biSystemMenu) | BorderIcon(biMaximize));
    EXPECT_NE(form->Widget()->minimumSize(), form->Widget()->maximumSize());
}

}  // namespace
}  // namespace tresilva::test
