#pragma once

#include <cstddef>
#include <string>

// Where a zone lies in a document: its layer's name and its index among the layer's zones.
// By name, not by pointer, so that a place kept over an undo (which makes the layers anew)
// names no freed layer: it finds the zone there again, or none.
struct ZonePlace {
    std::string layer;
    std::size_t index = 0;
    friend bool operator==(const ZonePlace&, const ZonePlace&) = default;
};
