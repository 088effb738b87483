#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// psychar-cli report: the text report of a chart document, as the editor copies it.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
