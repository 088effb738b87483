// Costs of drawing the chart through the Qt device, in process:
//
// - BM_DrawDefaultChartScreen: a new document's page fitted into a 1920 x 1080 image and
//   drawn on the screen branch, as the chart view repaints a full-screen window (the image
//   filled white first). Goal: at most 15 ms median.
// - BM_DrawDefaultChartPrinted150: the whole page on a 150 dpi image in the printing branch,
//   what psychar-cli render writes to a PNG, without the PNG encoding.
// - BM_DefaultChartSvg: the SVG picture of the page (the vector export), as bytes.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include "document/PsycharDoc.h"
#include "render/PageExport.h"
#include "render/PageMapping.h"
#include "render/QtDC.h"

#include "QtBenchmarkMain.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<CPsycharDoc> NewDocument() {
    auto document = std::make_unique<CPsycharDoc>();
    document->NewDocument();
    return document;
}

void BM_DrawDefaultChartScreen(benchmark::State& state) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    const PageRect page = document->GetPageRect();
    QImage image(1920, 1080, QImage::Format_RGB32);
    const PageMapping mapping = PageMapping::FitPage(page, image.rect());
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtDC dc(painter, {96, 96}, mapping, QtDC::Branch::Screen);
        document->DrawLayers(&dc, page);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawDefaultChartScreen)->Unit(benchmark::kMillisecond);

void BM_DrawDefaultChartPrinted150(benchmark::State& state) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    const PageRect page = document->GetPageRect();
    for (auto _ : state) {
        const QImage image = PageExport::Image(page, 150, QtDC::Branch::Printing,
                                               [&](CDC& dc) { document->DrawLayers(&dc, page); });
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawDefaultChartPrinted150)->Unit(benchmark::kMillisecond);

void BM_DefaultChartSvg(benchmark::State& state) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    const PageRect page = document->GetPageRect();
    for (auto _ : state) {
        const QByteArray svg = PageExport::Svg(
            page, [&](CDC& dc) { document->DrawLayers(&dc, page); }, "Chart");
        benchmark::DoNotOptimize(svg.constData());
    }
}
BENCHMARK(BM_DefaultChartSvg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithApplication<QGuiApplication>(argc, argv);
}
