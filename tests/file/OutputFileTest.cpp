#include "file/OutputFile.h"
#include "DocumentFileFixture.h"
#include "file/DescriptorBuffer.h"
#include "file/InputFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Root replacing another user's file gives the new file that user's owner and group, or its
// owner could no longer read it.
TEST(OutputFileTest, ReplacingAFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    TemporaryFolder folder;
    const fs::path path = folder / "owned.hxc";
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("first")));
    ASSERT_EQ(::chown(path.c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("second")));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 1234u);
    EXPECT_EQ(status.st_gid, 1234u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Text(path), "second");
}

// A file written with a mode of its own has it whatever it replaces and whatever the umask.
TEST(OutputFileTest, AModeOfItsOwnHoldsForANewAndAReplacedFile) {
    TemporaryFolder folder;
    const fs::path path = folder / "work.hxc";
    const mode_t umask = ::umask(0);
    const std::optional<FileFailure> created = WriteFileAtomically(path, Bytes("new"), 0600);
    ::umask(umask);
    ASSERT_FALSE(created);
    EXPECT_EQ(Mode(path), 0600u);
    ::chmod(path.c_str(), 0644);
    ASSERT_FALSE(WriteFileAtomically(path, Bytes("replaced"), 0600));
    EXPECT_EQ(Mode(path), 0600u);
}

// The process id of a process that has ended.
pid_t EndedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// Only temporary files by the exact name an OutputFile gives them, of a process that is
// gone, are removed: never one of a running writer, never anything else.
TEST(OutputFileTest, OnlyStaleTemporaryFilesOfEndedWritersAreRemoved) {
    TemporaryFolder folder;
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {".psychar-" + ended + "-1.tmp", true},
        {".psychar-" + ended + "-27.tmp", true},
        {".psychar-" + running + "-1.tmp", false},
        {".psychar-1-1.tmp", false}, // init runs
        {"psychar-" + ended + "-1.tmp", false},
        {".psychar-" + ended + "-1.tmp.bak", false},
        {".psychar-" + ended + ".tmp", false},
        {".psychar-" + ended + "-1.hxc", false},
        {".psychar-0" + ended + "-1.tmp", false},
        {".psychar-" + ended + "-12345678901.tmp", false},
        {".psychar-" + ended + "-1-2.tmp", false},
        {"chart.hxc", false},
    };
    for (const Case& c : cases)
        WriteBytes(folder / c.name, {'x'});
    // A link by that name is never followed or removed, nor is a folder.
    const std::string link = ".psychar-" + ended + "-2.tmp";
    const std::string subfolder = ".psychar-" + ended + "-3.tmp";
    fs::create_symlink(folder / "chart.hxc", folder / link);
    fs::create_directory(folder / subfolder);

    EXPECT_EQ(RemoveStaleTemporaryFiles(folder.Path()), 2);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_symlink(folder / link));
    EXPECT_TRUE(fs::is_directory(folder / subfolder));
    EXPECT_EQ(RemoveStaleTemporaryFiles(folder / "missing"), 0);

    // The next write into the folder takes them away itself.
    const std::string stale = ".psychar-" + ended + "-9.tmp";
    WriteBytes(folder / stale, {'x'});
    ASSERT_FALSE(WriteFileAtomically(folder / "next.csv", Bytes("next")));
    EXPECT_FALSE(fs::exists(folder / stale));
    EXPECT_TRUE(fs::exists(folder / (".psychar-" + running + "-1.tmp")));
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

// The system reads a path up to its first null character: such a path would name another
// file than the one asked for (a path from a script or a description can hold one).
TEST(OutputFileTest, APathHoldingANullCharacterIsRefusedAndNothingIsWritten) {
    TemporaryFolder folder;
    const fs::path path = (folder / "chart").native() + std::string(1, '\0') + ".svg";
    OutputFile file(path);
    ASSERT_TRUE(file.Failure());
    EXPECT_EQ(file.Failure()->error, EINVAL);
    EXPECT_EQ(WriteFileAtomically(path, Bytes("picture"))->error, EINVAL);
    ASSERT_FALSE(WriteFileAtomically(folder / "chart", Bytes("before")));
    std::vector<std::uint8_t> read;
    EXPECT_EQ(ReadRegularFile(path, 100, read)->error, EINVAL) << "not the file chart";
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"chart"}));
    EXPECT_EQ(Text(folder / "chart"), "before");
}

} // namespace
