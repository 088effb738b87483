#include "DocumentFileFixture.h"

#include "file/DocumentSnapshot.h"
#include "file/ExtensionRecords.h"

#include <cmath>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A year of 8760 hours with a daily and a yearly swing.
WeatherData Year() {
    WeatherData year;
    year.name = "Krak\xC3\xB3w.epw";
    year.location = {"Krak\xC3\xB3w", "POL", "125660", 50.08, 19.8, 1, 237};
    for (int i = 0; i < 8760; ++i) {
        const double t = 8 - 12 * std::cos(i / 8760.0 * 6.283) - 5 * std::cos(i / 24.0 * 6.283);
        const double x = 0.004 + 0.002 * std::sin(i * 0.37) + 0.0001 * t;
        year.hours.push_back({static_cast<std::int16_t>(1995),
                              static_cast<std::uint8_t>(i / 730 + 1),
                              static_cast<std::uint8_t>(i / 24 % 28 + 1),
                              static_cast<std::uint8_t>(i % 24 + 1), x, CAir::Enthalpy(x, t)});
    }
    return year;
}

void ExpectSameWeather(const WeatherData& read, const WeatherData& written) {
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.location.city, written.location.city);
    EXPECT_EQ(read.location.country, written.location.country);
    EXPECT_EQ(read.location.wmo, written.location.wmo);
    EXPECT_EQ(read.location.latitude, written.location.latitude);
    EXPECT_EQ(read.location.elevation, written.location.elevation);
    ASSERT_EQ(read.hours.size(), written.hours.size());
    for (std::size_t i = 0; i < read.hours.size(); ++i) {
        const WeatherHour& a = read.hours[i];
        const WeatherHour& b = written.hours[i];
        ASSERT_TRUE(a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
                    a.x == b.x && a.h == b.h)
            << "hour " << i;
    }
}

class WeatherRecordTest : public DocumentFileTest {};

TEST_F(WeatherRecordTest, AYearSurvivesSaveAndOpenAndIsCompact) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    const Bytes classic = WriteDocumentStream(*document);
    document->SetWeather(Year());
    document->ShowWeather(false);
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("psychar-weather-" + std::to_string(getpid()) + ".hxc");
    ASSERT_FALSE(SaveDocumentFile(*document, path));
    const OpenedDocument opened = OpenDocumentFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.repaired.empty());
    ASSERT_TRUE(opened.document->weather);
    ExpectSameWeather(*opened.document->weather, *document->weather);
    EXPECT_FALSE(opened.document->weatherShown);
    const Bytes saved = WriteDocumentStream(*opened.document);
    EXPECT_EQ(saved, WriteDocumentStream(*document));
    // 20 bytes an hour and a header.
    EXPECT_LT(saved.size() - classic.size(), 8760u * 20 + 200);

    // Removed, the document is the classic one again.
    opened.document->SetWeather(std::nullopt);
    EXPECT_EQ(WriteDocumentStream(*opened.document), classic);
}

TEST_F(WeatherRecordTest, UndoOfTheRemovalBringsTheHoursBack) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    document->SetWeather(Year());
    const Bytes before = TakeDocumentSnapshot(*document);
    document->SetWeather(std::nullopt);
    const Bytes after = TakeDocumentSnapshot(*document);
    ASSERT_TRUE(RestoreDocumentSnapshot(*document, before));
    ASSERT_TRUE(document->weather);
    EXPECT_EQ(document->weather->hours.size(), 8760u);
    ASSERT_TRUE(RestoreDocumentSnapshot(*document, after));
    EXPECT_FALSE(document->weather);
}

TEST_F(WeatherRecordTest, ARecordThatIsNoWeatherIsDroppedAndTheRestOpens) {
    const std::unique_ptr<CPsycharDoc> document = NewDocument();
    WeatherData small;
    small.name = "small.csv";
    small.hours.push_back({2023, 1, 1, 1, 0.005, 20});
    document->SetWeather(small);
    const Bytes classic = WriteDocumentStream(*NewDocument());
    const Bytes good = ReadDocumentStream(WriteDocumentStream(*document)).extensionRecords[0].body;
    // The hour's bytes start 20 from the end: year, packed time, x, h.
    auto changed = [&good](std::size_t fromEnd, std::vector<std::uint8_t> bytes) {
        Bytes body = good;
        std::copy(bytes.begin(), bytes.end(), body.end() - static_cast<std::ptrdiff_t>(fromEnd));
        return body;
    };
    struct Case {
        Bytes body;
        const char* what;
    };
    const Case cases[] = {
        {Bytes(good.begin(), good.end() - 1), "cut off"},
        {changed(18, {0, 0}), "month 0"},
        {changed(18, {0x20, 0x34}), "month 13"},
        {changed(16, {0, 0, 0, 0, 0, 0, 0xF0, 0xBF}), "x below 0"},
        {changed(8, {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}), "h not a number"},
        {changed(22, {0xFF, 0xFF}), "more hours than a file may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = classic;
        AppendExtensionBlock(bytes,
                             std::vector<ExtensionRecord>{
                                 {static_cast<std::uint16_t>(ExtensionKind::Weather), c.body}});
        const OpenedDocument opened = ReadDocumentBytes(bytes);
        ASSERT_TRUE(opened.document);
        EXPECT_FALSE(opened.document->weather);
        ASSERT_EQ(opened.repaired.size(), 1u);
        EXPECT_EQ(opened.repaired[0].name, "weather");
    }
}

} // namespace
