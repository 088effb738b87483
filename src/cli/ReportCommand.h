#pragma once

struct Command;

// psychar-cli report: the text report of a chart document, as the editor copies it.
Command ReportCommand();
