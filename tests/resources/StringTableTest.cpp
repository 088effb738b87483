#include "resources/StringTable.h"
#include "resources/StringData.h"
#include "resources/StringIds.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

struct Row {
    int id;
    const char* text;
};

// The program's own English entries, typed from its list of texts.
// clang-format off
const Row englishRows[] = {
    {20001, "Set the maximum value bigger than the minimum value."},
    {20002, "The number of characters can not be zero."},
    {20003, "Layer already exist. Give another layer name."},
    {20004, "Layer: %1\n\nAll objects on this layer will be deleted.\n\nDo you want to continue deleting this layer?"},
    {20005, "Object with name %1 already exist on active layer .\nGive another name for this object."},
    {20006, "Temperature difference: %1 st. C."},
    {20007, "Cooler surface temperature: %1 st C. Temperature differece: %2 st. C."},
    {20008, "Water temperature in spraying chamber: %1 st C."},
    {20009, "Process direction dI/dx = h'' (enthalpy of moistening medium): %1 kJ/kg."},
    {20010, "If you erase this point all connected to it processes will be deleted.\n\nDo you want to continue?"},
    {20011, "This point is already start point for air process.\n\nPoint another existing point on the diagram."},
    {20012, "Point %1: "},
    {20013, "Temperature %1, Relative humidity %2"},
    {20014, "Process %1: Heat demand = %2, "},
    {20015, "Volume flux: initial = %1, final = %2"},
    {20016, "Can not find the first point.\nPerhaps you have pointed in empty  diagram area or the you have clicked point belonging to another process.\n\nDo you want to continue creating this process ?"},
    {20017, "Page"},
    {20018, "Can not open the Clipboard."},
    {20019, "Can not be delete the Clipboard contents ."},
    {20020, "Can not copy the EMF drawing to the Clipboard."},
    {20021, "Can not copy the text report to the Clipboard."},
    {20022, "ATTENTION: This command will delete all document objects.\n\nDo you want to delete all objects ?"},
    {20023, "Not saturated"},
    {20024, "Fog (water)"},
    {20025, "Fog (rime)"},
    {20026, "Psychrometric chart"},
    {20027, "Atmospheric pressure"},
    {20028, "Active layer:   "},
    {20029, "Psychrometric chart options"},
    {20030, "Fog removing"},
    {20031, "Heating"},
    {20032, "Cooling"},
    {20033, "Spraying - adiabatic"},
    {20034, "Spraying"},
    {20035, "Steam injection"},
    {20036, "Mixing"},
    {20037, "Name"},
    {20038, "Layer"},
    {20039, "Type"},
    {20040, "Power demand"},
    {20041, "Initial volume flux"},
    {20042, "Final volume flux"},
    {20043, "Temperature difference"},
    {20044, "Moist flux"},
    {20045, "Notes"},
    {20047, "Polytropic process"},
    {20048, "By layer"},
    {20049, "Wrong parameters set for inlet air flux calculation."},
    {20100, "Atmospheric pressure"},
    {20101, "Dry bulb temperature"},
    {20102, "Relative humidity"},
    {20103, "Humidity ratio"},
    {20104, "Enthalpy"},
    {20105, "Specific volume of wet air"},
    {20106, "Density of wet air"},
    {20107, "Dewpoint temperature"},
    {20108, "Wet bulb temperature"},
    {20109, "Vapour pressure"},
    {20110, "Saturation humidity ratio (t = const.)"},
    {20111, "Fog contents"},
    {20112, "Dry air mass flux"},
    {20113, "Wet air mass flux"},
    {20114, "Volume flux"},
    {20115, "Air state"},
    {20116, "Power demand"},
    {20117, "Initial volume flux"},
    {20118, "Final volume flux"},
    {20119, "Temperature difference"},
    {20120, "Water mass flux"},
    {20121, "Point name"},
    {20122, "Process name"},
    {20123, "Type of process"},
    {20124, "Note"},
    {20125, "Layer name"},
    {20126, "Chart file name"},
    {20127, "Total heat demand"},
    {20128, "Total cool demand"},
    {20129, "Layer1"},
    {20130, "Default"},
    {32772, "Zoom in chart\nZoom in"},
    {32774, "Zoom out the chart\nZoom out"},
    {32776, "Fit the chart in the window\nFit page"},
    {32780, "Options dialog for the chart\nOptions"},
    {32783, "New process on the active layer\nNew process"},
    {32789, "Insert new layer\nNew layer"},
    {32790, "Insert new point on the chart\nShow new point"},
    {32791, "New point on the chart by parameters\nNew point"},
    {32792, "List of existing layers\nLayers"},
    {32793, "Set active layer on the chart\nActive layer"},
    {32795, "Selects pointed object\nSelect object"},
    {32797, "Delete selected object\nDelete"},
    {32802, "Inserts heating process of wet air\nHeating"},
    {32803, "Inserts cooling process of wet air\nCooling"},
    {32808, "Inserts mixing process of wet air\nMixing"},
    {32809, "Inserts water spraying process of wet air\nSpraying"},
    {32810, "Inserts steam injection into moist air\nSteam injection"},
    {32811, "Edit air point on the chart\nEdit point"},
    {32821, "Toggles units from m3/h i kg/h to m3/s i kg/s\nToggle units"},
    {32823, "Information about active layer\nInformation"},
    {32825, "Toggles the chart style from EU to USA and back\nChart style"},
    {32827, "Inserts polytropic process of wet air\nPolytropic process"},
    {32846, "Inserts polytropic process of wet air in room\nRoom air process"},
};
// clang-format on

// Polish rows whose wording is fixed; the others are translations of our own.
const Row fixedPolishRows[] = {
    {20003, "Proces już istnieje. Proszę podać inną nazwę."},
    {20023, "Niezamglone"},
    {20024, "Mgła (woda)"},
    {20025, "Mgła (szron)"},
    {20028, "Aktywny proces:   "},
    {20038, "Proces"},
    {20125, "Nazwa procesu"},
    {20129, "Proces1"},
    {20130, "Domyślne"},
};

// Every test starts and ends in English, the program's initial language.
class StringTableTest : public ::testing::Test {
protected:
    const ScopedLanguage language;
};

std::set<int> IdsOf(std::span<const StringEntry> table) {
    std::set<int> ids;
    for (const StringEntry& entry : table)
        ids.insert(entry.id);
    return ids;
}

// The placeholders %1..%9 a text uses, in order of appearance, repeats included.
std::vector<char> Placeholders(std::string_view text) {
    std::vector<char> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.push_back(text[i + 1]);
    std::sort(found.begin(), found.end());
    return found;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (lead < 0x80)
            extra = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            extra = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            extra = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            extra = 3;
        else
            return false;
        if (i + extra >= text.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

std::size_t LineBreaks(std::string_view text) {
    return std::count(text.begin(), text.end(), '\n');
}

} // namespace

TEST_F(StringTableTest, EnglishTextsAreTheProgramsOwnWordForWord) {
    for (const Row& row : englishRows)
        EXPECT_EQ(LoadString(row.id), row.text) << "id " << row.id;
}

TEST_F(StringTableTest, PolishRowsWithFixedWording) {
    SetLanguage(Language::Polish);
    for (const Row& row : fixedPolishRows)
        EXPECT_EQ(LoadString(row.id), row.text) << "id " << row.id;
}

TEST_F(StringTableTest, BothLanguagesHoldTheSameIds) {
    const std::set<int> english = IdsOf(EnglishStrings());
    const std::set<int> polish = IdsOf(PolishStrings());
    EXPECT_EQ(english, polish);
    for (const Row& row : englishRows)
        EXPECT_EQ(english.count(row.id), 1u) << "id " << row.id;
}

TEST_F(StringTableTest, EveryPolishTextIsATranslation) {
    for (const StringEntry& entry : PolishStrings()) {
        SetLanguage(Language::Polish);
        const std::string polish = LoadString(entry.id);
        SetLanguage(Language::English);
        const std::string english = LoadString(entry.id);
        EXPECT_FALSE(polish.empty()) << "id " << entry.id;
        EXPECT_TRUE(IsValidUtf8(polish)) << "id " << entry.id;
        // Both languages take the same arguments and split into the same parts (command
        // prompt and tooltip, the seven document template strings, message paragraphs).
        EXPECT_EQ(Placeholders(polish), Placeholders(english)) << "id " << entry.id;
        EXPECT_EQ(LineBreaks(polish), LineBreaks(english)) << "id " << entry.id;
    }
}

TEST_F(StringTableTest, CommandEntriesArePromptAndTooltip) {
    const int commands[] = {ID_ZOOM_IN,
                            ID_ZOOM_OUT,
                            ID_FIT_PAGE,
                            ID_OPTIONS,
                            ID_NEW_PROCESS,
                            ID_NEW_LAYER,
                            ID_SHOW_NEW_POINT,
                            ID_NEW_POINT,
                            ID_LAYERS,
                            ID_ACTIVE_LAYER,
                            ID_SELECT_OBJECT,
                            ID_DELETE,
                            ID_HEATING,
                            ID_COOLING,
                            ID_MIXING,
                            ID_SPRAYING,
                            ID_STEAM_INJECTION,
                            ID_EDIT_POINT,
                            ID_TOGGLE_UNITS,
                            ID_INFORMATION,
                            ID_CHART_STYLE,
                            ID_POLYTROPIC,
                            ID_ROOM_PROCESS,
                            ID_FILE_NEW,
                            ID_FILE_OPEN,
                            ID_FILE_CLOSE,
                            ID_FILE_SAVE,
                            ID_FILE_SAVE_AS,
                            ID_FILE_PRINT_SETUP,
                            ID_FILE_PRINT,
                            ID_FILE_PRINT_PREVIEW,
                            ID_EDIT_CLEAR_ALL,
                            ID_EDIT_COPY,
                            ID_WINDOW_NEW,
                            ID_WINDOW_ARRANGE,
                            ID_WINDOW_CASCADE,
                            ID_WINDOW_TILE_HORZ,
                            ID_WINDOW_TILE_VERT,
                            ID_APP_ABOUT,
                            ID_APP_EXIT,
                            ID_HELP_FINDER,
                            ID_CONTEXT_HELP,
                            ID_VIEW_TOOLBAR,
                            ID_VIEW_STATUS_BAR,
                            ID_FILE_EXPORT};
    for (const Language language : {Language::English, Language::Polish}) {
        SetLanguage(language);
        for (const int id : commands) {
            const std::string text = LoadString(id);
            const std::size_t split = text.find('\n');
            ASSERT_NE(split, std::string::npos) << "id " << id;
            EXPECT_GT(split, 0u) << "id " << id;
            EXPECT_LT(split + 1, text.size()) << "id " << id;
            EXPECT_EQ(LineBreaks(text), 1u) << "id " << id;
        }
    }
}

TEST_F(StringTableTest, ToolbarTooltipsOfFrameworkCommands) {
    const Row tooltips[] = {{ID_FILE_NEW, "New"},     {ID_FILE_OPEN, "Open"},
                            {ID_FILE_SAVE, "Save"},   {ID_FILE_PRINT, "Print"},
                            {ID_EDIT_COPY, "Copy"},   {ID_APP_ABOUT, "About"},
                            {ID_CONTEXT_HELP, "Help"}};
    for (const Row& row : tooltips) {
        const std::string text = LoadString(row.id);
        EXPECT_EQ(text.substr(text.find('\n') + 1), row.text) << "id " << row.id;
    }
}

TEST_F(StringTableTest, FrameworkAndApplicationTexts) {
    const Row rows[] = {
        {IDS_MAIN_FRAME_TITLE, "Psychar"},
        {IDS_DOCUMENT_TEMPLATE,
         "\nPsychar\nPsychar\nPsychar Files (*.hxc)\n.hxc\nPsychar.Document\nPsychar Document"},
        {IDS_APP_TITLE, "Psychar"},
        {IDS_IDLE_MESSAGE, "For Help, press F1"},
        {IDS_FAILED_TO_OPEN_DOC, "Failed to open document."},
        {IDS_FAILED_TO_SAVE_DOC, "Failed to save document."},
        {IDS_UNEXPECTED_FILE_FORMAT, "Unexpected file format."},
        {IDS_ENTER_NUMBER, "Enter a number."},
        {IDS_ENTER_NUMBER_RANGE, "Enter a number between %1 and %2."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LoadString(row.id), row.text) << "id " << row.id;
    const int fileErrors[] = {IDS_FILE_NOT_FOUND, IDS_FILE_ACCESS_DENIED, IDS_FILE_OPEN_ERROR,
                              IDS_FILE_WRITE_ERROR, IDS_FILE_DISK_FULL};
    for (const int id : fileErrors)
        EXPECT_NE(FormatMessage(id, {"/tmp/a.hxc"}).find("/tmp/a.hxc"), std::string::npos)
            << "id " << id;
}

TEST_F(StringTableTest, NamesOfTheIdsMatchTheirTexts) {
    EXPECT_EQ(LoadString(IDS_NOT_SATURATED), "Not saturated");
    EXPECT_EQ(LoadString(IDS_FOG_WATER), "Fog (water)");
    EXPECT_EQ(LoadString(IDS_FOG_RIME), "Fog (rime)");
    EXPECT_EQ(LoadString(IDS_DEFAULT_LAYER_NAME), "Layer1");
    EXPECT_EQ(LoadString(IDS_PROCESS_POLYTROPIC), "Polytropic process");
    EXPECT_EQ(LoadString(IDS_REPORT_TOTAL_COOL_DEMAND), "Total cool demand");
    EXPECT_EQ(LoadString(ID_ZOOM_IN), "Zoom in chart\nZoom in");
    EXPECT_EQ(LoadString(ID_ROOM_PROCESS),
              "Inserts polytropic process of wet air in room\nRoom air process");
}

// The names of the chart view's and the frame's undo steps, as the Edit menu shows them
// after "Undo" in each language.
TEST_F(StringTableTest, UndoStepNamesInBothLanguages) {
    struct Case {
        int id;
        const char* english;
        const char* polish;
    };
    const Case cases[] = {
        {IDS_EDIT_MOVE_POINT, "Move P1", "przesunięcie P1"},
        {IDS_EDIT_NEW_POINT, "New point P1", "nowy punkt P1"},
        {IDS_EDIT_POINT, "Edit point P1", "edycja punktu P1"},
        {IDS_EDIT_DELETE_OBJECT, "Delete P1", "usunięcie P1"},
        {IDS_EDIT_CHART_STYLE, "Chart style", "zmiana stylu wykresu"},
        {IDS_EDIT_NEW_PROCESS, "Insert P1", "wstawienie P1"},
        {IDS_EDIT_PROCESS, "Edit P1", "edycja: P1"},
        {IDS_EDIT_ACTIVATE, "Activate P1", "aktywacja procesu P1"},
        {IDS_EDIT_DELETE_ALL, "Delete All", "usunięcie wszystkiego"},
        {IDS_EDIT_PRESSURE, "Pressure P1 hPa", "ciśnienie P1 hPa"},
    };
    for (const Case& c : cases) {
        SetLanguage(Language::English);
        EXPECT_EQ(FormatMessage(c.id, {"P1"}), c.english) << "id " << c.id;
        SetLanguage(Language::Polish);
        EXPECT_EQ(FormatMessage(c.id, {"P1"}), c.polish) << "id " << c.id;
    }
}

TEST_F(StringTableTest, UnknownIdGivesEmptyText) {
    for (const int id : {0, -1, 20046, 20131, 32773, 99999}) {
        EXPECT_EQ(LoadString(id), "") << "id " << id;
        EXPECT_EQ(FormatMessage(id, {"a"}), "") << "id " << id;
    }
}

TEST_F(StringTableTest, LanguageSwitch) {
    EXPECT_EQ(GetLanguage(), Language::English);
    EXPECT_EQ(LoadString(IDS_DEFAULT_LAYER_NAME), "Layer1");
    SetLanguage(Language::Polish);
    EXPECT_EQ(GetLanguage(), Language::Polish);
    EXPECT_EQ(LoadString(IDS_DEFAULT_LAYER_NAME), "Proces1");
    EXPECT_EQ(LoadString(IDS_NOT_SATURATED), "Niezamglone");
    SetLanguage(Language::English);
    EXPECT_EQ(LoadString(IDS_DEFAULT_LAYER_NAME), "Layer1");
}

TEST_F(StringTableTest, FormatMessageReplacesPlaceholders) {
    EXPECT_EQ(FormatMessage(IDS_STATUS_COOLER_SURFACE, {"12.5", "3.0"}),
              "Cooler surface temperature: 12.5 st C. Temperature differece: 3.0 st. C.");
    EXPECT_EQ(FormatMessage(IDS_DELETE_LAYER_QUERY, {"Winter"}),
              "Layer: Winter\n\nAll objects on this layer will be deleted.\n\nDo you want to "
              "continue deleting this layer?");
    EXPECT_EQ(FormatMessage(IDS_ENTER_NUMBER_RANGE, {"0", "4"}), "Enter a number between 0 and 4.");
    SetLanguage(Language::Polish);
    EXPECT_EQ(FormatMessage(IDS_ENTER_NUMBER_RANGE, {"-50", "800"}),
              "Wprowadź liczbę z zakresu od -50 do 800.");
}

TEST_F(StringTableTest, FormatMessageDoesNotExpandArgumentsAgain) {
    EXPECT_EQ(FormatMessage(IDS_STATUS_PROCESS_FLUX, {"%2", "%1"}),
              "Volume flux: initial = %2, final = %1");
    EXPECT_EQ(FormatMessage(IDS_STATUS_POINT, {"100%1"}), "Point 100%1: ");
}

TEST_F(StringTableTest, FormatMessageWithoutEnoughArguments) {
    // A missing argument leaves its placeholder visible; extra arguments are ignored.
    EXPECT_EQ(FormatMessage(IDS_ENTER_NUMBER_RANGE, {"0"}), "Enter a number between 0 and %2.");
    EXPECT_EQ(FormatMessage(IDS_PAGE, {"x", "y"}), "Page");
    EXPECT_EQ(FormatMessage(IDS_PAGE, {}), "Page");
}

TEST(ScopedLanguageTest, PutsBackWhatWasInForceBeforeItNestedGuardsInTurn) {
    const ScopedLanguage outer(Language::Polish, ',');
    {
        const ScopedLanguage inner(Language::English, '.');
        SetLanguage(Language::Polish); // changed again inside: still put back
        EXPECT_EQ(GetDecimalSeparator(), '.');
    }
    EXPECT_EQ(GetLanguage(), Language::Polish);
    EXPECT_EQ(GetDecimalSeparator(), ',');
}
