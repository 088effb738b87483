// The seed corpus of the file reader's fuzz target (fuzz/corpus): streams of every shape the
// reader knows, from new documents to the repairs of the open step. The tests check that
// every seed in the folder still opens as its name says; with PSYCHAR_WRITE_FUZZ_CORPUS set
// in the environment they write the seeds again first:
//   PSYCHAR_WRITE_FUZZ_CORPUS=1 build/bin/document_tests --gtest_filter='DocumentFileCorpus*'

#include "DocumentFileFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path corpusFolder =
    std::filesystem::path(PSYCHAR_SOURCE_DIR) / "fuzz" / "corpus";

constexpr std::int32_t heating = 1;
constexpr std::int32_t cooling = 2;
constexpr std::int32_t mixing = 5;

struct Seed {
    const char* name; // a name beginning with "bad-" does not open
    std::function<std::vector<std::uint8_t>()> build;
};

std::vector<std::uint8_t> NewDocumentBytes(bool usa) {
    CPsycharDoc document;
    document.NewDocument();
    if (usa) {
        SwitchChartStyle(document.settings);
        document.UpdateChartObjects();
    }
    return WriteDocumentStream(document);
}

std::vector<std::uint8_t> ChainBytes() {
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("Chain");
    layer.Add<CraftedPoint>("A", 0.004, 5.0).flags = 0xFF;
    layer.Add<CraftedPoint>("B", 0.004, 30.0);
    layer.Add<CraftedPoint>("C", 0.003, 15.0).flux = 1.5;
    layer.Add<CraftedPoint>("D", 0.012, 70.0);
    layer.Add<CraftedPoint>("M", 0.006, 35.0);
    layer.Add<CraftedProcess>(heating, "A", "B").parameter1 = 25.0;
    CraftedProcess& cool = layer.Add<CraftedProcess>(cooling, "B", "C");
    cool.parameter1 = 0.1;
    cool.parameter2 = 8.0;
    layer.Add<CraftedProcess>(mixing, "C", "M", "D").parameter1 = 0.5;
    crafted.layers.push_back(std::make_unique<CraftedLayer>("Second"));
    crafted.layers.back()->Add<CraftedPoint>("A", 0.01, 40.0);
    return crafted.Bytes();
}

std::vector<std::uint8_t> RepairsBytes() {
    CraftedStream crafted;
    crafted.layers.push_back(CraftedChartLayer());
    crafted.layers.push_back(std::make_unique<CraftedLayer>("L"));
    CraftedLayer& layer = *crafted.layers.back();
    layer.Add<CraftedPoint>("A", 0.008, 30.0);
    layer.Add<CraftedPoint>("B", 0.008, 40.0);
    layer.Add<CraftedProcess>(heating, "A", "B");
    layer.Add<CraftedProcess>(heating, "B", "A");
    layer.Add<CraftedProcess>(heating, "A", "Z");
    layer.Add<CraftedProcess>(9, "A", "B");
    crafted.activeLayerName = "Unknown";
    return crafted.Bytes();
}

std::vector<std::uint8_t> NamesBytes() {
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("Łódź ☃");
    layer.Add<CraftedPoint>(std::string(300, 'n'), 0.01, 40.0).text2 = "温度";
    return crafted.Bytes();
}

std::vector<std::uint8_t> SchemaOneBytes() {
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("Old");
    dynamic_cast<CraftedPoint&>(*crafted.layers[1]->objects.back()).schema = 1;
    layer.Add<CraftedPoint>("P", 0.007, 33.0, 1);
    return crafted.Bytes();
}

std::vector<std::uint8_t> BadSettingsBytes() {
    CraftedStream crafted;
    crafted.WithSystemLayersAnd("L");
    crafted.settings.isohumeSettings.traceStep = 1e-9;
    return crafted.Bytes();
}

std::vector<std::uint8_t> BadSchemaBytes() {
    CraftedStream crafted;
    crafted.layers.push_back(std::make_unique<CraftedLayer>("L", 0, 2));
    return crafted.Bytes();
}

const Seed seeds[] = {
    {"new-eu.hxc", [] { return NewDocumentBytes(false); }},
    {"new-usa.hxc", [] { return NewDocumentBytes(true); }},
    {"chain.hxc", ChainBytes},
    {"repairs.hxc", RepairsBytes},
    {"names.hxc", NamesBytes},
    {"schema-1.hxc", SchemaOneBytes},
    {"bad-settings.hxc", BadSettingsBytes},
    {"bad-schema.hxc", BadSchemaBytes},
};

} // namespace

TEST_F(DocumentFileTest, DocumentFileCorpusSeedsOpenAsTheirNamesSay) {
    if (std::getenv("PSYCHAR_WRITE_FUZZ_CORPUS") != nullptr) {
        std::filesystem::create_directories(corpusFolder);
        for (const Seed& seed : seeds)
            WriteBytes(corpusFolder / seed.name, seed.build());
    }
    for (const Seed& seed : seeds) {
        const bool opens = std::string(seed.name).rfind("bad-", 0) != 0;
        EXPECT_EQ(ReadDocumentBytes(seed.build()).document != nullptr, opens) << seed.name;
        const std::filesystem::path file = corpusFolder / seed.name;
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(OpenDocumentFile(file).document != nullptr, opens) << seed.name;
    }
}
