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

// The processes of every layer, or of the user layers alone; the two kinds in one pass keep
// the layer's order; a name search finds points only.
TEST(PointWalkTest, VisitsProcessesAndBothKindsInTheLayersOrder) {
    ChainDocument chain;
    std::vector<std::string> ends;
    ForEachProcess(
        *chain.document,
        [&ends](const CLayer& layer, const CAirProcess& process) {
            ends.push_back(layer.GetName() + "/" + process.GetEndPoint()->GetName());
        },
        true);
    EXPECT_EQ(ends, (std::vector<std::string>{"Layer1/B", "Layer1/C", "Layer1/M", "Layer1/N",
                                              "Layer1/O", "Layer1/P", "Layer2/T"}));
    int processes = 0;
    ForEachProcess(*chain.document, [&processes](CLayer&, CAirProcess&) { ++processes; });
    EXPECT_EQ(processes, 7); // the system layers hold none

    CLayer& second = *chain.document->FindLayer("Layer2");
    std::vector<std::string> both;
    ForEachPointAndProcess(
        second, [&both](CAirPoint& point) { both.push_back("point " + point.GetName()); },
        [&both](CAirProcess& process) {
            both.push_back("process to " + process.GetEndPoint()->GetName());
        });
    EXPECT_EQ(both, (std::vector<std::string>{"point S", "point T", "process to T"}));

    CAirPoint* end = dynamic_cast<CAirPoint*>(second.FindObject("T"));
    ASSERT_NE(end, nullptr);
    end->inProcess->SetName("Z");
    EXPECT_EQ(FindPoint(second, "T"), end);
    EXPECT_EQ(FindPoint(second, "Z"), nullptr);
    EXPECT_EQ(FindPoint(second, "A"), nullptr); // a point of another layer
}

} // namespace
