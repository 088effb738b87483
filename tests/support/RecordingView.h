#pragma once

#include "document/DocumentView.h"

#include <cstddef>
#include <vector>

// A document view for tests that records every notification it receives.
class RecordingView : public CDocumentView {
public:
    struct Update {
        CDocumentView* sender;
        int hint;
        CSerializable* object;
    };

    void OnUpdate(CDocumentView* sender, int hint, CSerializable* object) override {
        updates_.push_back({sender, hint, object});
    }

    const std::vector<Update>& GetUpdates() const { return updates_; }
    std::vector<int> GetHints() const {
        std::vector<int> hints;
        for (const Update& update : updates_)
            hints.push_back(update.hint);
        return hints;
    }
    std::size_t CountOf(int hint) const {
        std::size_t count = 0;
        for (const Update& update : updates_)
            count += update.hint == hint ? 1 : 0;
        return count;
    }
    void Clear() { updates_.clear(); }

private:
    std::vector<Update> updates_;
};
