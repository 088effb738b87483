#pragma once

#include <array>
#include <cstdint>

// The cursor resources whose help topics say what the pointer does in the chart view.
namespace CursorHelpIds {
constexpr int zoomIn = 106;
constexpr int zoomOut = 108;
constexpr int notAllowed = 119; // no state under the pointer
constexpr int chart = 120;      // the cursor isolines follow the pointer
constexpr int placePoint = 125;
constexpr int select = 137;
constexpr int buildProcess = 138; // a process or a room inlet is being made
} // namespace CursorHelpIds

// One entry of the help-id table: a dialog-control, cursor or command id and the help
// context id that keys its popup text in the help topic file "CSHelp.txt".
struct HelpIdPair {
    std::uint32_t id;
    std::uint32_t helpContextId;
};

// 167 pairs followed by the terminator (0, 0). Controls and cursors map to 0x80000 + id,
// the one command to 0x10000 + id.
extern const std::array<HelpIdPair, 168> helpIdTable;

// The help context id of a control, cursor or command id from helpIdTable: the first pair
// with that id wins; 0 for an id that is not in the table.
std::uint32_t GetContextHelpId(std::uint32_t id);
