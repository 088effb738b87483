#pragma once

#include "document/PointsTreeView.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/FakeUiServices.h"
#include "support/RecordingView.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// A new English document with a white window colour, the decimal point and a recording view.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        document = std::make_unique<CPsycharDoc>();
        document->NewDocument();
        document->AddView(&view);
    }
    void TearDown() override { document.reset(); }

    const ScopedLanguage language;
    FakeUiServices services;
    RecordingView view;
    std::unique_ptr<CPsycharDoc> document;
};
