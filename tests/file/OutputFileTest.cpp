#include "file/OutputFile.h"
#include "DocumentFileFixture.h"
#include "file/DescriptorBuffer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string Text(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

mode_t Mode(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST(OutputFileTest, ReplacesTheFileWholeAndKeepsItsMode) {
    TemporaryFolder folder;
    const fs::path path = folder / "out.csv";
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("first")));
    const mode_t umask = ::umask(0);
    ::umask(umask);
    EXPECT_EQ(Mode(path), 0666 & ~umask) << "a new file takes the usual mode";

    ::chmod(path.c_str(), 0600);
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("second")));
    EXPECT_EQ(Text(path), "second");
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"out.csv"}));
}

TEST(OutputFileTest, NothingChangesUntilCommitAndAnAbandonedFileLeavesNothing) {
    TemporaryFolder folder;
    const fs::path path = folder / "out.svg";
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("before")));
    {
        OutputFile file(path);
        ASSERT_FALSE(file.Failure());
        EXPECT_TRUE(file.Write(Bytes("after")));
        EXPECT_EQ(Text(path), "before");
        EXPECT_EQ(folder.Entries().size(), 2u) << "the temporary file beside the target";
    }
    EXPECT_EQ(Text(path), "before");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"out.svg"}));
}

TEST(OutputFileTest, AStreamingWriterThatFailedIsNotCommitted) {
    TemporaryFolder folder;
    const fs::path path = folder / "out.json";
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("before")));
    OutputFile file(path);
    {
        DescriptorBuffer buffer(file.Descriptor());
        std::ostream out(&buffer);
        out << "half of it";
        ASSERT_TRUE(out.flush());
    }
    file.Fail(ENOSPC);
    EXPECT_FALSE(file.Commit());
    ASSERT_TRUE(file.Failure());
    EXPECT_EQ(file.Failure()->error, ENOSPC);
    EXPECT_EQ(Text(path), "before");
}

TEST(OutputFileTest, AWriteCutShortLeavesThePreviousFile) {
    TemporaryFolder folder;
    const fs::path path = folder / "out.png";
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("before")));
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const std::optional<FileFailure> failure =
        WriteFileAtomically(path, Bytes(std::string(5000, 'x')));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, FileFailure::Kind::System);
    EXPECT_EQ(failure->error, EFBIG);
    EXPECT_EQ(Text(path), "before");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"out.png"}));
}

// The temporary name is short: a target whose name takes the whole 255 bytes a name may
// have is written all the same.
TEST(OutputFileTest, TheLongestNameIsWritten) {
    TemporaryFolder folder;
    const fs::path path = folder / (std::string(251, 'n') + ".csv");
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("long")));
    EXPECT_EQ(Text(path), "long");
}

// Links planted where the temporary files go are never written through: the temporary file
// is made exclusively, never through a link.
TEST(OutputFileTest, PlantedLinksAreNeverFollowed) {
    TemporaryFolder folder;
    const fs::path victim = folder / "victim";
    WriteBytes(victim, {'v'});
    for (int n = 1; n <= 2000; ++n)
        fs::create_symlink(victim, folder / (".psychar-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(n) + ".tmp"));
    const fs::path path = folder / "out.csv";
    WriteFileAtomically(path, Bytes("out"));
    EXPECT_EQ(ReadBytes(victim), std::vector<std::uint8_t>{'v'});
    for (const std::string& name : folder.Entries()) {
        if (name != "victim" && name != "out.csv") {
            EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
        }
    }
}

} // namespace
