#include "CliTestSupport.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one entry of a folder is, as far as a write could change it.
struct Entry {
    mode_t mode = 0; // type and permissions
    dev_t device = 0;
    std::string linkTarget;
    std::string bytes;

    bool operator==(const Entry&) const = default;
};

// Every entry of a folder by name, links not followed.
std::map<std::string, Entry> Snapshot(const fs::path& folder) {
    std::map<std::string, Entry> entries;
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        struct stat status {};
        ::lstat(item.path().c_str(), &status);
        Entry entry{status.st_mode, status.st_rdev, {}, {}};
        if (S_ISLNK(status.st_mode))
            entry.linkTarget = fs::read_symlink(item.path()).string();
        else if (S_ISREG(status.st_mode))
            entry.bytes = ReadFileText(item.path());
        entries[item.path().filename().string()] = entry;
    }
    return entries;
}

// Sets or clears the immutable attribute; false where the file system or the user's
// rights do not allow it.
bool SetImmutable(const fs::path& path, bool immutable) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (file < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(file);
    return done;
}

const char* const oldBytes = "what was there before";

// A kind of thing in the target's place, made at path; the reason it cannot be made here
// when it cannot.
struct Target {
    const char* what;
    std::function<std::optional<std::string>(const fs::path& path)> make;
    bool written;            // the command succeeds and the file named is replaced
    const char* message;     // part of the error of a refused write
    const char* writtenName; // the entry that holds the result (the link's target)
};

std::vector<Target> Targets() {
    return {
        {"a regular file",
         [](const fs::path& path) -> std::optional<std::string> {
             WriteFileText(path, oldBytes);
             fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::group_read);
             return std::nullopt;
         },
         true, nullptr, nullptr},
        {"nothing", [](const fs::path&) -> std::optional<std::string> { return std::nullopt; },
         true, nullptr, nullptr},
        {"a device node",
         [](const fs::path& path) -> std::optional<std::string> {
             if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                 return std::string("no device node can be made here: ") + std::strerror(errno);
             return std::nullopt;
         },
         false, "is not a regular file", nullptr},
        {"a FIFO",
         [](const fs::path& path) -> std::optional<std::string> {
             ::mkfifo(path.c_str(), 0600);
             return std::nullopt;
         },
         false, "is not a regular file", nullptr},
        {"a folder",
         [](const fs::path& path) -> std::optional<std::string> {
             fs::create_directory(path);
             return std::nullopt;
         },
         false, "is not a regular file", nullptr},
        {"a symbolic link to a file",
         [](const fs::path& path) -> std::optional<std::string> {
             WriteFileText(path.parent_path() / "real", oldBytes);
             fs::create_symlink("real", path);
             return std::nullopt;
         },
         true, nullptr, "real"},
        {"a dangling symbolic link",
         [](const fs::path& path) -> std::optional<std::string> {
             fs::create_symlink("nowhere", path);
             return std::nullopt;
         },
         false, "is a symbolic link to a file that does not exist", nullptr},
        {"an immutable file",
         [](const fs::path& path) -> std::optional<std::string> {
             WriteFileText(path, oldBytes);
             if (!SetImmutable(path, true))
                 return std::string("the file system or the user cannot make a file immutable");
             return std::nullopt;
         },
         false, "was denied", nullptr},
    };
}

class OutputTargetsTest : public CliFileTest {
protected:
    // Runs the command (its output path last but for the options after {}) against every
    // kind of target, in a folder of its own.
    void CheckEveryTarget(const std::string& command, const std::string& extension,
                          const std::function<std::vector<std::string>(const std::string&)>& args) {
        for (const Target& target : Targets()) {
            SCOPED_TRACE(command + " over " + target.what);
            const fs::path folder = folder_ / "targets";
            fs::create_directory(folder);
            const fs::path path = folder / ("target" + extension);
            if (const std::optional<std::string> reason = target.make(path)) {
                std::cout << "[ SKIPPED  ] " << command << " over " << target.what << ": "
                          << *reason << '\n';
                fs::remove_all(folder);
                continue;
            }
            const std::map<std::string, Entry> before = Snapshot(folder);
            const CliRun run = RunPsycharCli(args(path.string()));
            std::map<std::string, Entry> after = Snapshot(folder);

            if (target.written) {
                EXPECT_EQ(run.exitCode, exitOk) << run.err;
                EXPECT_TRUE(run.err.empty()) << run.err;
                const std::string name = target.writtenName ? target.writtenName : path.filename();
                ASSERT_EQ(after.count(name), 1u);
                EXPECT_TRUE(S_ISREG(after[name].mode));
                EXPECT_NE(after[name].bytes, oldBytes);
                EXPECT_FALSE(after[name].bytes.empty());
                if (before.count(name) != 0) {
                    EXPECT_EQ(after[name].mode, before.at(name).mode) << "the mode is kept";
                    after[name] = before.at(name);
                } else {
                    after.erase(name);
                }
            } else {
                EXPECT_EQ(run.exitCode, exitFile);
                ExpectOneErrorLine(run, command);
                EXPECT_NE(run.err.find(target.message), std::string::npos) << run.err;
            }
            EXPECT_TRUE(after == before) << "nothing else in the folder changed";

            SetImmutable(path, false);
            fs::remove_all(folder);
        }
    }
};

TEST_F(OutputTargetsTest, New) {
    CheckEveryTarget("new", ".hxc", [](const std::string& path) {
        return std::vector<std::string>{"new", path, "--force"};
    });
}

TEST_F(OutputTargetsTest, Build) {
    const std::string description = File("description.json");
    WriteFileText(description,
                  R"({"layers": [{"name": "L", "points": [{"name": "P", "t": 20, "phi": 50}]}]})");
    CheckEveryTarget("build", ".hxc", [&description](const std::string& path) {
        return std::vector<std::string>{"build", description, "-o", path};
    });
}

TEST_F(OutputTargetsTest, Render) {
    const std::string chart = NewChartFile("chart.hxc");
    for (const char* extension : {".svg", ".png", ".pdf"}) {
        CheckEveryTarget("render", extension, [&chart](const std::string& path) {
            return std::vector<std::string>{"render", chart, "-o", path};
        });
    }
}

TEST_F(OutputTargetsTest, Export) {
    const std::string chart = NewChartFile("chart.hxc");
    CheckEveryTarget("export", ".csv", [&chart](const std::string& path) {
        return std::vector<std::string>{"export", chart, "--csv", path};
    });
}

// Root replacing a user's file with each command that writes one leaves it the user's, with
// its mode, so that its owner can still read it.
TEST_F(OutputTargetsTest, AReplacedFileKeepsItsOwnerAndMode) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may write a file for another user";
    const std::string chart = NewChartFile("chart.hxc");
    const std::string description = File("description.json");
    WriteFileText(description, R"({"layers": [{"name": "L"}]})");
    const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"owned.hxc", {"new", File("owned.hxc"), "--force"}},
        {"built.hxc", {"build", description, "-o", File("built.hxc")}},
        {"chart.svg", {"render", chart, "-o", File("chart.svg")}},
        {"chart.csv", {"export", chart, "--csv", File("chart.csv")}},
    };
    for (const auto& [name, args] : commands) {
        const std::string path = File(name);
        WriteFileText(path, "the user's");
        ASSERT_EQ(::chown(path.c_str(), 1234, 1234), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        const CliRun run = RunPsycharCli(args);
        ASSERT_EQ(run.exitCode, exitOk) << name << ": " << run.err;
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, 1234u) << name;
        EXPECT_EQ(status.st_gid, 1234u) << name;
        EXPECT_EQ(status.st_mode & 07777, 0640u) << name;
        EXPECT_NE(ReadFileText(path), "the user's") << name;
    }
}

// Every command that reads a file refuses a pipe (at once, instead of waiting for a
// writer), a device and a folder.
TEST_F(OutputTargetsTest, InputsThatAreNoRegularFilesAreRefused) {
    const std::string pipe = File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = File("folder");
    fs::create_directory(folder);
    for (const std::string& input : {pipe, std::string("/dev/null"), folder}) {
        const std::vector<std::vector<std::string>> commands = {
            {"build", input, "-o", File("out.hxc")},
            {"dump", input},
            {"report", input},
            {"render", input, "-o", File("out.svg")},
            {"export", input, "--csv", File("out.csv")},
        };
        for (const std::vector<std::string>& args : commands) {
            const CliRun run = RunPsycharCli(args);
            EXPECT_EQ(run.exitCode, exitFile) << args[0] << " " << input;
            ExpectOneErrorLine(run, args[0]);
            EXPECT_NE(run.err.find(input), std::string::npos) << run.err;
        }
    }
    EXPECT_EQ(Snapshot(folder_).size(), 2u) << "nothing was written";
}

// A write cut short (here by the limit on a file's size, as a full disk would) leaves the
// target as it was and no temporary file behind.
TEST_F(OutputTargetsTest, AWriteCutShortChangesNothing) {
    std::string points;
    for (int i = 0; i < 20; ++i)
        points += (i > 0 ? ", " : "") + std::string("{\"name\": \"P") + std::to_string(i) +
                  "\", \"t\": " + std::to_string(10 + i) + ", \"phi\": 50}";
    const std::string chart = BuiltChartFile(
        "chart.hxc", "{\"layers\": [{\"name\": \"L\", \"points\": [" + points + "]}]}");
    const fs::path folder = folder_ / "targets";
    fs::create_directory(folder);
    const std::vector<std::vector<std::string>> commands = {
        {"export", chart, "--csv", (folder / "out.csv").string()},
        {"render", chart, "-o", (folder / "out.svg").string()},
        {"render", chart, "-o", (folder / "out.png").string()},
        {"new", (folder / "out.hxc").string(), "--force"},
    };
    for (const std::vector<std::string>& args : commands) {
        const fs::path target = args[0] == "new" ? args[1] : args[3];
        WriteFileText(target, oldBytes);
        const std::map<std::string, Entry> before = Snapshot(folder);
        rlimit previous{};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = 600;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const CliRun run = RunPsycharCli(args);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, handler);
        EXPECT_EQ(run.exitCode, exitFile) << target;
        ExpectOneErrorLine(run, args[0]);
        EXPECT_NE(run.err.find("could not be written"), std::string::npos) << run.err;
        EXPECT_TRUE(Snapshot(folder) == before) << target;
    }
}

} // namespace
