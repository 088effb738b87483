// Costs of drawing the chart through the Qt device, in process:
//
// - BM_DrawDefaultChartScreen: a new document's page fitted into a 1920 x 1080 image and
//   drawn on the screen branch, as the chart view repaints a full-screen window (the image
//   filled white first). Goal: at most 15 ms median.
// - BM_DrawDefaultChartPrinted150: the whole page on a 150 dpi image in the printing branch,
//   what psychar-cli render writes to a PNG, without the PNG encoding.
// - BM_DefaultChartSvg: the SVG picture of the page (the vector export), as bytes.
// - BM_FirstPaint: the first drawing of a document just opened, 10,000 points on one layer
//   with the cursor's default isolines in their stamps and half as many processes, on the
//   screen branch into a 1920 x 1080 image, as the chart view's first paint renders its
//   page: the points make their isolines and the labels are shaped here (none is kept from
//   the paint before). Goal: at most 40 ms median.
// - BM_PaintAgain: the same document painted again the same way, as the chart view redraws
//   its page after a change that moves nothing (a selection, the active layer): the
//   isolines are made and the labels' places and widths kept from the first paint.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include "BenchDocument.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "render/PageExport.h"
#include "render/PageMapping.h"
#include "render/QtDC.h"
#include "render/TextWidths.h"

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

void BM_FirstPaint(benchmark::State& state) {
    const BenchFile file;
    if (SaveDocumentFile(*BuildDocument(10000, 1, PointSettings{}.isolineFlags), file.path)) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        OpenedDocument opened = OpenDocumentFile(file.path);
        if (!opened.document) {
            state.SkipWithError("the document did not open");
            return;
        }
        CPsycharDoc& document = *opened.document;
        const PageRect page = document.GetPageRect();
        const PageMapping mapping = PageMapping::FitPage(page, image.rect());
        // As at the program's start: no label measured yet.
        TextWidths::Forget();
        state.ResumeTiming();

        image.fill(Qt::white);
        QPainter painter(&image);
        QtDC dc(painter, {96, 96}, mapping, QtDC::Branch::Screen);
        document.DrawLayers(&dc, page);
        benchmark::DoNotOptimize(image.constBits());

        state.PauseTiming();
        opened.document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond);

void BM_PaintAgain(benchmark::State& state) {
    const BenchFile file;
    if (SaveDocumentFile(*BuildDocument(10000, 1, PointSettings{}.isolineFlags), file.path)) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    OpenedDocument opened = OpenDocumentFile(file.path);
    if (!opened.document) {
        state.SkipWithError("the document did not open");
        return;
    }
    CPsycharDoc& document = *opened.document;
    const PageRect page = document.GetPageRect();
    QImage image(1920, 1080, QImage::Format_RGB32);
    const PageMapping mapping = PageMapping::FitPage(page, image.rect());
    const auto paint = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        QtDC dc(painter, {96, 96}, mapping, QtDC::Branch::Screen);
        document.DrawLayers(&dc, page);
    };
    paint();
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintAgain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithApplication<QGuiApplication>(argc, argv);
}
