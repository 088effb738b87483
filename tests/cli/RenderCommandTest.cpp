#include "CliTestSupport.h"

#include "chart/AxisCrdSys.h"
#include "chart/ChartArea.h"
#include "document/AirPoint.h"
#include "thermo/Air.h"

#include <QImage>

#include <cmath>
#include <regex>
#include <string>

namespace {

using RenderCommandTest = CliFileTest;

// The number of page objects of a PDF ("/Type /Page", not "/Type /Pages").
int PdfPageCount(const std::string& pdf) {
    const std::regex page("/Type\\s*/Page(?![s])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

bool IsWhite(QRgb pixel) {
    return pixel == qRgb(255, 255, 255);
}

// Whether a pixel within two pixels of (x, y) along the other axis holds ink.
bool InkNear(const QImage& image, int x, int y, bool alongX) {
    for (int d = -2; d <= 2; ++d) {
        const QPoint p = alongX ? QPoint(x + d, y) : QPoint(x, y + d);
        if (image.valid(p) && !IsWhite(image.pixel(p)))
            return true;
    }
    return false;
}

TEST_F(RenderCommandTest, SvgOfANewChartHoldsItsLabelsAsText) {
    const std::string chart = NewChartFile("new.hxc");
    const std::string svg = File("new.svg");
    const CliRun run = RunPsycharCli({"render", chart, "-o", svg});
    ASSERT_EQ(run.exitCode, exitOk) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string text = ReadFileText(svg);
    EXPECT_NE(text.find("viewBox=\"0 0 2970 2100\""), std::string::npos);
    EXPECT_NE(text.find("width=\"297mm\""), std::string::npos);
    for (const char* label : {
             ">kJ/kg<", ">0.09<", ">-50<", ">110<",                               // the axes
             ">Psychrometric chart<", ">Atmospheric pressure<", ">p = 1000 hPa<", // the logo
             ">100  \xC2\xB0"
             "C<", // the boiling isotherm
             ">48  \xC2\xB0"
             "C<",              // the unit of the fog isotherms
             ">10 %<",          // the isohume unit
             "  kg/m\xC2\xB3<", // the isochore unit
         })
        EXPECT_NE(text.find(label), std::string::npos) << label;
    EXPECT_NE(text.find("kg/kg<"), std::string::npos);
}

// The chart's labels and the logo in the chosen units; the chart file is left as it was.
TEST_F(RenderCommandTest, SvgInInchPoundAndGramsPerKilogram) {
    const std::string chart = NewChartFile("new.hxc");
    const std::string before = ReadFileText(chart);
    const std::string svg = File("ip.svg");
    CliRun run = RunPsycharCli({"render", chart, "-o", svg, "--units", "ip", "--lang", "pl"});
    ASSERT_EQ(run.exitCode, exitOk) << run.err;
    std::string text = ReadFileText(svg);
    for (const char* label : {">Btu/lb<", "gr/lb<", ">600<", ">p = 14,504 psia<",
                              "  \xC2\xB0"
                              "F<"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
    EXPECT_EQ(text.find("kJ/kg<"), std::string::npos);
    EXPECT_EQ(text.find("  \xC2\xB0"
                        "C<"),
              std::string::npos);
    EXPECT_EQ(ReadFileText(chart), before);

    run = RunPsycharCli({"render", chart, "-o", svg, "--units", "si-g"});
    ASSERT_EQ(run.exitCode, exitOk) << run.err;
    text = ReadFileText(svg);
    for (const char* label : {"g/kg<", ">90<", ">kJ/kg<", ">p = 1000 hPa<"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
    EXPECT_EQ(text.find("kg/kg<"), std::string::npos);
}

TEST_F(RenderCommandTest, PngOfANewChartHasTheChartAreaAndItsLinesInPlace) {
    const std::string chart = NewChartFile("new.hxc");
    const std::string png = File("new.png");
    const CliRun run = RunPsycharCli({"render", chart, "-o", png});
    ASSERT_EQ(run.exitCode, exitOk) << run.err;
    QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    // A4 landscape at 150 dpi.
    EXPECT_EQ(image.size(), QSize(1754, 1240));
    EXPECT_NEAR(image.dotsPerMeterX(), 150 / 0.0254, 1.0);

    const std::unique_ptr<CPsycharDoc> document = Open(chart);
    const auto pixelX = [](double X) { return static_cast<int>(std::floor(X * 150 / 254)); };
    const auto pixelY = [](double Y) {
        return static_cast<int>(std::floor((2100 - Y) * 150 / 254));
    };
    const PageRect area = document->GetChartArea()->GetRect().Normalized();
    EXPECT_EQ(area, (PageRect{150, 1950, 2820, 150}));
    const int left = pixelX(area.left), right = pixelX(area.right);
    const int top = pixelY(area.top), bottom = pixelY(area.bottom);
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    // The frame of the chart area, with blank paper just outside its top and right edges.
    EXPECT_TRUE(InkNear(image, left, middleY, true));
    EXPECT_TRUE(InkNear(image, right, middleY, true));
    EXPECT_TRUE(InkNear(image, middleX, top, false));
    EXPECT_TRUE(InkNear(image, middleX, bottom, false));
    EXPECT_TRUE(IsWhite(image.pixel(right + 20, middleY)));
    EXPECT_TRUE(IsWhite(image.pixel(middleX, top - 20)));
    EXPECT_TRUE(IsWhite(image.pixel(5, 5)));

    // The grid line of x = 0.05 runs straight up the whole chart area (x is horizontal in
    // the EU style), and the saturation curve passes through saturated air at 20 deg C.
    const CAxisCrdSys& coordSystem = *document->GetCoordSystem();
    int X = 0, Y = 0;
    coordSystem.ChartToPage(0.05, 40.0, X, Y);
    for (int y = top + 5; y < bottom - 5; y += (bottom - top) / 10)
        EXPECT_TRUE(InkNear(image, pixelX(X), y, true)) << y;
    const CAir& air = document->GetDiagramPoint()->air;
    coordSystem.ChartToPage(air.HumidityRatio(20, 1), air.EnthalpyAtPhi(20, 1), X, Y);
    EXPECT_TRUE(InkNear(image, pixelX(X), pixelY(Y), false));
    // Lines, not areas: most of the chart area is blank paper.
    int white = 0;
    for (int y = top + 1; y < bottom; ++y)
        for (int x = left + 1; x < right; ++x)
            white += IsWhite(image.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(white, (right - left - 1) * (bottom - top - 1) / 2);

    const CliRun sharper = RunPsycharCli({"render", chart, "-o", png, "--dpi", "75"});
    ASSERT_EQ(sharper.exitCode, exitOk) << sharper.err;
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(877, 620));
}

TEST_F(RenderCommandTest, PdfIsTheChartPageThenTheReportPages) {
    const std::string small = NewChartFile("new.hxc");
    const CliRun run = RunPsycharCli({"render", small, "-o", File("new.pdf"), "--lang", "en"});
    ASSERT_EQ(run.exitCode, exitOk) << run.err;
    const std::string pdf = ReadFileText(File("new.pdf"));
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // Ten report lines fit on one page.
    EXPECT_EQ(PdfPageCount(pdf), 2);
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);

    // Ten points make 4 + 2 + 10 x 17 + 4 = 180 report lines: three A4 pages of about 65.
    std::string points;
    for (int i = 0; i < 10; ++i)
        points += std::string(i ? ", " : "") + "{\"name\": \"P" + std::to_string(i) +
                  "\", \"t\": " + std::to_string(10 + i) + ", \"phi\": 50}";
    const std::string large = BuiltChartFile(
        "large.hxc", "{\"layers\": [{\"name\": \"L\", \"points\": [" + points + "]}]}");
    ASSERT_EQ(RunPsycharCli({"render", large, "-o", File("large.pdf")}).exitCode, exitOk);
    EXPECT_EQ(PdfPageCount(ReadFileText(File("large.pdf"))), 4);
}

TEST_F(RenderCommandTest, BadCommandLinesAndFiles) {
    const std::string chart = NewChartFile("new.hxc");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{"render", chart}, exitUsage},
        {{"render", "-o", File("a.svg")}, exitUsage},
        {{"render", chart, "-o", File("a.jpg")}, exitUsage},
        {{"render", chart, "-o", File("a")}, exitUsage},
        {{"render", chart, "-o", File("a.svg"), "--dpi", "300"}, exitUsage},
        {{"render", chart, "-o", File("a.png"), "--dpi", "0"}, exitUsage},
        {{"render", chart, "-o", File("a.png"), "--dpi", "72.5"}, exitUsage},
        {{"render", chart, "-o", File("a.png"), "--dpi", "2401"}, exitUsage},
        {{"render", chart, "-o", File("a.png"), "--dpi", "many"}, exitUsage},
        {{"render", File("missing.hxc"), "-o", File("a.svg")}, exitFile},
        {{"render", chart, "-o", File("no/such/folder/a.svg")}, exitFile},
        {{"render", chart, "-o", folder_.string()}, exitUsage},
        {{"render", chart, "-o", File("a.svg"), "--lang", "fr"}, exitUsage},
        {{"render", chart, "-o", File("a.svg"), "--units", "metric"}, exitUsage},
    };
    for (const Case& c : cases) {
        const CliRun run = RunPsycharCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        ExpectOneErrorLine(run, "render");
    }
    // A PNG larger than the pixel budget is refused before it is drawn.
    const CliRun huge = RunPsycharCli({"render", chart, "-o", File("a.png"), "--dpi", "2400"});
    EXPECT_EQ(huge.exitCode, exitUsage);
    ExpectOneErrorLine(huge, "render");
    EXPECT_FALSE(std::filesystem::exists(File("a.png")));
}

} // namespace
