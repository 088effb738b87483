#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// psychar-cli render: the chart page of a document as SVG or PNG, or the document printed
// into a PDF.
int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
