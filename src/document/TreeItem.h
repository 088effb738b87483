#pragma once

#include <cstdint>

// A handle of an entry of the points tree, which the tree gives the layers and points it
// shows for them to keep; noTreeItem stands for none (and, as a parent, for the root level).
using TreeItem = std::uint64_t;
constexpr TreeItem noTreeItem = 0;
