// Cost of psychar-cli on large inputs.
//
//   BM_ParseManyKeys         ParseJson of a 1 MiB object of 131,000 distinct keys (the
//                            check for repeated keys must stay linear)
//   BM_BuildRefusesManyKeys  psychar-cli build of a description whose settings hold those
//                            131,000 keys: read, parsed and refused
//   BM_PeakMemory/<command>  the peak resident memory of psychar-cli dump, report, export
//                            and render to SVG of a chart file of about 1,000,000 objects
//                            each in a process of its own, against the peak of a process
//                            that only opens the file ("openedMB"): "overMB" is what the
//                            output costs beyond the opened document
//
// The large chart file is made once in the temporary folder (psychar-bench-1m.hxc) and
// kept for later runs.
#include "BenchDocument.h"

#include "chart/AxisCrdSys.h"
#include "cli/Cli.h"
#include "cli/JsonParser.h"
#include "file/DocumentFile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// 131,000 distinct keys of three characters, "xyz":0, in 1 MiB.
std::string ManyKeys() {
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_-";
    std::string text = "{";
    for (int i = 0; i < 131000; ++i) {
        if (i > 0)
            text += ',';
        text += '"';
        text += alphabet[i % 64];
        text += alphabet[i / 64 % 64];
        text += alphabet[i / 4096];
        text += "\":0";
    }
    return text + "}";
}

void BM_ParseManyKeys(benchmark::State& state) {
    const std::string text = ManyKeys();
    JsonLimits limits;
    limits.maxSize = 1024u * 1024u;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJson(text, limits));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseManyKeys)->Unit(benchmark::kMillisecond);

void BM_BuildRefusesManyKeys(benchmark::State& state) {
    const BenchFile description;
    std::ofstream(description.path) << "{\"settings\": " << ManyKeys() << "}";
    const fs::path output = description.path.string() + ".hxc";
    for (auto _ : state) {
        std::ostringstream out, err;
        if (RunCli({"build", description.path.string(), "-o", output.string()}, out, err) !=
            exitFile)
            state.SkipWithError("the description was not refused");
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(description.path));
}
BENCHMARK(BM_BuildRefusesManyKeys)->Unit(benchmark::kMillisecond);

// A document whose one user layer holds the points and half as many processes (every kind
// in turn, from each even point to the next one), all of them drawn. The points are made
// as AddPoint makes them but without its search for a name already taken (the names are
// unique by construction), so that a million objects build in seconds.
std::unique_ptr<CPsycharDoc> LargeDocument(int pointCount) {
    auto document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    CLayer* layer = document->GetActiveLayer();
    std::vector<CAirPoint*> points;
    for (int i = 0; i < pointCount; ++i) {
        PointSettings settings = document->settings.pointSettings;
        settings.x = 0.004 + 0.006 * (i % 10) / 10.0;
        settings.h = 20.0 + 30.0 * (i % 17) / 17.0;
        settings.isolineFlags = 0;
        auto point = std::make_unique<CAirPoint>();
        point->SetName("P" + std::to_string(i + 1));
        int X = 0;
        int Y = 0;
        document->GetCoordSystem()->ChartToPage(settings.x, settings.h, X, Y);
        point->SetBounds(X - 1, Y + 1, X + 1, Y - 1);
        point->SetParams(settings);
        points.push_back(point.get());
        layer->AddObject(std::move(point));
    }
    const ProcessType kinds[] = {ProcessType::Heating, ProcessType::Cooling, ProcessType::Spraying,
                                 ProcessType::SteamInjection, ProcessType::Polytropic};
    for (int j = 0; 2 * j + 1 < pointCount; ++j) {
        const ProcessType kind = kinds[j % std::size(kinds)];
        auto process = std::make_unique<CAirProcess>(kind, 0);
        process->SetParameter1(0.1);
        process->SetParameter2(10.0);
        process->SetStartPoint(points[2 * j]);
        process->AttachEndPoint(points[2 * j + 1]);
        layer->AddObject(std::move(process));
    }
    return document;
}

const fs::path& LargeChartFile() {
    static const fs::path path = fs::temp_directory_path() / "psychar-bench-1m.hxc";
    if (!fs::exists(path)) {
        // 666,000 points and 333,000 processes: with the system objects 999,000 and a few,
        // within the 1,000,000 a file may hold.
        const auto document = LargeDocument(666000);
        const fs::path partial = path.string() + ".partial";
        if (!SaveDocumentFile(*document, partial))
            fs::rename(partial, path);
    }
    return path;
}

double Megabytes(long kilobytes) {
    return static_cast<double>(kilobytes) / 1024.0;
}

// The peak resident memory of a child process that runs the function, in kilobytes.
template <typename Child> long PeakOfChild(Child child) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        child();
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

long PeakOfOpen(const fs::path& file) {
    return PeakOfChild([&file] { ::_exit(OpenDocumentFile(file).error ? 1 : 0); });
}

long PeakOfCommand(std::vector<std::string> args) {
    return PeakOfChild([&args] {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
    });
}

// psychar-cli beside this program, found once.
const std::string& CliPath() {
    static const std::string path =
        (fs::canonical("/proc/self/exe").parent_path() / "psychar-cli").string();
    return path;
}

void PeakMemory(benchmark::State& state, const std::vector<std::string>& command) {
    const fs::path& file = LargeChartFile();
    const BenchFile output;
    std::vector<std::string> args = {CliPath()};
    fs::path written;
    for (const std::string& arg : command) {
        if (arg.rfind("OUT", 0) == 0)
            written = output.path.string() + arg.substr(3);
        args.push_back(arg == "FILE"              ? file.string()
                       : arg.rfind("OUT", 0) == 0 ? written.string()
                                                  : arg);
    }
    long opened = 0;
    long peak = 0;
    for (auto _ : state) {
        opened = PeakOfOpen(file);
        peak = PeakOfCommand(args);
        if (opened < 0 || peak < 0)
            state.SkipWithError("the command failed");
    }
    std::error_code ignored;
    fs::remove(written, ignored);
    state.counters["openedMB"] = Megabytes(opened);
    state.counters["peakMB"] = Megabytes(peak);
    state.counters["overMB"] = Megabytes(peak - opened);
}

void BM_PeakMemoryDump(benchmark::State& state) {
    PeakMemory(state, {"dump", "FILE"});
}
void BM_PeakMemoryReport(benchmark::State& state) {
    PeakMemory(state, {"report", "FILE"});
}
void BM_PeakMemoryExport(benchmark::State& state) {
    PeakMemory(state, {"export", "FILE", "--csv", "-"});
}
void BM_PeakMemoryRenderSvg(benchmark::State& state) {
    PeakMemory(state, {"render", "FILE", "-o", "OUT.svg"});
}
BENCHMARK(BM_PeakMemoryDump)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PeakMemoryReport)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PeakMemoryExport)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PeakMemoryRenderSvg)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
