#pragma once

#include "archive/ArchiveWriter.h"
#include "archive/Serializable.h"
#include "chart/AxisCrdSys.h"
#include "chart/ChartSettings.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/ChartSettingsRecord.h"
#include "document/ProcessCompletion.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/DocumentStream.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/FakeWindowColor.h"
#include "support/RecordingDC.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// --- Hand-built streams ---
// Objects that write what a file of any writer of the format may hold, with the class name
// and schema chosen by the test, so that streams the editor never writes can be built.

// A graphic object body only: a system chart object ("CBackground", ...) or any class name.
class CraftedObject : public CSerializable {
public:
    CraftedObject(std::string className, std::string name, int schema = 1)
        : className(std::move(className)), name(std::move(name)), schema(schema) {}
    const char* GetClassName() const override { return className.c_str(); }
    int GetSchema() const override { return schema; }
    void Store(ArchiveWriter& archive) const override {
        archive.WriteString(name);
        archive.WriteInt32(static_cast<std::int32_t>(color));
        archive.WriteInt32(visible);
    }
    void Load(ArchiveReader&, int) override {}

    std::string className;
    std::string name;
    int schema;
    COLORREF color = 0;
    std::int32_t visible = 1;
};

class CraftedPoint : public CraftedObject {
public:
    CraftedPoint(std::string name, double x, double h, int schema = 2)
        : CraftedObject("CAirPoint", std::move(name), schema), x(x), h(h) {
        color = layerColor;
    }
    void Store(ArchiveWriter& archive) const override {
        CraftedObject::Store(archive);
        archive.WriteDouble(x);
        archive.WriteDouble(h);
        archive.WriteDouble(flux);
        archive.WriteUInt16(flags);
        if (schema >= 2) {
            archive.WriteString(text1);
            archive.WriteString(text2);
        }
    }

    double x;
    double h;
    double flux = 1.0;
    std::uint16_t flags = 0;
    std::string text1;
    std::string text2;
};

class CraftedProcess : public CraftedObject {
public:
    CraftedProcess(std::int32_t type, std::string start, std::string end, std::string second = {})
        : CraftedObject("CAirProcess", "Heating"), type(type), start(std::move(start)),
          end(std::move(end)), second(second.empty() ? this->start : std::move(second)) {
        color = layerColor;
    }
    void Store(ArchiveWriter& archive) const override {
        CraftedObject::Store(archive);
        archive.WriteInt32(type);
        archive.WriteString(start);
        archive.WriteString(second);
        archive.WriteString(end);
        archive.WriteDouble(parameter1);
        archive.WriteDouble(parameter2);
        archive.WriteInt32(option);
    }

    std::int32_t type;
    std::string start;
    std::string end;
    std::string second;
    double parameter1 = 0.0;
    double parameter2 = 0.0;
    std::int32_t option = 0;
};

class CraftedLayer : public CSerializable {
public:
    explicit CraftedLayer(std::string name, int system = 0, int schema = 1)
        : name(std::move(name)), system(system), schema(schema) {}
    const char* GetClassName() const override { return "CLayer"; }
    int GetSchema() const override { return schema; }
    void Store(ArchiveWriter& archive) const override {
        archive.WriteString(name);
        archive.WriteInt32(static_cast<std::int32_t>(color));
        archive.WriteInt32(1);
        archive.WriteInt32(system);
        archive.WriteInt32(active);
        archive.WriteCount(static_cast<std::uint32_t>(objects.size()));
        for (const auto& object : objects)
            archive.WriteObject(*object);
    }
    void Load(ArchiveReader&, int) override {}

    template <class T, class... Args> T& Add(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *object;
        objects.push_back(std::move(object));
        return added;
    }

    std::string name;
    COLORREF color = RGB(0, 0, 255);
    int system;
    int schema;
    int active = 0;
    std::vector<std::unique_ptr<CSerializable>> objects;
};

// The two system layers with their ten objects, as a new document has them.
inline std::unique_ptr<CraftedLayer> CraftedPaperLayer() {
    auto paper = std::make_unique<CraftedLayer>("__Paper", 1);
    paper->color = 0;
    paper->Add<CraftedObject>("CBackground", "__Background");
    paper->Add<CraftedObject>("CChartArea", "__ChartArea");
    paper->Add<CraftedObject>("CAxis", "__HorzAxis");
    paper->Add<CraftedObject>("CAxis", "__VertAxis");
    return paper;
}

inline std::unique_ptr<CraftedLayer> CraftedChartLayer() {
    auto chart = std::make_unique<CraftedLayer>("__Chart", 1);
    chart->color = 0;
    chart->Add<CraftedObject>("CGridLines", "__HorzGrid");
    chart->Add<CraftedObject>("CGridLines", "__VertGrid");
    chart->Add<CraftedObject>("CIsotherms", "__Isotherms");
    chart->Add<CraftedObject>("CIsohumes", "__Isohumes");
    chart->Add<CraftedObject>("CIsochores", "__Isochores");
    chart->Add<CraftedPoint>("__DiagramAirPoint", 0.0, 110.0).color = 0;
    return chart;
}

// A document stream of the settings record, the active layer name and the layers.
struct CraftedStream {
    CraftedStream() : settings(RGB(255, 255, 255)) { ApplyStyleDefaults(settings); }

    // The system layers first, then a user layer named name; returns the user layer.
    CraftedLayer& WithSystemLayersAnd(const std::string& name) {
        layers.push_back(CraftedPaperLayer());
        layers.push_back(CraftedChartLayer());
        layers.push_back(std::make_unique<CraftedLayer>(name));
        activeLayerName = name;
        return *layers.back();
    }

    std::vector<std::uint8_t> Bytes() const {
        ArchiveWriter archive;
        WriteChartSettingsRecord(archive, settings);
        archive.WriteString(activeLayerName);
        archive.WriteCount(static_cast<std::uint32_t>(layers.size()));
        for (const auto& layer : layers)
            archive.WriteObject(*layer);
        return archive.GetBytes();
    }

    ChartSettings settings;
    std::string activeLayerName;
    std::vector<std::unique_ptr<CraftedLayer>> layers;
};

// --- Documents ---

// English texts, a point as decimal separator, a white window colour.
class DocumentFileTest : public ::testing::Test {
protected:
    const ScopedLanguage language;

    static std::unique_ptr<CPsycharDoc> NewDocument() {
        auto document = std::make_unique<CPsycharDoc>();
        document->NewDocument();
        return document;
    }

    static CLayer* Layer(const CPsycharDoc& document, const std::string& name) {
        return document.FindLayer(name);
    }

    // A process of the type built as the chart view builds it: started at start, its end
    // tracked to the page position of (x, h), completed with an end point named endName.
    // A mixing takes its second inlet before it is completed.
    static CompletedProcess BuildProcess(CPsycharDoc& document, ProcessType type, CAirPoint* start,
                                         double x, double h, const std::string& endName,
                                         double parameter1 = 0.0, double parameter2 = 0.0,
                                         int option = 0, CAirPoint* second = nullptr) {
        auto process = std::make_unique<CAirProcess>(type, option);
        process->SetParameter1(parameter1);
        process->SetParameter2(parameter2);
        process->SetStartPoint(start);
        RecordingDC dc;
        int X = 0;
        int Y = 0;
        document.GetCoordSystem()->ChartToPage(x, h, X, Y);
        process->TrackEnd(&dc, {X, Y});
        if (second != nullptr)
            process->SetSecondPoint(second);
        CompletedProcess completed = CompleteProcess(document, std::move(process), endName, {});
        EXPECT_EQ(completed.error, CompletionError::None) << endName;
        return completed;
    }

    FakeWindowColor windowColor; // before any document, which takes its window colour from it
};

// --- Files ---

// A fresh folder for the files of one test, removed with everything in it afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hxc-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& Path() const { return path_; }
    // The names of the entries of the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The offset of the first byte in which two streams differ, or -1 when they are equal.
inline long FirstDifference(const std::vector<std::uint8_t>& a,
                            const std::vector<std::uint8_t>& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(common);
}
