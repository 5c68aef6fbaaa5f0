// What the bridge tells a screen reader when a caption changes: the text
// change always, a name change only when the name is the caption (Qt 6.4 sends
// a name change with the object in place of the name, which a reader speaks as
// garbage), and a fixed list named for what it is for, its text its value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>

#include "FormsHelpers.h"
#include "platform/ui/AccessibleBridge.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace tresilva::test {
namespace {

// The sink lambda in SetUp captures nothing and reaches the log through this function. The log
// outlives each test, which is why SetUp and the tests clear it before they count.
std::vector<std::pair<QAccessible::Event, QString>>& Events() {
    static std::vector<std::pair<QAccessible::Event, QString>> events;
    return events;
}

class AccessibleBridgeTest : public testing::Test {
protected:
    void SetUp() override {
        Events().clear();
        // Only the four kinds of event the tests compare are logged. Each is stored with the name
        // the object reports at the moment the event arrives, or an empty name when the event
        // carries no interface.
        SetAccessibleEventSink([](QAccessibleEvent& event) {
            const auto type = event.type();
            if (type == QAccessible::NameChanged || type == QAccessible::TextUpdated || type == QAccessible::ValueChanged ||
                type == QAccessible::DescriptionChanged) {
                QAccessibleInterface* object = event.accessibleInterface();
                Events().emplace_back(type, object ? object->text(QAccessible::Name) : QString());
            }
        });
        // The tests take child(0) and child(1) of the window to be the labels own and plain. The
        // fixed list starts at ItemIndex 1, so its value is "EUR" until a test moves it.
        form = ReadForm(
            "object win: TForm\n  ClientWidth = 200\n  ClientHeight = 100\n"
            "  object own: TLabel\n    Left = 0\n    Top = 0\n    Width = 60\n    Height = 15\n    Caption = '1'\n  end\n"
            "  object plain: TLabel\n    Left = 0\n    Top = 20\n    Width = 60\n    Height = 15\n    Caption = 'a'\n  end\n"
            "  object panel: TPanel\n    Left = 100\n    Top = 0\n    Width = 80\n    Height = 20\n    Caption = '0'\n  end\n"
            "  object list: TComboBox\n    Left = 0\n    Top = 40\n    Width = 80\n    Height = 21\n"
            "    Style = csDropDownList\n    Items.Strings = ('DEM' 'EUR')\n    ItemIndex = 1\n  end\n"
            "end\n");
        // The form is shown and Pump is called before any test clears Events(), so whatever
        // showing produces is not counted in a test.
        form->Show();
        Pump();
    }
    // The sink is emptied before the form is destroyed, so events sent while its widgets go away
    // never reach the lambda or the static log.
    void TearDown() override {
        SetAccessibleEventSink({});
        form.reset();
    }
    TControl& Get(const char* name) { return *dynamic_cast<TControl*>(form->FindComponent(name)); }
    std::unique_ptr<TForm> form;
};

TEST_F(AccessibleBridgeTest, ANameChangeIsToldOnlyWhenTheCaptionIsTheName) {
    // Setting a name or a role may send events of its own. The log is therefore cleared after each
    // control is prepared, leaving only the three caption changes.
    TControl& own = Get("own");
    own.SetAccessibleName("Montant");
    own.SetAccessibleRole(TAccessibleRole::ReadOnlyText);
    Events().clear();
    TControl& panel = Get("panel");
    panel.SetAccessibleName("France (FRF)");
    panel.SetAccessibleRole(TAccessibleRole::ReadOnlyText);
    Events().clear();
    own.SetCaption("12");
    panel.SetCaption("  655,95700");
    Get("plain").SetCaption("b");
    // own and panel have names of their own, so each caption change gives a text update and a
    // value change under that fixed name. plain has none, so its new caption "b" is its name, and
    // a name change follows the text update. The order follows the calls.
    const std::vector<std::pair<QAccessible::Event, QString>> expected = {
        {QAccessible::TextUpdated, "Montant"}, {QAccessible::ValueChanged, "Montant"},
        {QAccessible::TextUpdated, "France (FRF)"}, {QAccessible::ValueChanged, "France (FRF)"},
        {QAccessible::TextUpdated, "b"}, {QAccessible::NameChanged, "b"}};
    EXPECT_EQ(Events(), expected);
}

TEST_F(AccessibleBridgeTest, AnElementThatCanTakeTheFocusIsToldNoNameOrDescriptionChange) {
    TControl& own = Get("own");
    // Putting own in the focus chain makes it an element that can take the focus.
    form->SetFocusChain({&own});
    Events().clear();
    own.SetAccessibleDescription("Franc fran\xC3\xA7" "ais");
    own.SetAccessibleName("Montant");
    Get("plain").SetAccessibleDescription("autre");
    // The single expected event is the description change of plain, which is outside the focus
    // chain. own's description and name changes send nothing.
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].first, QAccessible::DescriptionChanged);
    // The reader reads them when it asks.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Widget());
    QAccessibleInterface* object = window->child(0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->text(QAccessible::Name), "Montant");
    EXPECT_EQ(object->text(QAccessible::Description), QString::fromUtf8("Franc fran\xC3\xA7" "ais"));
}

TEST_F(AccessibleBridgeTest, AReadOnlyTextOffersTheNumberItShowsAsItsValue) {
    TControl& own = Get("own");
    own.SetAccessibleRole(TAccessibleRole::ReadOnlyText);
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(form->Widget())->child(0);
    ASSERT_NE(object->valueInterface(), nullptr);
    // The caption is read with a space as group separator and a comma or a dot as decimal mark,
    // and leading spaces are skipped. For example, "1 234,5" gives 1234.5. Text that is no number
    // gives 0.
    for (const auto& [caption, value] : std::vector<std::pair<std::string, double>>{
             {"0", 0.0}, {"1 234,5", 1234.5}, {"   655,95700", 655.957}, {"-2.5", -2.5}, {"abc", 0.0}}) {
        own.SetCaption(caption);
        EXPECT_DOUBLE_EQ(object->valueInterface()->currentValue().toDouble(), value) << caption;
    }
    // The text is one run, so a reader that splits it there keeps every character.
    own.SetCaption("655,95700");
    // start and end start at -2 so the test can see that attributes wrote them. Offset 3 lies
    // inside "655,95700", and the single run covers all 9 characters, from 0 to 9.
    int start = -2, end = -2;
    object->textInterface()->attributes(3, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 9);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Widget())->child(1)->valueInterface(), nullptr);  // a label
}

TEST_F(AccessibleBridgeTest, AFixedListIsNamedForWhatItIsFor) {
    TControl& list = Get("list");
    list.SetAccessibleName("Monnaie par d\xC3\xA9" "faut");
    // The list is a windowed control, so its accessible object is looked up from its widget rather
    // than from the form.
    QWidget* box = dynamic_cast<TWinControl&>(list).Widget();
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->role(), QAccessible::ComboBox);
    EXPECT_EQ(object->text(QAccessible::Name), QString::fromUtf8("Monnaie par d\xC3\xA9" "faut"));
    // The value is the text of the current item: ItemIndex 1 of ('DEM' 'EUR') gives "EUR", and
    // after SetItemIndex(0) it gives "DEM".
    EXPECT_EQ(object->text(QAccessible::Value), "EUR");
    dynamic_cast<TComboBox&>(list).SetItemIndex(0);
    EXPECT_EQ(object->text(QAccessible::Value), "DEM");
    EXPECT_EQ(object->childCount(), 1);  // its items
}

}  // namespace
}  // namespace tresilva::test
