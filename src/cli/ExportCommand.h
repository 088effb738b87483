#pragma once

#include <iosfwd>

class CPsycharDoc;
struct Command;

// psychar-cli export: the points and processes of a chart document as CSV.
Command ExportCommand();

// The two CSV sections of the document's user layers (hidden ones included): one row per
// air point, then after an empty line one row per process with the nine texts of the
// process list. Header rows, CR LF line ends and RFC 4180 quoting; numbers with 17
// significant digits and a decimal point, empty where a value has no finite number. The
// rows go out one by one; the text is never held whole.
void WriteDocumentCsv(std::ostream& csv, CPsycharDoc& document);
