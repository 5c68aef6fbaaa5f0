// The grid the arrow keys move through (core/CurrencyGrid) is the one the main
// window's layout draws: from each result panel c1..c15, every move reaches
// the panel that stands next to it in the layout, or stays at an edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CurrencyGrid.h"
#include "platform/data/LayoutParser.h"
#include "platform/data/Resources.h"

namespace tresilva {
namespace {

// -1 means not yet placed.
struct Cell {
    int row = -1, column = -1;
};

// Walks the layout tree depth first, recording Left and Top for each object named c1 to c15; a
// missing property stays -1, and a later object with the same name overwrites the earlier one.
void FindPanels(const TLayoutObject& object, std::map<int, std::pair<std::int64_t, std::int64_t>>& places) {
    for (int i = 1; i <= 15; ++i) {
        if (object.name != "c" + std::to_string(i)) continue;
        std::int64_t left = -1, top = -1;
        for (const TLayoutProperty& p : object.properties) {
            if (p.name == "Left") left = p.value.integer;
            if (p.name == "Top") top = p.value.integer;
        }
        places[i] = {left, top};
    }
    for (const TLayoutObject& child : object.children) FindPanels(child, places);
}

// Each panel's row and column, numbered by the distinct tops and lefts in order.
std::map<int, Cell> LayoutGrid() {
    // A missing resource gives an empty grid, which the size assertion then reports.
    const auto bytes = FindResource("layouts/main.layout");
    if (!bytes) return {};
    const std::string text(bytes->begin(), bytes->end());
    // Every picture the layout names loads as an empty byte vector.
    const TLayout layout = ParseLayout(text, "main.layout", [](std::string_view) {
        return std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>{});  // pictures do not matter here
    });
    std::map<int, std::pair<std::int64_t, std::int64_t>> places;
    FindPanels(layout.root, places);
    // Ranks positions: the lefts 10, 90, 10, 170 become the sorted unique list 10, 90, 170, so a
    // panel at left 90 is in column 1. Tops are ranked the same way.
    std::vector<std::int64_t> lefts, tops;
    for (const auto& [i, place] : places) {
        lefts.push_back(place.first);
        tops.push_back(place.second);
    }
    for (auto* v : {&lefts, &tops}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    std::map<int, Cell> grid;
    for (const auto& [i, place] : places) {
        // The distance from begin to the found value is its rank, which becomes the panel's
        // column.
        grid[i].column = static_cast<int>(std::find(lefts.begin(), lefts.end(), place.first) - lefts.begin());
        grid[i].row = static_cast<int>(std::find(tops.begin(), tops.end(), place.second) - tops.begin());
    }
    return grid;
}

TEST(CurrencyGridLayout, EveryMoveReachesTheNeighbouringPanelOfTheLayout) {
    const std::map<int, Cell> grid = LayoutGrid();
    ASSERT_EQ(grid.size(), 15u);
    // The grid size is the highest row and column index plus one.
    int rows = 0, columns = 0;
    for (const auto& [i, cell] : grid) {
        rows = std::max(rows, cell.row + 1);
        columns = std::max(columns, cell.column + 1);
    }
    ASSERT_EQ(rows * columns, 15) << "the panels stand in a full grid";
    // Returns the panel at a cell, or 0 when no panel stands there.
    auto at = [&](int row, int column) {
        for (const auto& [i, cell] : grid) {
            if (cell.row == row && cell.column == column) return i;
        }
        return 0;
    };
    struct Move {
        core::GridMove move;
        int dRow, dColumn;
        const char* name;
    };
    const Move moves[] = {{core::GridMove::Left, 0, -1, "left"},
                          {core::GridMove::Right, 0, 1, "right"},
                          {core::GridMove::Up, -1, 0, "up"},
                          {core::GridMove::Down, 1, 0, "down"}};
    for (const auto& [i, cell] : grid) {
        for (const Move& m : moves) {
            // Clamping makes a move past an edge land on the panel itself: Up from row 0 stays at
            // row 0.
            const int row = std::clamp(cell.row + m.dRow, 0, rows - 1);
            const int column = std::clamp(cell.column + m.dColumn, 0, columns - 1);
            EXPECT_EQ(core::GridNeighbour(i, m.move), at(row, column)) << "c" << i << " " << m.name;
        }
    }
}

}  // namespace
}  // namespace tresilva
