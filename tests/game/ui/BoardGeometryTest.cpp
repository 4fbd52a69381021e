/*
 * Checks the conversion from a pixel to a cell and from a cell to its pixel position, at the
 * borders of both editions. Columns and rows count from 1; a cell is 30 pixels wide and 29 high.
 * The editions differ in their left edge (10 or 30) and their number of columns, while the rows
 * start at y 29 in both.
 */
#include <gtest/gtest.h>

#include "game/ui/BoardGeometry.h"

using namespace klunker;

namespace {

struct HitCase {
    const Edition& edition;
    int x, y;
    bool valid;
    int column, row;
};

TEST(HitTest, BordersOfBothEditions)
{
    const HitCase cases[] = {
        // premium: column 1 spans x 10..39, column 32 x 940..969
        {PremiumEdition, 0, 100, false, 0, 3},
        {PremiumEdition, 9, 100, false, 0, 3},
        {PremiumEdition, 10, 100, true, 1, 3},
        {PremiumEdition, 39, 100, true, 1, 3},
        {PremiumEdition, 40, 100, true, 2, 3},
        {PremiumEdition, 969, 100, true, 32, 3},
        {PremiumEdition, 970, 100, false, 33, 3},
        // rows: row 1 starts at y 29, row 10 ends at 318 for the hit test
        {PremiumEdition, 10, 28, false, 1, 0},
        {PremiumEdition, 10, 29, true, 1, 1},
        {PremiumEdition, 10, 318, true, 1, 10},
        {PremiumEdition, 10, 319, false, 1, 11},
        // standard: column 1 spans x 30..59, column 16 x 480..509
        {StandardEdition, 29, 100, false, 0, 3},
        {StandardEdition, 30, 100, true, 1, 3},
        {StandardEdition, 509, 100, true, 16, 3},
        {StandardEdition, 510, 100, false, 17, 3},
        {StandardEdition, 300, 0, false, 10, 0},
        // negative coordinates never hit a cell, even where division rounds to 0
        {StandardEdition, -5, 100, false, 0, 3},
        {PremiumEdition, -19, 100, false, 0, 3},
        {PremiumEdition, 15, -20, false, 1, 0},
    };
    for (const auto& c : cases) {
        const BoardHit hit = HitTest(c.edition, c.x, c.y);
        EXPECT_EQ(hit.valid, c.valid) << c.edition.ProgramName << " at " << c.x << "," << c.y;
        // Column and row are compared for hits alone; in the cases that miss, the listed numbers
        // are not checked.
        if (c.valid) {
            EXPECT_EQ(hit.column, c.column) << c.edition.ProgramName << " at " << c.x << "," << c.y;
            EXPECT_EQ(hit.row, c.row) << c.edition.ProgramName << " at " << c.x << "," << c.y;
        }
    }
}

TEST(CellGeometry, CellsOfBothEditions)
{
    EXPECT_EQ(CellLeft(PremiumEdition, 1), 10);
    // 10 + 31 * 30 = 940; for the last standard column it is 30 + 15 * 30 = 480.
    EXPECT_EQ(CellLeft(PremiumEdition, 32), 940);
    EXPECT_EQ(CellLeft(StandardEdition, 1), 30);
    EXPECT_EQ(CellLeft(StandardEdition, 16), 480);
    EXPECT_EQ(CellTop(1), 29);
    // Row 10 starts at 29 + 9 * 29 = 290, and a drawn stone is 33 high, so its last line is 322.
    // That is four lines below 318, where the hit test ends.
    EXPECT_EQ(CellTop(10) + StoneDrawHeight - 1, 322);
}

}  // namespace
