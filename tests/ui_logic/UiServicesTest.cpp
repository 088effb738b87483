#include "ui/logic/UiServices.h"

#include "support/FakeUiServices.h"

#include <gtest/gtest.h>

TEST(UiServicesTest, FakeServicesAreInstalledForTheirLifetime) {
    CUiServices* const previous = GetUiServices();
    {
        FakeUiServices services;
        EXPECT_EQ(GetUiServices(), &services);
        {
            FakeUiServices inner;
            EXPECT_EQ(GetUiServices(), &inner);
        }
        EXPECT_EQ(GetUiServices(), &services);
    }
    EXPECT_EQ(GetUiServices(), previous);
}

TEST(UiServicesTest, FakeServicesRecordAndAnswer) {
    FakeUiServices services;
    services.QueueAnswer(MessageAnswer::No);
    CUiServices& ui = *GetUiServices();
    EXPECT_EQ(ui.ShowMessage("Delete?", MessageButtons::YesNo, MessageIcon::Warning),
              MessageAnswer::No);
    EXPECT_EQ(ui.ShowMessage("Again?", MessageButtons::YesNo, MessageIcon::Question),
              MessageAnswer::Yes);
    EXPECT_EQ(ui.ShowMessage("Done.", MessageButtons::Ok, MessageIcon::None), MessageAnswer::Ok);
    ASSERT_EQ(services.GetMessages().size(), 3u);
    EXPECT_EQ(services.GetMessages()[0].text, "Delete?");
    EXPECT_EQ(services.GetMessages()[0].icon, MessageIcon::Warning);

    ui.SetStatusMessage("Point P1: ");
    ui.SetStatusMessage("");
    EXPECT_EQ(services.GetStatusMessages().size(), 2u);
    EXPECT_EQ(services.GetStatusMessage(), "");

    // The fake sets the core's window colour too, as the editor's services do.
    services.SetWindowColor(RGB(240, 240, 240));
    EXPECT_EQ(WindowColor(), RGB(240, 240, 240));
}
