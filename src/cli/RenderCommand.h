#pragma once

struct Command;

// psychar-cli render: the chart page of a document as SVG or PNG, or the document printed
// into a PDF.
Command RenderCommand();
