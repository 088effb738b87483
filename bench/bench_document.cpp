// Writes the chart document that whole-process figures of psychar-cli are taken on:
//   bench_document OUT.hxc [POINTS [LAYERS]]
// POINTS (default 100000) spread over LAYERS user layers (default 100), half as many
// processes, every point with the cursor's default isolines in its stamp.
#include "BenchDocument.h"

#include "file/DocumentFile.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: bench_document OUT.hxc [POINTS [LAYERS]]\n");
        return 1;
    }
    const int points = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int layers = argc > 3 ? std::atoi(argv[3]) : 100;
    if (points < 1 || layers < 1 || points < layers) {
        std::fprintf(stderr, "bench_document: POINTS must be at least LAYERS, both positive\n");
        return 1;
    }
    const auto document = BuildDocument(points, layers, PointSettings{}.isolineFlags);
    if (const auto error = SaveDocumentFile(*document, argv[1])) {
        std::fprintf(stderr, "bench_document: %s\n", error->message.c_str());
        return 2;
    }
    return 0;
}
