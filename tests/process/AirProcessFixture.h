#pragma once

#include "archive/ArchiveReader.h"
#include "archive/ArchiveWriter.h"
#include "chart/AxisCrdSys.h"
#include "document/AirPoint.h"
#include "document/AirProcess.h"
#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/NumberFormat.h"
#include "resources/StringTable.h"
#include "support/FakeWindowColor.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What a chart file holds for one process: the body that CAirProcess::Store writes.
struct ProcessRecord {
    std::string name = "Heating";
    ProcessType type = ProcessType::Heating;
    std::string startName;
    std::string secondName; // the start's name for every type but a mixing
    std::string endName;
    double parameter1 = 0.0;
    double parameter2 = 0.0;
    std::int32_t option = 0;
    COLORREF color = 0;
    std::int32_t visible = 1;
};

// The body bytes of a record, written field by field as a file holds them.
inline std::vector<std::uint8_t> ProcessBody(const ProcessRecord& record) {
    ArchiveWriter writer;
    writer.WriteString(record.name);
    writer.WriteInt32(static_cast<std::int32_t>(record.color));
    writer.WriteInt32(record.visible);
    writer.WriteInt32(static_cast<std::int32_t>(record.type));
    writer.WriteString(record.startName);
    writer.WriteString(record.secondName);
    writer.WriteString(record.endName);
    writer.WriteDouble(record.parameter1);
    writer.WriteDouble(record.parameter2);
    writer.WriteInt32(record.option);
    return writer.GetBytes();
}

// A new document with its active "Layer1" (blue), English texts with a decimal point, and
// helpers that place points by state or by page position and build processes the way a
// chart file brings them in: loaded, added to the layer, attached.
class AirProcessTest : public ::testing::Test {
protected:
    AirProcessTest() {
        document.NewDocument();
        layer = document.GetActiveLayer();
    }

    // A point at humidity ratio x (kg/kg) and temperature t (°C, unsaturated) with the
    // dry-air flux m (kg/s).
    CAirPoint* AddPoint(const std::string& name, double x, double t, double m = 1.0) {
        CAirPoint* point = document.AddPoint(x, CAir::Enthalpy(x, t), name, {});
        EXPECT_NE(point, nullptr) << name;
        point->dryAirFlux = m;
        return point;
    }

    // A point whose page position is (X, Y).
    CAirPoint* AddPointAt(const std::string& name, int X, int Y) {
        double x = 0.0;
        double h = 0.0;
        document.GetCoordSystem()->PageToChart(X, Y, x, h);
        CAirPoint* point = document.AddPoint(x, h, name, {});
        EXPECT_NE(point, nullptr) << name;
        EXPECT_EQ(point->GetPagePosition(), (PagePoint{X, Y})) << name;
        return point;
    }

    // A process loaded from the record and attached on the active layer; the process is
    // on the layer whether or not it could be linked.
    CAirProcess* AddLoadedProcess(const ProcessRecord& record) {
        const std::vector<std::uint8_t> bytes = ProcessBody(record);
        ArchiveReader reader(bytes, {});
        auto process = std::make_unique<CAirProcess>();
        process->Load(reader, 1);
        EXPECT_EQ(reader.GetRemaining(), 0u);
        CAirProcess* added = process.get();
        layer->AddObject(std::move(process));
        added->AttachToLayer(layer);
        return added;
    }

    // A linked process of the type from start to end (a mixing: from start and second).
    CAirProcess* AddProcess(ProcessType type, CAirPoint* start, CAirPoint* end,
                            double parameter1 = 0.0, double parameter2 = 0.0, int option = 0,
                            CAirPoint* second = nullptr) {
        ProcessRecord record;
        record.name = CAirProcess::TypeName(type, option);
        record.type = type;
        record.startName = start->GetName();
        record.secondName = (second != nullptr ? second : start)->GetName();
        record.endName = end->GetName();
        record.parameter1 = parameter1;
        record.parameter2 = parameter2;
        record.option = option;
        CAirProcess* process = AddLoadedProcess(record);
        EXPECT_TRUE(process->IsLinked());
        return process;
    }

    const ScopedLanguage language;
    FakeWindowColor windowColor; // before the document, which takes its window colour from it
    CPsycharDoc document;
    CLayer* layer = nullptr;
};
