// the amount entry, its state machine and its edge cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Converter.h"
#include "core/Errors.h"
#include "tests/core/ConverterFixture.h"
#include "tests/TestRows.h"

namespace tresilva::core {
namespace {

using test::PrintTo;
using test::RowName;

using testing::TRecordingWindow;

// A converter with FRF current.
struct Entry : testing::ConverterFixture {
    // The fixture constructor has already loaded every rate with the chosen separator; current 6
    // is the FRF row of the currency table, so each conversion in these tests writes the display
    // text into panel caption 6.
    explicit Entry(char separator = ',') : ConverterFixture(separator) { converter.SetCurrent(6); }
    // Sets the state directly, without going through the key handlers, so a test can start in any
    // of the three states; the calls are cleared last so the setters' own calls don't count and
    // only those caused by the action under test are recorded.
    void Start(const std::string& display, bool separatorTyped) {
        converter.SetDisplayText(display);
        converter.SetSeparatorTyped(separatorTyped);
        window.calls.clear();
    }
};

// ---------------------------------------------------------------- the state table

enum class Action { TypeDigit, TypeSeparator, ClickDigit, ClickSeparator, Backspace, EraseKey, Delete };

// One row of the entry state table: a start text and flag, one action, the text and flag expected
// after it, and whether a conversion followed.
struct TransitionRow {
    const char* name;
    const char* display;
    bool separatorTyped;  // true exactly in the state Fraction
    Action action;
    char digit;           // for the digit actions
    const char* after;
    bool separatorTypedAfter;
    // False only where the action is ignored outright, so no display write and no conversion is
    // recorded.
    bool converts;
};

class Transition : public ::testing::TestWithParam<TransitionRow> {};

// Runs one action from the row's start state and checks the window, the converter's own state and
// whether a conversion happened, all against the same row.
TEST_P(Transition, DisplayStateAndConversion) {
    const auto& row = GetParam();
    Entry e;
    e.Start(row.display, row.separatorTyped);
    // The key is passed as a local variable because FormKeyPress may rewrite it; the KeyPress
    // suite checks the value it leaves.
    char key;
    switch (row.action) {
        case Action::TypeDigit: key = row.digit; e.converter.FormKeyPress(key); break;
        case Action::TypeSeparator: key = ','; e.converter.FormKeyPress(key); break;
        case Action::ClickDigit: e.converter.KeyClick(row.digit); break;
        case Action::ClickSeparator: e.converter.KeyClick(kSeparatorKey); break;
        // The Backspace and Delete actions are the release of key codes 8 and 46; any other
        // released key only redraws and converts.
        case Action::Backspace: e.converter.FormKeyUp(8); break;
        case Action::EraseKey: e.converter.EraseKeyClick(); break;
        case Action::Delete: e.converter.FormKeyUp(46); break;
    }
    EXPECT_EQ(e.window.display, row.after);
    EXPECT_EQ(e.converter.DisplayText(), row.after);  // the converter's own text, never read back
    EXPECT_EQ(e.converter.SeparatorTyped(), row.separatorTypedAfter);
    EXPECT_EQ(e.window.Converted(), row.converts);
    if (row.converts) {
        // The source panel is the current one, 6, and shows the text as typed rather than a
        // converted value.
        EXPECT_EQ(e.window.captions[6], row.after);  // the source panel shows the display text
    }
}

// The rows show these rules: a digit on "0" replaces it, so "0" plus '0' stays "0"; removing the
// last single character leaves "0", not empty; Delete always resets to "0" and clears the flag; a
// second separator in Fraction changes nothing and skips the conversion; removing the separator
// itself clears the flag.
INSTANTIATE_TEST_SUITE_P(
    Entry, Transition,
    ::testing::Values(
        // Zero "0"
        TransitionRow{"Zero_Digit0", "0", false, Action::TypeDigit, '0', "0", false, true},
        TransitionRow{"Zero_Digit7", "0", false, Action::TypeDigit, '7', "7", false, true},
        TransitionRow{"Zero_ClickDigit7", "0", false, Action::ClickDigit, '7', "7", false, true},
        TransitionRow{"Zero_Separator", "0", false, Action::TypeSeparator, 0, "0,", true, true},
        TransitionRow{"Zero_ClickSeparator", "0", false, Action::ClickSeparator, 0, "0,", true, true},
        TransitionRow{"Zero_Backspace", "0", false, Action::Backspace, 0, "0", false, true},
        TransitionRow{"Zero_EraseKey", "0", false, Action::EraseKey, 0, "0", false, true},
        TransitionRow{"Zero_Delete", "0", false, Action::Delete, 0, "0", false, true},
        // Integer "12"
        TransitionRow{"Integer_Digit", "12", false, Action::TypeDigit, '3', "123", false, true},
        TransitionRow{"Integer_Digit0", "12", false, Action::TypeDigit, '0', "120", false, true},
        TransitionRow{"Integer_Separator", "12", false, Action::TypeSeparator, 0, "12,", true, true},
        TransitionRow{"Integer_Backspace", "12", false, Action::Backspace, 0, "1", false, true},
        TransitionRow{"Integer_EraseKey", "12", false, Action::EraseKey, 0, "1", false, true},
        TransitionRow{"Integer_OneCharBackspace", "7", false, Action::Backspace, 0, "0", false, true},
        TransitionRow{"Integer_OneCharEraseKey", "7", false, Action::EraseKey, 0, "0", false, true},
        TransitionRow{"Integer_Delete", "12", false, Action::Delete, 0, "0", false, true},
        // Fraction "12,5"
        TransitionRow{"Fraction_Digit", "12,5", true, Action::TypeDigit, '3', "12,53", true, true},
        TransitionRow{"Fraction_SeparatorIgnored", "12,5", true, Action::TypeSeparator, 0, "12,5", true, false},
        TransitionRow{"Fraction_ClickSeparatorIgnored", "12,5", true, Action::ClickSeparator, 0, "12,5", true, false},
        TransitionRow{"Fraction_BackspaceDigit", "12,5", true, Action::Backspace, 0, "12,", true, true},
        TransitionRow{"Fraction_BackspaceSeparator", "12,", true, Action::Backspace, 0, "12", false, true},
        TransitionRow{"Fraction_EraseKeySeparator", "12,", true, Action::EraseKey, 0, "12", false, true},
        TransitionRow{"Fraction_BackspaceToZero", "0,", true, Action::Backspace, 0, "0", false, true},
        TransitionRow{"Fraction_Delete", "12,5", true, Action::Delete, 0, "0", false, true}),
    RowName());

// ---------------------------------------------------------------- FormKeyPress

struct KeyPressRow {
    const char* name;
    char separator;
    // The keyAfter column shows that a point or comma typed is rewritten to the converter's own
    // separator.
    char typed;
    char keyAfter;          // the key as the handler leaves it
    const char* display;    // after typing on "1"
    const char* flashed;    // "" when no key flashes
};

class KeyPress : public ::testing::TestWithParam<KeyPressRow> {};

// Every row starts from "1" and types one character, then checks the rewritten key, the text and
// which on-screen key flashed.
TEST_P(KeyPress, AcceptsReplacesAndFlashes) {
    const auto& row = GetParam();
    Entry e(row.separator);
    e.Start("1", false);
    char key = row.typed;
    e.converter.FormKeyPress(key);
    EXPECT_EQ(key, row.keyAfter);
    EXPECT_EQ(e.window.display, row.display);
    const auto hides = e.window.CallsStartingWith("HideKey");
    // An empty flashed text marks an ignored key: not even the display or a conversion is touched.
    if (*row.flashed == 0) {
        EXPECT_TRUE(hides.empty());
        EXPECT_TRUE(e.window.calls.empty());  // ignored: nothing happens at all
    } else {
        // Exactly one key is hidden, so the flash happens once per key press.
        EXPECT_EQ(hides, std::vector<std::string>{std::string("HideKey(") + row.flashed + ")"});
        // hidden and shown again, nothing in between, after the conversion
        ASSERT_GE(e.window.calls.size(), 2u);
        // The last two calls are the hide and show, so the flash comes after the display write and
        // the conversion.
        EXPECT_EQ(e.window.calls[e.window.calls.size() - 2], std::string("HideKey(") + row.flashed + ")");
        EXPECT_EQ(e.window.calls.back(), std::string("ShowKey(") + row.flashed + ")");
    }
}

// Both separator characters enter whichever separator the converter uses and flash key "P";
// letters, minus, space and the backspace character are all ignored.
INSTANTIATE_TEST_SUITE_P(
    Entry, KeyPress,
    ::testing::Values(KeyPressRow{"Digit", ',', '5', '5', "15", "5"},
                      KeyPressRow{"Digit0", ',', '0', '0', "10", "0"},
                      KeyPressRow{"CommaWithComma", ',', ',', ',', "1,", "P"},
                      KeyPressRow{"PointEntersComma", ',', '.', ',', "1,", "P"},
                      KeyPressRow{"CommaEntersPoint", '.', ',', '.', "1.", "P"},
                      KeyPressRow{"PointWithPoint", '.', '.', '.', "1.", "P"},
                      KeyPressRow{"LetterIgnored", ',', 'a', 'a', "1", ""},
                      KeyPressRow{"MinusIgnored", ',', '-', '-', "1", ""},
                      KeyPressRow{"SpaceIgnored", ',', ' ', ' ', "1", ""},
                      KeyPressRow{"BackspaceCharIgnored", ',', '\b', '\b', "1", ""}),
    RowName());

// ---------------------------------------------------------------- edge cases

TEST(Entry, Typing12Point5GivesCommaText) {
    // Typing '1' on "0" replaces it, '2' appends, '.' becomes ',' because this converter's
    // separator is ',', and '5' appends: "12,5" with the flag set.
    Entry e;
    e.Start("0", false);
    for (char c : std::string("12.5")) {
        char key = c;
        e.converter.FormKeyPress(key);
    }
    EXPECT_EQ(e.window.display, "12,5");
    EXPECT_TRUE(e.converter.SeparatorTyped());
}

// In Fraction the separator press is ignored but the P key still flashes, and these two calls are
// the only ones recorded: no display write, no conversion.
TEST(Entry, SecondSeparatorIgnoredButTPFlashes) {
    Entry e;
    e.Start("12,5", true);
    char key = '.';
    e.converter.FormKeyPress(key);
    EXPECT_EQ(e.window.calls, (std::vector<std::string>{"HideKey(P)", "ShowKey(P)"}));
}

// Five Backspace releases from "12,5": the digit goes first with the flag still set, then the
// separator clears it, then "1", then "0", and one more on "0" stays "0".
TEST(Entry, ErasingStepByStep) {
    Entry e;
    e.Start("12,5", true);
    const std::vector<std::pair<std::string, bool>> steps = {
        {"12,", true}, {"12", false}, {"1", false}, {"0", false}, {"0", false}};
    for (const auto& [display, typed] : steps) {
        e.converter.FormKeyUp(8);
        EXPECT_EQ(e.window.display, display);
        EXPECT_EQ(e.converter.SeparatorTyped(), typed) << display;
    }
}

// Delete clears the flag, so a later separator is accepted again and appends to "0".
TEST(Entry, DeleteThenSeparatorGivesZeroComma) {
    Entry e;
    e.Start("12,5", true);
    e.converter.FormKeyUp(46);
    EXPECT_EQ(e.window.display, "0");
    EXPECT_FALSE(e.converter.SeparatorTyped());
    e.converter.KeyClick(kSeparatorKey);
    EXPECT_EQ(e.window.display, "0,");
}

// For any released key other than the two erase codes, the text is written back unchanged, then
// converted into panel 6, and the flag stays set.
TEST(Entry, ReleaseOfAnyKeyConvertsWithTextUnchanged) {
    for (std::uint16_t key : {16, 37, 65, 53, 13, 0xFFFF}) {  // Shift, left arrow, "A", "5", Enter, anything
        Entry e;
        e.Start("12,5", true);
        e.converter.FormKeyUp(key);
        EXPECT_EQ(e.window.calls[0], "SetDisplayText(12,5)");
        EXPECT_EQ(e.window.calls[1], "SetPanelCaption(6,12,5)");
        EXPECT_EQ(e.window.display, "12,5");
        EXPECT_TRUE(e.converter.SeparatorTyped());
    }
}

// Clicks don't limit the length: 298 clicks on "0," give 300 characters; the next key release,
// here code 16, cuts the text to 255 characters, which is "0," and 253 zeros.
TEST(Entry, OnScreenKeysGrowBeyond255UntilTheNextRelease) {
    Entry e;
    e.Start("0,", true);
    for (int i = 2; i < 300; ++i) e.converter.KeyClick('0');
    EXPECT_EQ(e.window.display.size(), 300u);
    e.converter.FormKeyUp(16);
    EXPECT_EQ(e.window.display, "0," + std::string(253, '0'));
}

// The erase key first cuts 300 characters to 255, then removes one, leaving 254: "0," and 252
// zeros.
TEST(Entry, EraseKeyCutsTo255ThenRemovesOne) {
    Entry e;
    e.Start("0," + std::string(298, '0'), true);
    e.converter.EraseKeyClick();
    EXPECT_EQ(e.window.display, "0," + std::string(252, '0'));
}

// Each press reaches 256 characters at most and the following release cuts back to 255, so the
// text never stays longer than 255.
TEST(Entry, KeyboardStopsGrowingAt255) {
    // Each typed character is followed by its key's release.
    Entry e;
    e.Start("0,", true);
    for (int i = 0; i < 300; ++i) {
        char key = '0';
        e.converter.FormKeyPress(key);
        e.converter.FormKeyUp(48);
    }
    EXPECT_EQ(e.window.display.size(), 255u);
}

// Erasing removes the whole two-byte character, not its last byte; the 255-character cut likewise
// keeps 255 characters, which here are 510 bytes.
TEST(Entry, EraseCountsCharactersNotBytes) {
    Entry e;
    e.Start("12\xC3\xA9", false);  // a two-byte character at the end
    e.converter.EraseKeyClick();
    EXPECT_EQ(e.window.display, "12");
    std::string long_text;
    for (int i = 0; i < 300; ++i) long_text += "\xC3\xA9";
    e.Start(long_text, false);
    EXPECT_EQ(e.converter.EraseCopy().size(), 510u);  // 255 characters of two bytes
}

// A clicked digit or separator is appended and its key flashed last; an unknown key throws
// invalid_argument and leaves the text as it was.
TEST(Entry, ClickHandlers) {
    Entry e;
    e.Start("0", false);
    e.converter.KeyClick('4');
    EXPECT_EQ(e.window.display, "4");
    EXPECT_EQ(e.window.calls.back(), "ShowKey(4)");
    e.converter.KeyClick(kSeparatorKey);
    EXPECT_EQ(e.window.display, "4,");
    EXPECT_EQ(e.window.calls.back(), "ShowKey(P)");
    EXPECT_THROW(e.converter.KeyClick('x'), std::invalid_argument);
    EXPECT_EQ(e.window.display, "4,");
}

// Each of the twelve characters gives a hide and a show, 24 calls, with point and comma both
// flashing the separator key; other characters, "P" itself included, give no call.
TEST(Entry, FlashKeyOnlyForKeysThatExist) {
    Entry e;
    e.Start("0", false);
    for (char c : std::string("0123456789,.")) e.converter.FlashKey(c);
    EXPECT_EQ(e.window.calls.size(), 24u);
    e.window.calls.clear();
    for (char c : std::string("aP -+E")) e.converter.FlashKey(c);
    EXPECT_TRUE(e.window.calls.empty());
}

// AppendChar writes the display first and converts second, so the source caption matches the new
// text.
TEST(Entry, AppendCharCallOrder) {
    Entry e;
    e.Start("1", false);
    e.converter.AppendChar('2');
    ASSERT_GE(e.window.calls.size(), 2u);
    EXPECT_EQ(e.window.calls[0], "SetDisplayText(12)");
    EXPECT_EQ(e.window.calls[1], "SetPanelCaption(6,12)");  // the conversion comes after the display
}

// ---------------------------------------------------------------- failures

TEST(EntryFailure, FailedConvertLeavesTheKeyUnflashed) {
    // A zero dollar rate makes the conversion divide 5 by 0 and throw EZeroDivide.
    Entry e;
    e.converter.LoadEditableRates("0", "0,70807", "129,289");
    e.converter.SetCurrent(kUSD);  // a zero rate: 5 / 0
    e.Start("0", false);
    char key = '5';
    EXPECT_THROW(e.converter.FormKeyPress(key), EZeroDivide);
    // The text is written before the conversion, and the flash only comes after a conversion that
    // succeeds, so a throw leaves no key flashed.
    EXPECT_EQ(e.window.display, "5");  // the text already written stays
    EXPECT_TRUE(e.window.CallsStartingWith("HideKey").empty());
    EXPECT_THROW(e.converter.KeyClick('5'), EZeroDivide);
    EXPECT_TRUE(e.window.CallsStartingWith("HideKey").empty());
}

// On a separator press the flag is set only after the conversion succeeds, so the throw leaves it
// false even though "5," is already shown.
TEST(EntryFailure, FailedConvertLeavesSeparatorTypedUnset) {
    Entry e;
    e.converter.LoadEditableRates("0", "0,70807", "129,289");
    e.converter.SetCurrent(kUSD);
    e.Start("5", false);
    char key = ',';
    EXPECT_THROW(e.converter.FormKeyPress(key), EZeroDivide);
    EXPECT_EQ(e.window.display, "5,");
    EXPECT_FALSE(e.converter.SeparatorTyped());
    EXPECT_TRUE(e.window.CallsStartingWith("HideKey").empty());
    // so a second separator is appended again
    EXPECT_THROW(e.converter.KeyClick(kSeparatorKey), ECoreError);
    EXPECT_EQ(e.window.display, "5,,");
}

// On erase the order is reversed: the flag is cleared together with the text, before the
// conversion, so the throw leaves it false.
TEST(EntryFailure, FailedConvertAfterErase) {
    Entry e;
    e.converter.LoadEditableRates("0", "0,70807", "129,289");
    e.converter.SetCurrent(kUSD);
    e.Start("12,", true);
    EXPECT_THROW(e.converter.FormKeyUp(8), EZeroDivide);
    EXPECT_EQ(e.window.display, "12");  // written before the conversion
    EXPECT_FALSE(e.converter.SeparatorTyped());
}

}  // namespace
}  // namespace tresilva::core
