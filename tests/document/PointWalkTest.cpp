#include "document/PointWalk.h"

#include "support/ChainDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every point of every layer in the layers' order, the processes passed over; the diagram
// point of the system layers only when they are asked for.
TEST(PointWalkTest, VisitsThePointsOfEveryLayerInOrder) {
    ChainDocument chain;
    std::vector<std::string> all;
    ForEachPoint(*chain.document, [&all](const CLayer& layer, const CAirPoint& point) {
        all.push_back(layer.GetName() + "/" + point.GetName());
    });
    std::vector<std::string> user;
    ForEachPoint(
        *chain.document,
        [&user](const CLayer& layer, const CAirPoint& point) {
            user.push_back(layer.GetName() + "/" + point.GetName());
        },
        true);
    const std::vector<std::string> expected = {"Layer1/A", "Layer1/B", "Layer1/C", "Layer1/Q",
                                               "Layer1/M", "Layer1/N", "Layer1/O", "Layer1/R",
                                               "Layer1/P", "Layer2/S", "Layer2/T"};
    EXPECT_EQ(user, expected);
    ASSERT_EQ(all.size(), expected.size() + 1);
    EXPECT_EQ(all.front(), "__Chart/__DiagramAirPoint");
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), all.begin() + 1));

    std::vector<std::string> second;
    ForEachPoint(*chain.document->FindLayer("Layer2"),
                 [&second](CAirPoint& point) { second.push_back(point.GetName()); });
    EXPECT_EQ(second, (std::vector<std::string>{"S", "T"}));
}

} // namespace
