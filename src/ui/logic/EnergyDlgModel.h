#pragma once

#include "document/AnnualEnergy.h"
#include "document/WeatherData.h"
#include "thermo/DisplayUnits.h"

#include <optional>
#include <string>
#include <vector>

class CPsycharDoc;
class IEditHistory;

// The rules of the Annual Energy dialog: the points that can be the outdoor air (those of
// the user layers that start a process), the annual energy of the chain at the one chosen
// (a table row per process and the totals, texts in the interface language) and whether the
// report gives it: ticking marks the chosen point as the document's outdoor air, one step
// of the history, and clearing removes the mark.
class EnergyDlgModel {
public:
    struct Row {
        std::string name;
        std::string type;
        std::string heat;
        std::string cooling;
        std::string hours;
    };
    struct Total {
        std::string label;
        std::string value;
    };

    // Chooses the point the document marks, else the first candidate.
    explicit EnergyDlgModel(const CPsycharDoc& document);

    // Each candidate as its layer and name; the text the dialog's box shows for it.
    const std::vector<OutdoorAirMark>& Candidates() const { return candidates; }
    static std::string CandidateText(const OutdoorAirMark& candidate);
    // The candidate chosen; -1 without any.
    int Chosen() const { return chosen; }
    void Choose(const CPsycharDoc& document, int index);

    // The energy of the chain at the chosen point, or why there is none (a sentence).
    const std::optional<AnnualEnergy>& Energy() const { return energy; }
    const std::string& RefusalText() const { return refusal; }
    // "Outdoor air: O, weather data: year.epw, 8760 h"; the rows; the totals.
    std::string SourceText(const CPsycharDoc& document) const;
    std::vector<Row> Rows() const;
    std::vector<Total> Totals() const;

    // Whether the chosen point is the one the document marks.
    bool IsReported(const CPsycharDoc& document) const;
    // Marks the chosen point (or removes the mark) as one step; whether anything changed.
    bool SetReported(CPsycharDoc& document, IEditHistory* history, bool reported) const;

private:
    std::vector<OutdoorAirMark> candidates;
    int chosen = -1;
    std::optional<AnnualEnergy> energy;
    std::string refusal;
    // The document's units, the energies' texts are in.
    UnitSystem units;
};
