#include "platform/ui/ShownAreas.h"

#include <gtest/gtest.h>

#include <vector>

namespace tresilva {
namespace {

struct Case {
    const char* name;
    std::vector<TRect> added;
    std::vector<TRect> rects;  // in the order they were last joined
};

TEST(ShownAreasTest, AreasCloseTogetherGoAsOneRectangle) {
    const Case cases[] = {
        {"one area", {Rect(5, 5, 20, 10)}, {Rect(5, 5, 20, 10)}},
        {"an empty area adds nothing", {Rect(5, 5, 5, 10)}, {}},
        {"side by side", {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)}, {Rect(0, 0, 20, 10)}},
        {"overlapping", {Rect(0, 0, 10, 10), Rect(5, 5, 15, 15)}, {Rect(0, 0, 15, 15)}},
        {"inside another", {Rect(0, 0, 100, 100), Rect(10, 10, 20, 20)}, {Rect(0, 0, 100, 100)}},
        // Two result panels of a row: 14 pixels apart.
        {"a narrow gap", {Rect(150, 83, 271, 101), Rect(285, 83, 406, 101)}, {Rect(150, 83, 406, 101)}},
        // Two rows of panels 22 pixels apart: 391 x 22 unchanged pixels between.
        {"rows apart",
         {Rect(150, 83, 541, 101), Rect(150, 123, 541, 141)},
         {Rect(150, 83, 541, 101), Rect(150, 123, 541, 141)}},
        {"far apart", {Rect(0, 0, 10, 10), Rect(200, 200, 210, 210)}, {Rect(0, 0, 10, 10), Rect(200, 200, 210, 210)}},
        // The waste allowed, exactly, and one pixel more.
        {"at the limit",
         {Rect(0, 0, 1, 1), Rect(0, kShownAreaJoinWaste + 1, 1, kShownAreaJoinWaste + 2)},
         {Rect(0, 0, 1, kShownAreaJoinWaste + 2)}},
        {"past the limit",
         {Rect(0, 0, 1, 1), Rect(0, kShownAreaJoinWaste + 2, 1, kShownAreaJoinWaste + 3)},
         {Rect(0, 0, 1, 1), Rect(0, kShownAreaJoinWaste + 2, 1, kShownAreaJoinWaste + 3)}},
        // Overlapping squares whose bounds hold 2 x 46 x 46 pixels of neither:
        // just too many (the overlap counts once).
        {"overlapping, apart enough",
         {Rect(0, 0, 60, 60), Rect(46, 46, 106, 106)},
         {Rect(0, 0, 60, 60), Rect(46, 46, 106, 106)}},
        // A third area between two apart joins all three.
        {"a bridge",
         {Rect(0, 0, 40, 10), Rect(1000, 0, 1040, 10), Rect(40, 0, 1000, 10)},
         {Rect(0, 0, 1040, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TShownAreas areas;
        for (const TRect& r : c.added) areas.Add(r);
        EXPECT_EQ(areas.Rects(), c.rects);
        areas.Clear();
        EXPECT_TRUE(areas.Rects().empty());
    }
}

TEST(ShownAreasTest, AddGivesTheRectangleThatHoldsTheArea) {
    TShownAreas areas;
    EXPECT_EQ(areas.Add(Rect(0, 0, 10, 10)), Rect(0, 0, 10, 10));
    EXPECT_EQ(areas.Add(Rect(12, 0, 20, 10)), Rect(0, 0, 20, 10));
    EXPECT_EQ(areas.Add(Rect(300, 300, 310, 310)), Rect(300, 300, 310, 310));
}

}  // namespace
}  // namespace tresilva
