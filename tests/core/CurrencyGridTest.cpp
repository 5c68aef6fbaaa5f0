// The grid of currencies the arrow keys move through (its agreement with the
// main window's layout is checked in tests/app/CurrencyGridLayoutTest.cpp).
#include <gtest/gtest.h>

#include "core/CurrencyGrid.h"

namespace tresilva::core {
namespace {

TEST(CurrencyGrid, MovesWithinRowsAndColumnsAndStopsAtTheEdges) {
    struct Row {
        int from;
        GridMove move;
        int to;
    };
    const Row rows[] = {
        {1, GridMove::Right, 5},  {5, GridMove::Right, 9},   {9, GridMove::Right, 9},    // top row, right edge
        {9, GridMove::Left, 5},   {1, GridMove::Left, 1},                                // left edge
        {1, GridMove::Down, 2},   {4, GridMove::Down, 13},   {13, GridMove::Down, 13},   // first column, bottom
        {1, GridMove::Up, 1},     {13, GridMove::Up, 4},                                 // top edge
        {6, GridMove::Left, 2},   {6, GridMove::Right, 10},  {6, GridMove::Up, 5},  {6, GridMove::Down, 7},
        {12, GridMove::Down, 15}, {15, GridMove::Right, 15}, {15, GridMove::Left, 14}, {14, GridMove::Up, 8},
        {0, GridMove::Right, 0},  {16, GridMove::Left, 0},                               // no such currency
    };
    for (const Row& r : rows) {
        EXPECT_EQ(GridNeighbour(r.from, r.move), r.to) << r.from << " move " << static_cast<int>(r.move);
    }
}

}  // namespace
}  // namespace tresilva::core
