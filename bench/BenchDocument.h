#pragma once

// The chart document the file and editor benchmarks work on: 10 user layers (or the number
// asked for), each with its share of the points and half as many processes (every kind, a mixing
// taking the end of the process before it as its second inlet), and a temporary file for it.
// The points draw the isolines of flags in their stamps (none unless asked).
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

inline constexpr int layerCount = 10;

inline std::unique_ptr<CPsycharDoc> BuildDocument(int pointCount, int layers = layerCount,
                                                  std::uint16_t flags = 0) {
    auto document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    const int pointsPerLayer = pointCount / layers;
    const ProcessType kinds[] = {ProcessType::Heating,   ProcessType::Cooling,
                                 ProcessType::Spraying,  ProcessType::SteamInjection,
                                 ProcessType::Mixing,    ProcessType::FogRemoving,
                                 ProcessType::Polytropic};
    for (int l = 0; l < layers; ++l) {
        const std::string layerName = "Layer" + std::to_string(l + 1);
        if (l > 0)
            document->AddLayer(layerName, RGB(0, 0, 255), true);
        document->SetActiveLayer(layerName);
        CLayer* layer = document->GetActiveLayer();
        std::vector<CAirPoint*> points;
        for (int i = 0; i < pointsPerLayer; ++i) {
            const double x = 0.004 + 0.006 * (i % 10) / 10.0;
            const double h = 20.0 + 30.0 * (i % 17) / 17.0;
            points.push_back(
                document->AddPoint(x, h, "P" + std::to_string(i + 1), IsolineSet::FromWord(flags)));
        }
        // Process j joins point 2j to point 2j + 1.
        for (int j = 0; 2 * j + 1 < pointsPerLayer; ++j) {
            const ProcessType kind = kinds[j % std::size(kinds)];
            auto process = std::make_unique<CAirProcess>(kind, 0);
            process->SetParameter1(kind == ProcessType::Mixing ? 0.6 : 0.1);
            process->SetParameter2(10.0);
            process->SetStartPoint(points[2 * j]);
            if (kind == ProcessType::Mixing)
                process->SetSecondPoint(points[2 * j - 1]);
            process->AttachEndPoint(points[2 * j + 1]);
            layer->AddObject(std::move(process));
        }
    }
    document->SetActiveLayer("Layer1");
    return document;
}

// One file per benchmark in a temporary folder of its own, removed with the folder at the
// end.
class BenchFile {
public:
    BenchFile() : folder(MakeFolder()), path(folder / "bench.hxc") {}
    ~BenchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    const std::filesystem::path folder;
    const std::filesystem::path path;

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "psychar-bench-XXXXXX");
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder for the benchmark");
        return pattern;
    }
};
