#pragma once

#include "chart/DC.h"
#include "chart/IsolineSet.h"
#include "chart/StateRanges.h"

#include <cfloat>
#include <cstdint>

class CAir;
class CAxis;
class CAxisCrdSys;
class CChartArea;

// The record of every setting of one chart, one block per system object. Lengths are page
// units (0.1 mm), angles degrees, colours COLORREF, flags int32 0 or 1. Links are
// non-owning pointers that the document fills after creating or finding its system
// objects; they are never saved. The saved fields are written to a document file field by
// field in the order they are declared here; keep that order.

struct PageSettings {
    std::int32_t width = 2970;                     // one side of the paper
    std::int32_t height = 2100;                    // the other side
    COLORREF backgroundColor = RGB(255, 255, 255); // the window colour once constructed
    std::int32_t orientation = 0;                  // 0 landscape (long side horizontal), 1 portrait
};

struct ChartAreaSettings {
    const PageRect* pageRect = nullptr; // link: the background's page rectangle
    std::int32_t marginLeft = 150;
    std::int32_t marginRight = 150;
    std::int32_t marginTop = 150;
    std::int32_t marginBottom = 150;
    COLORREF diagramColor = RGB(255, 255, 255); // the window colour once constructed
    std::int32_t visible = 1;
    std::int32_t stampSize = 4;  // 0..9, size of the isoline stamp drawn at points
    std::int32_t chartStyle = 0; // 0 EU: humidity ratio horizontal; 1 USA: enthalpy horizontal
    std::int32_t showOnlyActiveLayer = 1; // not saved
    // Leave out isoline labels that would overlap another label; off draws every label.
    // Not saved: every chart opens with it on.
    std::int32_t thinLabels = 1;
};

// Humidity ratio in kg/kg, enthalpy in kJ/kg. The constructor values of the six doubles
// are placeholders that the style defaults replace when a document builds its chart.
struct AxisSettings {
    std::int32_t direction = 0; // 0 horizontal, 1 vertical; not saved
    CChartArea* chartArea = nullptr;
    CAxis* otherAxis = nullptr;
    double minimum = 0.0;
    double maximum = 100.0;
    double mainUnit = 10.0;
    double subUnit = 2.0;
    double crossing = 10.0; // value at which the other axis crosses this one
    double angle = DBL_MAX; // the placeholder the axis replaces by 0 or 90
    COLORREF color = RGB(128, 128, 128);
    std::int32_t visible = 1;
};

// What a chart style or a chart preset sets on an axis: its range, divisions, crossing and
// angle, in the axis's own unit.
struct AxisRange {
    double minimum, maximum, mainUnit, subUnit, crossing, angle;
};
void ApplyAxisRange(AxisSettings& axis, const AxisRange& range);

struct GridSettings {
    CAxis* axis = nullptr; // the axis whose main divisions the grid follows
    COLORREF color = RGB(128, 128, 128);
    std::int32_t visible = 1;
};

struct IsothermSettings {
    double step = 2.0; // deg C between isotherms
    CAir* air = nullptr;
    CAxisCrdSys* coordSystem = nullptr;
    COLORREF color = RGB(128, 128, 128);
    std::int32_t visible = 1;
};

struct IsohumeSettings {
    double step = 0.1;      // relative humidity between isohumes, a fraction
    double traceStep = 2.0; // deg C between the traced points
    CAir* air = nullptr;
    CAxisCrdSys* coordSystem = nullptr;
    COLORREF color = RGB(128, 128, 128);
    std::int32_t visible = 1;
};

struct IsochoreSettings {
    double step = 0.05; // m3/kg between isochores
    CAir* air = nullptr;
    CAxisCrdSys* coordSystem = nullptr;
    COLORREF color = RGB(128, 128, 128);
    std::int32_t densityLabels = 1; // label with the density in kg/m3 instead of the volume
    std::int32_t visible = 1;
};

// The isolines the cursor draws in a new chart, and the Cursor page's defaults.
inline constexpr IsolineSet defaultCursorIsolines = {Isoline::HumidityRatio, Isoline::Enthalpy,
                                                     Isoline::DryBulb, Isoline::RelativeHumidity,
                                                     Isoline::SaturationHumidityRatio};

// The diagram point's block; every new air point takes a copy.
struct PointSettings {
    double pressure = 100000.0; // Pa, total pressure of every state of the chart
    double x = 0.0;             // kg/kg; not saved
    double h = -50.0;           // kJ/kg; not saved
    CAxisCrdSys* coordSystem = nullptr;
    double xMin = pointHumidityRatioRange.low;  // humidity ratio range of the moist-air
    double xMax = pointHumidityRatioRange.high; // state, kg/kg; not saved
    double tMin = pointTemperatureRange.low;    // temperature range, deg C; not saved
    double tMax = pointTemperatureRange.high;
    COLORREF color = RGB(255, 0, 0);                           // cursor colour
    std::uint16_t isolineFlags = defaultCursorIsolines.Word(); // the cursor's, as stored
    std::int32_t visible = 1;                                  // not saved
    // Saturation over ice below the triple point for every state of the chart, instead of
    // the classic saturation over water; not in the classic record (a document with it set
    // carries an extension record).
    bool saturationOverIce = false;

    // The cursor's isolines, over the stored word.
    IsolineSet Isolines() const { return IsolineSet::FromWord(isolineFlags); }
    void SetIsolines(IsolineSet isolines) { isolineFlags = isolines.Word(); }
};

struct ChartSettings {
    // windowColor: the system colour of window backgrounds, taken by the page and chart
    // area fills.
    explicit ChartSettings(COLORREF windowColor);

    PageSettings page;
    ChartAreaSettings area;
    AxisSettings horzAxisSettings;
    AxisSettings vertAxisSettings;
    GridSettings horzGridSettings;
    GridSettings vertGridSettings;
    IsothermSettings isothermSettings;
    IsohumeSettings isohumeSettings;
    IsochoreSettings isochoreSettings;
    PointSettings pointSettings;
};

// Fills the six doubles of both axis blocks with the defaults of area.chartStyle; a style
// other than 0 (EU) or 1 (USA) leaves them as they are.
void ApplyStyleDefaults(ChartSettings& settings);

// Switches between the EU and USA styles: style and orientation flipped (other values
// stay), the axis ranges, units and crossings exchanged, and each angle becomes 90 minus
// the other axis' angle. Colours, visible flags and links stay with their blocks.
void SwitchChartStyle(ChartSettings& settings);
