#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

class CPsycharDoc;

// The points and processes of a document as CSV, the table that psychar-cli export and the
// editor's File > Export write.
//
// Two sections of the document's user layers (hidden ones included): one row per air point
// (layer, name, every property of its state, its dry air, moist air and volume flux per
// second), then after an empty line one row per process with the nine texts of the process
// list ("Name" to "Notes"), per hour or per second as the document's units toggle says, then
// the numbers of its sensible and latent power (kW) and its sensible heat ratio. Header rows, CR LF
// line ends and RFC 4180 quoting; numbers with 17 significant digits and a decimal point, empty
// where a value has no finite number. The texts are English whatever the interface
// language, which is back as it was afterwards.
//
// The rows go out one by one; the text is never held whole.
//
// A text cell that begins with '=', '+', '-' or '@' is written with a leading apostrophe, so
// that a spreadsheet opening the file does not take a point named "=1+1" for a formula;
// number cells are written as they are.
void WriteDocumentCsv(std::ostream& csv, CPsycharDoc& document);

// One text cell: guarded against formulas as above, then quoted where it holds a comma, a
// quote or a line break.
std::string CsvTextField(std::string_view text);
