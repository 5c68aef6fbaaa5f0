#pragma once
// The currencies as the main window lays them out: three columns of five,
// DEM ATS BEF ESP USD | FIM FRF IEP ITL GBP | LUF NLG PTE EUR JPY. The arrow
// keys move the selection through this grid.
namespace tresilva::core {

enum class GridMove { Left, Right, Up, Down };

// The currency next to `currency` (1..15) in the direction of `move`; the same
// currency at an edge of the grid; 0 for an index outside 1..15.
int GridNeighbour(int currency, GridMove move);

}  // namespace tresilva::core
