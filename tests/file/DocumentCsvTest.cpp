#include "support/ChainDocument.h"
#include "support/ScopedLanguage.h"

#include "file/DocumentCsv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(DocumentCsvTest, TextCellsBeginningWithAFormulaCharacterGetAnApostrophe) {
    struct Case {
        const char* text;
        const char* cell;
    };
    const Case cases[] = {
        {"=1+1", "'=1+1"},
        {"+A", "'+A"},
        {"-5.0 kW", "'-5.0 kW"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"a=b", "a=b"},
        {"", ""},
        {"'kept", "'kept"},
        {"=1,2", "\"'=1,2\""}, // guarded first, then quoted
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvTextField(c.text), c.cell) << c.text;
}

TEST(DocumentCsvTest, EnglishMachineTextsWhateverTheUsersLanguageWhichComesBack) {
    const ScopedLanguage polish(Language::Polish, ',');
    ChainDocument chain;
    CAirProcess& heating = *chain.Join(ProcessType::Heating, chain.Point("U", 0.007, 30.0),
                                       chain.Point("V", 0.007, 41.0), nullptr, 11.0, 11.0);
    // The states computed in Polish: a water fog and an ice fog as well.
    chain.Point("W", 0.02, 60.0);
    chain.Point("I", 0.005, 0.0);
    std::ostringstream out;
    WriteDocumentCsv(out, *chain.document);
    const std::string csv = out.str();
    EXPECT_NE(csv.find("\r\nName,Layer,Type,Power demand,"), std::string::npos);
    EXPECT_NE(csv.find(" kW,"), std::string::npos);
    EXPECT_EQ(csv.find("kW\","), std::string::npos) << "a decimal comma would need quotes";
    EXPECT_NE(csv.find(",U,0,Not saturated,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",W,1,Fog (water),"), std::string::npos);
    EXPECT_NE(csv.find(",I,2,Fog (rime),"), std::string::npos);
    EXPECT_EQ(csv.find("Niezamglone"), std::string::npos);
    EXPECT_EQ(csv.find("Mg"), std::string::npos);

    EXPECT_EQ(GetLanguage(), Language::Polish);
    EXPECT_EQ(GetDecimalSeparator(), ',');
    // The list and the status bar show the process texts built for the user again.
    EXPECT_NE(heating.GetPowerText().find(','), std::string::npos) << heating.GetPowerText();
}

} // namespace
