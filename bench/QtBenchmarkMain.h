#pragma once

// The main of a benchmark that paints with Qt: the application lives for the whole run,
// on the offscreen platform unless another is asked for, and ends before the program
// does (Qt must not be torn down among the static objects at exit).
#include <QtGlobal>

#include <benchmark/benchmark.h>

template <typename Application> int RunBenchmarksWithApplication(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
