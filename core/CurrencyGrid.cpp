/*
 * Finds the arrow-key neighbour of a currency by searching the fixed grid for its cell, stepping
 * one cell and staying put at an edge.
 */
#include "core/CurrencyGrid.h"

#include "core/Currency.h"

namespace tresilva::core {

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 3;
// [row][column]: the panels' places on the window.
constexpr int kGrid[kRows][kColumns] = {{1, 5, 9}, {2, 6, 10}, {3, 7, 11}, {4, 8, 12}, {kUSD, kGBP, kJPY}};

}  // namespace

int GridNeighbour(int currency, GridMove move) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (kGrid[row][column] != currency) continue;
            // The loop counters are moved in place and the cell is read at once, so the return
            // must follow the switch: Down from EUR (12) gives JPY (15), and Left from DEM (1)
            // stays 1.
            switch (move) {
                case GridMove::Left: column = column > 0 ? column - 1 : column; break;
                case GridMove::Right: column = column < kColumns - 1 ? column + 1 : column; break;
                case GridMove::Up: row = row > 0 ? row - 1 : row; break;
                case GridMove::Down: row = row < kRows - 1 ? row + 1 : row; break;
            }
            return kGrid[row][column];
        }
    }
    return 0;
}

}  // namespace tresilva::core
