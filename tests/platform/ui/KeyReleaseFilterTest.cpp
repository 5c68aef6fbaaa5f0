// The key-release rules on their own: which releases reach the form, when,
// and in what order, for each way a window system repeats a held key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/KeyReleaseFilter.h"
#include "tests/TestRows.h"

namespace tresilva::test {
namespace {

using tresilva::test::PrintTo;

// One stroke: press or release, the key, its timestamp (0: none), and the toolkit's mark.
struct Step {
    char kind;  // 'P' press, 'R' release
    std::uint32_t id;
    std::uint64_t time;
    bool marked = false;
};

// What the form hears, in order: "P5" for a press of key 5 (always passed on
// by the window), "R5@1900" for a release passed on; after the steps, what
// was still waiting is passed on as the waiting time ends.
std::string Heard(KeyReleaseFilter& filter, const std::vector<Step>& steps) {
    std::string heard;
    auto deliver = [&](const std::vector<TKeyStroke>& releases) {
        for (const TKeyStroke& r : releases) heard += "R" + std::to_string(r.id) + "@" + std::to_string(r.time) + " ";
    };
    for (const Step& s : steps) {
        TKeyStroke stroke;
        stroke.id = s.id;
        stroke.time = s.time;
        stroke.autoRepeat = s.marked;
        if (s.kind == 'P') {
            deliver(filter.Press(stroke));
            heard += "P" + std::to_string(s.id) + " ";
        } else {
            deliver(filter.Release(stroke));
        }
    }
    if (filter.Waiting()) heard += "| ";
    deliver(filter.TakeWaiting());
    if (!heard.empty()) heard.pop_back();
    return heard;
}

struct FilterRow {
    const char* name;
    TKeyRepeat repeat;
    std::vector<Step> steps;
    const char* heard;  // "|" marks the end of the waiting time
};

class KeyReleaseFilterTest : public testing::TestWithParam<FilterRow> {};

TEST_P(KeyReleaseFilterTest, PassesOnTheRealReleases) {
    KeyReleaseFilter filter(GetParam().repeat);
    EXPECT_EQ(Heard(filter, GetParam().steps), GetParam().heard);
}

constexpr auto kPairs = TKeyRepeat::UnmarkedPairs;
constexpr auto kMarked = TKeyRepeat::Marked;
constexpr auto kPresses = TKeyRepeat::PressesOnly;

INSTANTIATE_TEST_SUITE_P(
    Rows, KeyReleaseFilterTest,
    testing::Values(
        // A held key: one release at the end, however the repeats come.
        FilterRow{"heldUnmarkedPairs", kPairs,
                  {{'P', 5, 1000}, {'R', 5, 1660}, {'P', 5, 1660}, {'R', 5, 1700}, {'P', 5, 1700}, {'R', 5, 1900}},
                  "P5 P5 P5 | R5@1900"},
        FilterRow{"heldMarked", kMarked,
                  {{'P', 5, 1000}, {'R', 5, 1660, true}, {'P', 5, 1660, true}, {'R', 5, 1900}},
                  "P5 P5 R5@1900"},
        FilterRow{"heldPressesOnly", kPresses, {{'P', 5, 1000}, {'P', 5, 1660}, {'P', 5, 1700}, {'R', 5, 1900}},
                  "P5 P5 P5 R5@1900"},
        FilterRow{"heldMarkedPairsOnPlainX", kPairs,
                  {{'P', 5, 1000}, {'R', 5, 1660, true}, {'P', 5, 1660, true}, {'R', 5, 1900}},
                  "P5 P5 | R5@1900"},
        // A release goes at once unless the server may pair it unmarked.
        FilterRow{"tapMarked", kMarked, {{'P', 22, 1000}, {'R', 22, 1040}}, "P22 R22@1040"},
        FilterRow{"tapPressesOnly", kPresses, {{'P', 22, 1000}, {'R', 22, 1040}}, "P22 R22@1040"},
        FilterRow{"tapUnmarkedPairsWaits", kPairs, {{'P', 22, 1000}, {'R', 22, 1040}}, "P22 | R22@1040"},
        FilterRow{"untimedGoesAtOnce", kPairs, {{'P', 22, 0}, {'R', 22, 0}}, "P22 R22@0"},
        // Quick strokes of one key are each a stroke: Qt's guess from a press a
        // millisecond later is not a repeat where the server sends no pairs.
        FilterRow{"quickStrokesPressesOnly", kPresses,
                  {{'P', 22, 1000}, {'R', 22, 1001, true}, {'P', 22, 1002, true}, {'R', 22, 1003}},
                  "P22 R22@1001 P22 R22@1003"},
        FilterRow{"quickStrokesSameTimePressesOnly", kPresses,
                  {{'P', 22, 1000}, {'R', 22, 1001}, {'P', 22, 1001}, {'R', 22, 1001}},
                  "P22 R22@1001 P22 R22@1001"},
        FilterRow{"quickStrokesOtherTimeUnmarkedPairs", kPairs,
                  {{'P', 22, 1000}, {'R', 22, 1001}, {'P', 22, 1002}, {'R', 22, 1003}},
                  "P22 R22@1001 P22 | R22@1003"},
        // A press of another key at the same time does not pair.
        FilterRow{"otherKeySameTime", kPairs, {{'P', 22, 1000}, {'R', 22, 1040}, {'P', 23, 1040}, {'R', 23, 1041}},
                  "P22 R22@1040 P23 | R23@1041"},
        // Several keys down: each release in its turn.
        FilterRow{"rolledKeys", kPresses,
                  {{'P', 10, 1000}, {'P', 11, 1001}, {'R', 10, 1002}, {'R', 11, 1003}},
                  "P10 P11 R10@1002 R11@1003"},
        // Only this window's presses: the release of a key pressed elsewhere, or twice, is dropped.
        FilterRow{"pressedElsewhere", kPresses, {{'R', 36, 1000}, {'P', 9, 1001}, {'R', 36, 1002}, {'R', 9, 1003}},
                  "P9 R9@1003"},
        FilterRow{"releasedTwice", kMarked, {{'P', 9, 1000}, {'R', 9, 1001}, {'R', 9, 1002}}, "P9 R9@1001"},
        FilterRow{"pressedElsewhereUnmarkedPairs", kPairs, {{'R', 36, 1000}}, ""}),
    RowName{});

TEST(KeyReleaseFilterProcessTest, AFilterTakesTheWayTheProcessWasGiven) {
    const TKeyRepeat before = KeyReleaseFilter::WindowSystemRepeat();
    KeyReleaseFilter::SetWindowSystemRepeat(TKeyRepeat::PressesOnly);
    KeyReleaseFilter filter;
    KeyReleaseFilter::SetWindowSystemRepeat(before);
    EXPECT_EQ(Heard(filter, {{'P', 5, 1000}, {'R', 5, 1040}}), "P5 R5@1040");
}

}  // namespace
}  // namespace tresilva::test
