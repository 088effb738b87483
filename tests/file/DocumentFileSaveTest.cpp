#include "DocumentFileFixture.h"
#include "resources/StringIds.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Kind = DocumentFileError::Kind;

// While it lives, no file of this process may grow beyond the limit: a write past it fails
// (EFBIG) instead of raising the signal that would end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// A document whose stream is a few kilobytes long.
std::unique_ptr<CPsycharDoc> DocumentWithPoints(int count) {
    auto document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    for (int i = 0; i < count; ++i)
        document->AddPoint(0.002 + 0.0001 * i, 20.0 + i, "P" + std::to_string(i), {});
    return document;
}

} // namespace

TEST_F(DocumentFileTest, SaveWritesTheStreamAndLeavesNoTemporaryFile) {
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "chart.hxc";
    auto document = DocumentWithPoints(3);
    EXPECT_EQ(SaveDocumentFile(*document, path), std::nullopt);
    EXPECT_EQ(ReadBytes(path), WriteDocumentStream(*document));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chart.hxc"}));

    // Saving again replaces the file whole.
    auto smaller = DocumentWithPoints(0);
    EXPECT_EQ(SaveDocumentFile(*smaller, path), std::nullopt);
    EXPECT_EQ(ReadBytes(path), WriteDocumentStream(*smaller));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chart.hxc"}));
}

TEST_F(DocumentFileTest, FailedSaveLeavesThePreviousFileAsItWas) {
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "chart.hxc";
    auto small = DocumentWithPoints(1);
    ASSERT_EQ(SaveDocumentFile(*small, path), std::nullopt);
    const std::vector<std::uint8_t> before = ReadBytes(path);

    auto large = DocumentWithPoints(100);
    ASSERT_GT(WriteDocumentStream(*large).size(), before.size() + 1000);
    std::optional<DocumentFileError> error;
    {
        const FileSizeLimit limit(before.size() + 100);
        error = SaveDocumentFile(*large, path);
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::WriteError);
    EXPECT_EQ(error->message, "The file " + path.string() + " could not be written.");
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chart.hxc"}));
}

TEST_F(DocumentFileTest, SaveThatCannotCreateItsFileNamesThePath) {
    TemporaryFolder folder;
    auto document = DocumentWithPoints(0);
    const std::filesystem::path missing = folder / "no-such-folder" / "chart.hxc";
    const std::optional<DocumentFileError> intoMissing = SaveDocumentFile(*document, missing);
    ASSERT_TRUE(intoMissing);
    EXPECT_EQ(intoMissing->message, "The file " + missing.string() + " could not be written.");

    // A folder in the target's place stays a folder.
    const std::filesystem::path folderTarget = folder / "taken.hxc";
    std::filesystem::create_directory(folderTarget);
    const std::optional<DocumentFileError> overFolder = SaveDocumentFile(*document, folderTarget);
    ASSERT_TRUE(overFolder);
    EXPECT_EQ(overFolder->kind, Kind::NotRegularFile);
    EXPECT_EQ(overFolder->message, folderTarget.string() +
                                       " is not a regular file (a folder, a device or a pipe); it "
                                       "is left as it is.");
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"taken.hxc"}));
}

TEST_F(DocumentFileTest, SaveKeepsPermissionsAndFollowsLinks) {
    TemporaryFolder folder;
    const std::filesystem::path real = folder / "real.hxc";
    const std::filesystem::path link = folder / "link.hxc";
    auto document = DocumentWithPoints(2);
    ASSERT_EQ(SaveDocumentFile(*DocumentWithPoints(0), real), std::nullopt);
    std::filesystem::permissions(real, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    std::filesystem::create_symlink("real.hxc", link);

    ASSERT_EQ(SaveDocumentFile(*document, link), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), WriteDocumentStream(*document));
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.hxc", "real.hxc"}));
}

TEST_F(DocumentFileTest, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes every file";
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "locked.hxc";
    ASSERT_EQ(SaveDocumentFile(*DocumentWithPoints(0), path), std::nullopt);
    const std::vector<std::uint8_t> before = ReadBytes(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    const std::optional<DocumentFileError> error = SaveDocumentFile(*DocumentWithPoints(2), path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::AccessDenied);
    EXPECT_EQ(error->message, "Access to the file " + path.string() + " was denied.");
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(DocumentFileTest, SaveErrorsFollowTheLanguage) {
    const ScopedLanguage polish(Language::Polish);
    TemporaryFolder folder;
    const std::filesystem::path missing = folder / "x" / "a.hxc";
    const std::optional<DocumentFileError> error =
        SaveDocumentFile(*DocumentWithPoints(0), missing);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Nie można zapisać pliku " + missing.string() + ".");
}

// A value without a finite number never reaches a file: the save is refused with a message
// naming the object, its layer and the field, and the previous file stays as it was.
TEST_F(DocumentFileTest, SaveRefusesAValueWithoutAFiniteNumber) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(CPsycharDoc&)> spoil;
        const char* object;
        const char* field;
    };
    const Case cases[] = {
        {"a point's enthalpy",
         [nan](CPsycharDoc& document) {
             dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P1"))->air.h = nan;
         },
         "P1", "h"},
        {"a point's flux",
         [inf](CPsycharDoc& document) {
             dynamic_cast<CAirPoint*>(document.GetActiveLayer()->FindObject("P0"))->dryAirFlux =
                 inf;
         },
         "P0", "dryAirFlux"},
        {"a process's parameter",
         [nan](CPsycharDoc& document) {
             for (const auto& object : document.GetActiveLayer()->GetObjects())
                 if (auto* process = dynamic_cast<CAirProcess*>(object.get()))
                     process->SetParameter2(nan);
         },
         "Heating (P0->P2)", "parameter2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder folder;
        const std::filesystem::path path = folder / "chart.hxc";
        auto document = DocumentWithPoints(2);
        CAirPoint* start = dynamic_cast<CAirPoint*>(document->GetActiveLayer()->FindObject("P0"));
        ASSERT_EQ(
            BuildProcess(*document, ProcessType::Heating, start, start->air.x, 60.0, "P2").error,
            CompletionError::None);
        ASSERT_EQ(SaveDocumentFile(*document, path), std::nullopt);
        const std::vector<std::uint8_t> saved = ReadBytes(path);

        c.spoil(*document);
        const std::optional<DocumentFileError> error = SaveDocumentFile(*document, path);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, Kind::NonFiniteValue);
        EXPECT_EQ(error->message,
                  FormatMessage(IDS_NON_FINITE_VALUE,
                                {c.object, document->GetActiveLayer()->GetName(), c.field}));
        EXPECT_EQ(ReadBytes(path), saved);
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chart.hxc"}));
    }
    // Both languages say it.
    const ScopedLanguage polish(Language::Polish);
    EXPECT_NE(FormatMessage(IDS_NON_FINITE_VALUE, {"P1", "Warstwa1", "h"}).find("P1"),
              std::string::npos);
}
