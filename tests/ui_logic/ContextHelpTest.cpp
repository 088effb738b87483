#include "ui/logic/ContextHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

TEST(ContextHelpTest, KnownIdsMapToTheirHelpContexts) {
    struct Case {
        std::uint32_t id, helpContextId;
    };
    const Case cases[] = {
        {1000, 525288},         // the first dialog control
        {1165, 0x80000 + 1165}, // the last dialog control
        {1058, 0x80000 + 1058}, // beside the gap at 1059
        {1142, 0x80000 + 1142}, // after the gap 1138 to 1141
        {32826, 98362},         // the only command
        {106, 0x80000 + 106},   // zoom-in cursor
        {138, 0x80000 + 138},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetContextHelpId(c.id), c.helpContextId) << c.id;
}

TEST(ContextHelpTest, IdsWithoutAnEntryYieldZero) {
    for (const std::uint32_t id : {1059u, 1104u, 1138u, 1139u, 1140u, 1141u, 1147u, // gaps
                                   999u, 1166u, 107u, 121u, 32825u, 32827u,         // neighbours
                                   0u, 0xFFFFFFFFu})
        EXPECT_EQ(GetContextHelpId(id), 0u) << id;
}

TEST(ContextHelpTest, TheTableHolds167UniquePairsAndTheTerminator) {
    EXPECT_EQ(helpIdTable.back().id, 0u);
    EXPECT_EQ(helpIdTable.back().helpContextId, 0u);

    const auto pairs = std::span(helpIdTable).first(helpIdTable.size() - 1);
    EXPECT_EQ(pairs.size(), 167u);
    std::set<std::uint32_t> ids;
    for (const HelpIdPair& pair : pairs) {
        EXPECT_NE(pair.id, 0u);
        EXPECT_TRUE(ids.insert(pair.id).second) << "duplicate " << pair.id;
        const std::uint32_t base = pair.id == 32826 ? 0x10000 : 0x80000;
        EXPECT_EQ(pair.helpContextId, base + pair.id) << pair.id;
    }
    const std::set<std::uint32_t> cursors{106, 108, 119, 120, 125, 137, 138};
    EXPECT_TRUE(std::includes(ids.begin(), ids.end(), cursors.begin(), cursors.end()));
    EXPECT_EQ(std::count_if(ids.begin(), ids.end(),
                            [](std::uint32_t id) { return id >= 1000 && id <= 1165; }),
              166 - 7);
    EXPECT_TRUE(ids.contains(32826));
}
