#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One Qt application for the whole test program, on the offscreen platform, so that the
// drawing commands find it (as psychar-cli makes its own when it draws).
class GuiTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argumentCount_ = 1;
    char programName_[10] = "cli_tests";
    char* arguments_[2] = {programName_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

// Registered before main runs, as GoogleTest allows.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

} // namespace
