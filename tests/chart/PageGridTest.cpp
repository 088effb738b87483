#include "chart/PageGrid.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// Every item whose bounds meet the query's, border included, is listed: across cell
// borders, at negative coordinates, and for items and queries over very many cells.
TEST(PageGridTest, ListsEveryItemWhoseBoundsMeetTheQuery) {
    const std::vector<PageRect> items{
        {0, 10, 10, 0},                  // one cell
        {250, 300, 270, 240},            // across a cell border
        {-700, -500, -600, -900},        // negative
        {-1000000000, 5, 1000000000, 0}, // over a great many cells
        {5000, 5010, 5010, 5000},        // far from every query
    };
    PageGrid grid;
    for (std::size_t i = 0; i < items.size(); ++i)
        grid.Add(i, items[i]);
    const std::vector<PageRect> queries{
        {10, 20, 20, 10},                                   // touching the first at a corner
        {255, 256, 257, 255},                               // inside the second, in its upper cell
        {-650, -600, -640, -700},                           // inside the third
        {-2000000000, 2000000000, 2000000000, -2000000000}, // everywhere
        {100, 100, 120, 80},                                // near nothing but the wide one
    };
    for (const PageRect& query : queries) {
        std::set<std::size_t> listed;
        grid.AnyNear(query, [&](std::size_t item) {
            listed.insert(item);
            return false;
        });
        for (std::size_t i = 0; i < items.size(); ++i)
            if (PageGrid::Meet(query.Normalized(), items[i].Normalized())) {
                EXPECT_TRUE(listed.count(i)) << "item " << i << " for query at " << query.left;
            }
    }
    // The search stops at the first item the visitor accepts.
    int visits = 0;
    EXPECT_TRUE(grid.AnyNear({-2000000000, 2000000000, 2000000000, -2000000000},
                             [&](std::size_t) { return ++visits == 1; }));
    EXPECT_EQ(visits, 1);
}
