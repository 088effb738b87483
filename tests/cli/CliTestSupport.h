#pragma once

#include "cli/Cli.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// What one psychar-cli run gave.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline CliRun RunPsycharCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CliRun run;
    run.exitCode = RunCli(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A failed run writes exactly one line to stderr, naming the command.
inline void ExpectOneErrorLine(const CliRun& run, const std::string& command) {
    EXPECT_TRUE(run.out.empty()) << run.out;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind("psychar-cli " + command + ": ", 0), 0u) << run.err;
}

inline std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFileText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// A test with its own folder for the files it makes, English texts with a decimal point
// before and after.
class CliFileTest : public ::testing::Test {
protected:
    CliFileTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "psychar-cli-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            folder_ = pattern;
    }
    ~CliFileTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string File(const std::string& name) const { return (folder_ / name).string(); }

    // The commands choose a language of their own; the test's comes back after it.
    const ScopedLanguage language;

    // A new document as the editor makes it, saved under the name.
    std::string NewChartFile(const std::string& name) {
        CPsycharDoc document;
        document.NewDocument();
        const std::string path = File(name);
        EXPECT_FALSE(SaveDocumentFile(document, path).has_value());
        return path;
    }

    // A chart file built from the description; the test fails when the build does.
    std::string BuiltChartFile(const std::string& name, const std::string& description) {
        const std::string json = File(name + ".json");
        WriteFileText(json, description);
        const std::string path = File(name);
        const CliRun run = RunPsycharCli({"build", json, "-o", path, "--lang", "en"});
        EXPECT_EQ(run.exitCode, exitOk) << run.err;
        return path;
    }

    // The document of a chart file, opened as the editor opens it.
    std::unique_ptr<CPsycharDoc> Open(const std::string& path) {
        OpenedDocument opened = OpenDocumentFile(path);
        EXPECT_FALSE(opened.error.has_value()) << (opened.error ? opened.error->message : "");
        EXPECT_TRUE(opened.dropped.empty());
        return std::move(opened.document);
    }

    std::filesystem::path folder_;
};
