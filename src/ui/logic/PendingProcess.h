#pragma once

#include "document/ProcessTarget.h"

#include <optional>
#include <string>

// The process a creation command prepared, with the fields a new process takes.
struct PendingProcess {
    int type = 0;
    std::string typeName;
    double parameter1 = 0.0;
    double parameter2 = 0.0;
    int option = 0;
    std::string fogFreeName;
    // The end by one quantity: the press on the start point creates the process there.
    std::optional<ProcessTarget> target;
};
