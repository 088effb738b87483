#include "ui/logic/PointNames.h"

#include "ChartInteractionFixture.h"
#include "document/Layer.h"

TEST_F(ChartInteractionTest, FreePointNameSkipsTakenNamesAndTheExcepted) {
    AddPointAt(0.005, 30.0, "P6");
    AddPointAt(0.006, 30.0, "P8");
    struct Case {
        const CLayer* layer;
        const char* except;
        const char* name;
    };
    const CLayer* layer = document.GetActiveLayer();
    pointCounter = 4;
    const Case cases[] = {
        {layer, "", "P5"},   {layer, "P5", "P7"},   {layer, "P7", "P5"},
        {nullptr, "", "P5"}, {nullptr, "P5", "P6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreePointName(c.layer, c.except), c.name) << c.except;
}
