// Runs a fuzz target's entry function over its seeds without libFuzzer, so that the normal
// build compiles every target and the tests run its corpus:
//
//   TARGET_replay [-dict=FILE] PATH...
//
// Each PATH is a file or a folder whose files are fed one by one, in name order, after the
// empty input libFuzzer also starts with. A dictionary is read as libFuzzer reads it (a
// malformed one would stop the fuzzer before it starts) and each of its entries is fed too.
// LLVMFuzzerInitialize runs first when the target defines it. A crash, an abort of the
// target's own checks or a sanitizer report ends the program, which fails its test.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// One entry of a dictionary line, name="value" or "value", with the escapes \\, \" and \xHH.
std::optional<Bytes> ParseDictionaryEntry(std::string_view line) {
    const std::size_t open = line.find('"');
    if (open == std::string_view::npos || line.size() < open + 2 || line.back() != '"')
        return std::nullopt;
    const std::string_view quoted = line.substr(open + 1, line.size() - open - 2);
    Bytes entry;
    for (std::size_t index = 0; index < quoted.size(); ++index) {
        if (quoted[index] != '\\') {
            entry.push_back(static_cast<std::uint8_t>(quoted[index]));
            continue;
        }
        if (++index == quoted.size())
            return std::nullopt;
        if (quoted[index] == '\\' || quoted[index] == '"') {
            entry.push_back(static_cast<std::uint8_t>(quoted[index]));
        } else if (quoted[index] == 'x' && index + 2 < quoted.size() &&
                   HexDigit(quoted[index + 1]) >= 0 && HexDigit(quoted[index + 2]) >= 0) {
            entry.push_back(static_cast<std::uint8_t>(HexDigit(quoted[index + 1]) * 16 +
                                                      HexDigit(quoted[index + 2])));
            index += 2;
        } else {
            return std::nullopt;
        }
    }
    return entry;
}

// The entries of a dictionary; blank lines and lines starting with # are skipped.
std::optional<std::vector<Bytes>> ReadDictionary(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read the dictionary %s\n", path.c_str());
        return std::nullopt;
    }
    std::vector<Bytes> entries;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        const std::size_t end = line.find_last_not_of(" \t\r");
        std::optional<Bytes> entry =
            ParseDictionaryEntry(std::string_view(line).substr(start, end - start + 1));
        if (!entry) {
            std::fprintf(stderr, "%s:%d: not a dictionary entry\n", path.c_str(), number);
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

void Run(const Bytes& input) {
    // Copied to a buffer of its own size, so that the sanitizers see a read past its end.
    const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[input.size()]);
    std::copy(input.begin(), input.end(), copy.get());
    LLVMFuzzerTestOneInput(copy.get(), input.size());
}

// The files of a path: the path itself, or a folder's regular files in name order.
std::optional<std::vector<std::filesystem::path>> Inputs(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        if (!std::filesystem::is_regular_file(path, error))
            return std::nullopt;
        return std::vector{path};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    std::vector<Bytes> dictionary;
    std::vector<std::filesystem::path> inputs;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with("-dict=")) {
            std::optional<std::vector<Bytes>> entries =
                ReadDictionary(std::string(argument.substr(6)));
            if (!entries)
                return 1;
            dictionary.insert(dictionary.end(), entries->begin(), entries->end());
            continue;
        }
        std::optional<std::vector<std::filesystem::path>> files = Inputs(argument);
        if (!files || files->empty()) {
            std::fprintf(stderr, "no seeds in %s\n", argv[index]);
            return 1;
        }
        inputs.insert(inputs.end(), files->begin(), files->end());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s [-dict=FILE] PATH...\n", argv[0]);
        return 1;
    }

    Run({});
    for (const Bytes& entry : dictionary)
        Run(entry);
    for (const std::filesystem::path& path : inputs) {
        const std::optional<Bytes> input = ReadFile(path);
        if (!input) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.filename().c_str());
        std::fflush(stdout);
        Run(*input);
    }
    std::printf("%zu seeds and %zu dictionary entries ran\n", inputs.size(), dictionary.size());
    return 0;
}
