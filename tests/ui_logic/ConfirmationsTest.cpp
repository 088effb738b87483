#include "ui/logic/Confirmations.h"

#include "support/ChainDocument.h"
#include "support/FakeUiServices.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const char* const erasePointQuery =
    "If you erase this point all connected to it processes will be deleted.\n\nDo you want to "
    "continue?";
const char* const deleteAllQuery =
    "ATTENTION: This command will delete all document objects.\n\nDo you want to delete all "
    "objects ?";

// Delete asks only when the selection takes processes with it, and goes on only on OK.
TEST(ConfirmationsTest, DeleteAsksOnlyForAPointWithProcesses) {
    const ScopedLanguage english(Language::English);
    ChainDocument chain;
    CAirPoint* lone = chain.Point("L", 0.006, 30.0);
    struct Case {
        const char* what;
        CGrphObj* selected;
        std::optional<MessageAnswer> answer; // none: no question is expected
        bool confirmed;
    };
    const Case cases[] = {
        {"a point without processes", lone, std::nullopt, true},
        {"a process", chain.B->inProcess, std::nullopt, true},
        {"a point between two processes, OK", chain.B, MessageAnswer::Ok, true},
        {"a point between two processes, Cancel", chain.B, MessageAnswer::Cancel, false},
        {"the start of a chain, Cancel", chain.A, MessageAnswer::Cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeUiServices services;
        if (c.answer)
            services.QueueAnswer(*c.answer);
        chain.document->ClearSelection();
        chain.document->ToggleSelection(c.selected);
        EXPECT_EQ(ConfirmDeleteSelected(*chain.document), c.confirmed);
        if (!c.answer) {
            EXPECT_TRUE(services.GetMessages().empty());
            continue;
        }
        ASSERT_EQ(services.GetMessages().size(), 1u);
        EXPECT_EQ(services.GetMessages()[0].text, erasePointQuery);
        EXPECT_EQ(services.GetMessages()[0].buttons, MessageButtons::OkCancel);
        EXPECT_EQ(services.GetMessages()[0].icon, MessageIcon::Warning);
    }
}

TEST(ConfirmationsTest, EraseAllGoesOnOnlyOnYes) {
    const ScopedLanguage english(Language::English);
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        FakeUiServices services;
        services.QueueAnswer(answer);
        EXPECT_EQ(ConfirmEraseAll(), answer == MessageAnswer::Yes);
        ASSERT_EQ(services.GetMessages().size(), 1u);
        EXPECT_EQ(services.GetMessages()[0].text, deleteAllQuery);
        EXPECT_EQ(services.GetMessages()[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(services.GetMessages()[0].icon, MessageIcon::Warning);
    }
}

// Without anyone to ask, nothing that would take more than the selection is removed.
TEST(ConfirmationsTest, WithoutServicesTheAnswerIsNo) {
    ChainDocument chain;
    chain.document->ToggleSelection(chain.B);
    EXPECT_FALSE(ConfirmDeleteSelected(*chain.document));
    EXPECT_FALSE(ConfirmEraseAll());
}

} // namespace
