#include "ui/logic/PointsTreeRows.h"
#include "ui/logic/ProcessListRows.h"

#include "process/AirProcessFixture.h"
#include "ui/logic/PointsTreeView.h"

#include <map>
#include <string>
#include <vector>

namespace {

// A points tree that keeps its entries in memory.
class FakePointsTree : public CPointsTreeView {
public:
    struct Entry {
        TreeItem parent;
        std::string text;
        int image;
        CSerializable* item;
    };

    TreeItem InsertEntry(TreeItem parent, std::string_view text, int image,
                         CSerializable* item) override {
        const TreeItem handle = next_++;
        entries_[handle] = {parent, std::string(text), image, item};
        order_.push_back(handle);
        return handle;
    }
    void DeleteChildren(TreeItem entry) override {
        std::vector<TreeItem> doomed;
        for (const auto& [handle, e] : entries_)
            if (e.parent == entry)
                doomed.push_back(handle);
        for (TreeItem handle : doomed) {
            DeleteChildren(handle);
            entries_.erase(handle);
            std::erase(order_, handle);
        }
    }
    void EnsureVisible(TreeItem entry) override { visible_.push_back(entry); }

    const Entry& At(TreeItem handle) const { return entries_.at(handle); }
    // The children of the entry in insertion order.
    std::vector<Entry> ChildrenOf(TreeItem parent) const {
        std::vector<Entry> children;
        for (TreeItem handle : order_)
            if (entries_.at(handle).parent == parent)
                children.push_back(entries_.at(handle));
        return children;
    }
    std::size_t Size() const { return entries_.size(); }
    const std::vector<TreeItem>& GetVisibleRequests() const { return visible_; }

private:
    TreeItem next_ = 1;
    std::map<TreeItem, Entry> entries_;
    std::vector<TreeItem> order_;
    std::vector<TreeItem> visible_;
};

using PointsTreeRowsTest = AirProcessTest;
using ProcessListRowsTest = AirProcessTest;

TEST_F(PointsTreeRowsTest, FillInfoInsertsThePointAndItsSixteenParameters) {
    CAirPoint* point = document.AddPoint(0.01, 45.6, "P1", 0);
    FakePointsTree tree;
    layer->SetTreeItem(tree.InsertEntry(noTreeItem, layer->GetName(), 0, layer));
    ASSERT_EQ(FillInfo(*point, &tree), 1);

    const auto points = tree.ChildrenOf(layer->GetTreeItem());
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].text, "P1");
    EXPECT_EQ(points[0].image, 1);
    EXPECT_EQ(points[0].item, point);
    const auto entries = tree.ChildrenOf(point->GetTreeItem());
    ASSERT_EQ(entries.size(), 16u);
    const std::vector<std::string> expected = {
        "= 1000 hPa",    "= 20.1 st.C",   "= 67.3 %",       "= 0.0100 kg/kg",
        "= 45.6 kJ/kg",  "= 0.85 m3/kg",  "= 1.18 kg/m3",   "= 13.8 st.C",
        "= 16.2 st.C",   "= 1583 Pa",     entries[10].text, "= 0.0000 kg/kg",
        "= 3600.0 kg/h", "= 3636.0 kg/h", entries[14].text, "Not saturated"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(entries[i].text, expected[i]) << i;
        EXPECT_EQ(entries[i].image, 2 + i);
        EXPECT_EQ(entries[i].item, point);
    }
    EXPECT_EQ(tree.GetVisibleRequests().back(), point->GetTreeItem());

    // Updating the entry after the units changed replaces the sixteen children.
    document.ToggleUnits();
    ASSERT_EQ(UpdateTreeEntry(*point, &tree), 1);
    const auto updated = tree.ChildrenOf(point->GetTreeItem());
    ASSERT_EQ(updated.size(), 16u);
    EXPECT_EQ(updated[12].text, "= 1.0000 kg/s");
    EXPECT_EQ(tree.Size(), 18u);
}

TEST_F(ProcessListRowsTest, AProcessRowTakesTheDocumentsUnits) {
    layer->SetColor(RGB(0, 128, 0));
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0, 2.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0, 2.0);
    CAirPoint* p3 = AddPoint("P3", 0.012, 15.0, 2.0);
    CAirProcess* heating = AddProcess(ProcessType::Heating, p1, p2, 10.0);
    CAirProcess* polytropic = AddProcess(ProcessType::Polytropic, p2, p3, -3000.0, -15.0);

    const std::optional<ProcessListRow> heatingRow = MakeProcessListRow(*heating);
    document.perSecondUnits = true;
    const std::optional<ProcessListRow> polytropicRow = MakeProcessListRow(*polytropic);

    ASSERT_TRUE(heatingRow && polytropicRow);
    const ProcessListRow::Texts heatingTexts{
        "P1->P2",    "Layer1",   "Heating", "20.5 kW", "6155.1 m3/h", "6365.0 m3/h",
        "10.0 st.C", "0.0 kg/h", "",        "20.5 kW", "0.0 kW",      "1.00"};
    EXPECT_EQ(heatingRow->texts, heatingTexts);
    EXPECT_EQ(heatingRow->image, 2);
    EXPECT_EQ(heatingRow->process, heating);
    EXPECT_EQ(polytropicRow->texts[0], "P2->P3");
    EXPECT_EQ(polytropicRow->texts[4], "1.7681 m3/s");
    EXPECT_EQ(polytropicRow->texts[7], polytropic->GetMoistureFluxText());
    EXPECT_EQ(polytropicRow->texts[8], "dI/dx = -3000.0 kJ/kg");
    EXPECT_EQ(polytropicRow->process, polytropic);
}

TEST_F(ProcessListRowsTest, AProcessWithoutItsPointsHasNoRow) {
    CAirProcess process(ProcessType::Heating);
    EXPECT_FALSE(MakeProcessListRow(process).has_value());
}

} // namespace

namespace {

// A process has no tree entry and a point no list row; neither adds anything. Without a
// tree nothing is made.
TEST_F(PointsTreeRowsTest, ObjectsOfTheOtherPaneAddNothing) {
    CAirPoint* p1 = AddPoint("P1", 0.01, 20.0, 2.0);
    CAirPoint* p2 = AddPoint("P2", 0.01, 30.0, 2.0);
    CAirProcess* heating = AddProcess(ProcessType::Heating, p1, p2, 10.0);
    FakePointsTree tree;
    EXPECT_EQ(FillInfo(*heating, &tree), 1);
    EXPECT_FALSE(MakeProcessListRow(*p1).has_value());
    EXPECT_EQ(tree.Size(), 0u);
    EXPECT_EQ(FillInfo(*p1, nullptr), 0);
}

} // namespace
