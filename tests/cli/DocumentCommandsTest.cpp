#include "cli/Cli.h"
#include "cli/DocumentJson.h"
#include "document/PsycharDoc.h"
#include "file/DocumentFile.h"
#include "file/DocumentFileFixture.h"
#include "resources/StringTable.h"
#include "support/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CommandResult {
    int exitCode;
    std::string out;
    std::string err;
};

CommandResult RunCommand(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

// A JSON value read by the small reader below: enough to walk what dump prints.
struct Json {
    enum class Kind { Null, Boolean, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<Json> items;
    // The members of an object in the order of the text: their keys, and their values at
    // the same index (a vector of pairs would need Json complete).
    std::vector<std::string> keys;
    std::vector<Json> values;

    const Json& operator[](const std::string& key) const {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key)
                return values[i];
        throw std::out_of_range("no member " + key);
    }
    const Json& operator[](std::size_t index) const { return items.at(index); }
};

// A strict reader of one JSON text; throws std::runtime_error where the text is no JSON.
class JsonReader {
public:
    explicit JsonReader(const std::string& text) : text_(text) {}

    Json ReadDocument() {
        Json value = ReadValue();
        Skip();
        if (position_ != text_.size())
            throw std::runtime_error("text after the value");
        return value;
    }

private:
    void Skip() {
        while (position_ < text_.size() &&
               std::isspace(static_cast<unsigned char>(text_[position_])))
            ++position_;
    }
    bool Take(char c) {
        Skip();
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Take(c))
            throw std::runtime_error(std::string("expected ") + c + " at " +
                                     std::to_string(position_));
    }
    bool TakeWord(const char* word) {
        Skip();
        const std::string w(word);
        if (text_.compare(position_, w.size(), w) != 0)
            return false;
        position_ += w.size();
        return true;
    }
    std::string ReadString() {
        Expect('"');
        std::string value;
        while (position_ < text_.size() && text_[position_] != '"') {
            char c = text_[position_++];
            if (static_cast<unsigned char>(c) < 0x20)
                throw std::runtime_error("control character in a string");
            if (c == '\\') {
                const char escape = text_.at(position_++);
                switch (escape) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 'u':
                    c = static_cast<char>(std::stoi(text_.substr(position_, 4), nullptr, 16));
                    position_ += 4;
                    break;
                default:
                    c = escape;
                }
            }
            value += c;
        }
        Expect('"');
        return value;
    }
    Json ReadValue() {
        Json value;
        Skip();
        if (Take('{')) {
            value.kind = Json::Kind::Object;
            if (!Take('}')) {
                do {
                    Skip();
                    std::string key = ReadString();
                    Expect(':');
                    value.keys.push_back(std::move(key));
                    value.values.push_back(ReadValue());
                } while (Take(','));
                Expect('}');
            }
        } else if (Take('[')) {
            value.kind = Json::Kind::Array;
            if (!Take(']')) {
                do
                    value.items.push_back(ReadValue());
                while (Take(','));
                Expect(']');
            }
        } else if (position_ < text_.size() && text_[position_] == '"') {
            value.kind = Json::Kind::String;
            value.text = ReadString();
        } else if (TakeWord("true") || TakeWord("false")) {
            value.kind = Json::Kind::Boolean;
            value.boolean = text_[position_ - 1] == 'e' && text_[position_ - 2] == 'u';
        } else if (TakeWord("null")) {
            value.kind = Json::Kind::Null;
        } else {
            value.kind = Json::Kind::Number;
            const char* start = text_.c_str() + position_;
            char* end = nullptr;
            value.number = std::strtod(start, &end);
            if (end == start)
                throw std::runtime_error("no value at " + std::to_string(position_));
            position_ += static_cast<std::size_t>(end - start);
        }
        return value;
    }

    const std::string& text_;
    std::size_t position_ = 0;
};

class DocumentCommandsTest : public ::testing::Test {
protected:
    DocumentCommandsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hxc-cli-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~DocumentCommandsTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string File(const std::string& name) const { return (folder / name).string(); }

    Json Dump(const std::string& path) {
        const CommandResult result = RunCommand({"dump", path, "--lang", "en"});
        EXPECT_EQ(result.exitCode, exitOk) << result.err;
        EXPECT_EQ(result.err, "");
        return JsonReader(result.out).ReadDocument();
    }

    // The commands choose a language of their own; English comes back after the test.
    const ScopedLanguage language;
    std::filesystem::path folder;
};

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

TEST_F(DocumentCommandsTest, NewWritesWhatTheEditorSavesForANewDocument) {
    const std::string path = File("new.hxc");
    const CommandResult result = RunCommand({"new", path, "--lang", "en"});
    ASSERT_EQ(result.exitCode, exitOk) << result.err;
    EXPECT_EQ(result.out, "");

    SetLanguage(Language::English);
    CPsycharDoc document;
    document.NewDocument();
    EXPECT_EQ(FileBytes(path), WriteDocumentStream(document));
}

TEST_F(DocumentCommandsTest, NewTakesStyleAndPressure) {
    const std::string path = File("usa.hxc");
    ASSERT_EQ(RunCommand({"new", path, "--style", "usa", "--pressure", "95000"}).exitCode, exitOk);
    const Json dump = Dump(path);
    const Json& settings = dump["settings"];
    EXPECT_EQ(settings["area.chartStyle"].number, 1);
    EXPECT_EQ(settings["page.orientation"].number, 1);
    EXPECT_EQ(settings["horzAxisSettings.angle"].number, 0.0);
    EXPECT_EQ(settings["vertAxisSettings.angle"].number, 135.0);
    EXPECT_EQ(settings["vertAxisSettings.maximum"].number, 0.09);
    EXPECT_EQ(settings["pointSettings.pressure"].number, 95000.0);
}

TEST_F(DocumentCommandsTest, NewInPolishNamesTheFirstLayerInPolish) {
    const std::string path = File("pl.hxc");
    ASSERT_EQ(RunCommand({"new", path, "--lang", "pl"}).exitCode, exitOk);
    EXPECT_EQ(Dump(path)["activeLayer"].text, "Proces1");
}

TEST_F(DocumentCommandsTest, NewKeepsAnExistingFileUnlessForced) {
    const std::string path = File("kept.hxc");
    ASSERT_EQ(RunCommand({"new", path, "--style", "usa"}).exitCode, exitOk);
    const std::vector<std::uint8_t> usa = FileBytes(path);
    const CommandResult again = RunCommand({"new", path});
    EXPECT_EQ(again.exitCode, exitFile);
    EXPECT_EQ(again.err,
              "psychar-cli new: " + path + " exists already (give --force to replace it)\n");
    EXPECT_EQ(FileBytes(path), usa);
    EXPECT_EQ(RunCommand({"new", path, "--force"}).exitCode, exitOk);
    EXPECT_NE(FileBytes(path), usa);
}

TEST_F(DocumentCommandsTest, NewRefusesBadArguments) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{}, "give the chart file to write"},
        {{File("a.hxc"), File("b.hxc")}, nullptr},
        {{File("a.hxc"), "--style", "asia"}, "--style takes eu or usa, not 'asia'"},
        {{File("a.hxc"), "--pressure", "500"}, "--pressure must lie between 20000 and 200000 Pa"},
        {{File("a.hxc"), "--pressure", "high"}, nullptr},
        {{File("a.hxc"), "--colour", "red"}, "unknown option --colour"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"new"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CommandResult result = RunCommand(args);
        EXPECT_EQ(result.exitCode, exitUsage);
        if (c.message != nullptr) {
            EXPECT_EQ(result.err, std::string("psychar-cli new: ") + c.message + "\n");
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "a.hxc"));
    }
    const std::string missing = (folder / "none" / "a.hxc").string();
    const CommandResult result = RunCommand({"new", missing});
    EXPECT_EQ(result.exitCode, exitFile);
    EXPECT_EQ(result.err, "psychar-cli new: The file " + missing + " could not be written.\n");
}

TEST_F(DocumentCommandsTest, DumpOfANewDocument) {
    const std::string path = File("new.hxc");
    ASSERT_EQ(RunCommand({"new", path}).exitCode, exitOk);
    const Json dump = Dump(path);
    ASSERT_EQ(dump.keys.size(), 5u);
    EXPECT_EQ(dump.keys[0], "settings");
    EXPECT_EQ(dump.keys[1], "activeLayer");
    EXPECT_EQ(dump.keys[2], "layers");
    EXPECT_EQ(dump.keys[3], "dropped");
    EXPECT_EQ(dump.keys[4], "repaired");

    const Json& settings = dump["settings"];
    ASSERT_EQ(settings.keys.size(), 46u);
    EXPECT_EQ(settings.keys.front(), "page.width");
    EXPECT_EQ(settings["page.width"].number, 2970);
    EXPECT_EQ(settings["page.backgroundColor"].number, 16777215);
    EXPECT_EQ(settings["horzAxisSettings.minimum"].number, 0.0);
    EXPECT_EQ(settings["horzAxisSettings.maximum"].number, 0.09);
    EXPECT_EQ(settings["isohumeSettings.step"].number, 0.1);
    EXPECT_EQ(settings["pointSettings.color"].number, 255);
    EXPECT_EQ(settings.keys.back(), "pointSettings.isolineFlags");
    EXPECT_EQ(settings["pointSettings.isolineFlags"].number, 0xA7);

    EXPECT_EQ(dump["activeLayer"].text, "Layer1");
    const Json& layers = dump["layers"];
    ASSERT_EQ(layers.items.size(), 3u);
    EXPECT_EQ(layers[0]["name"].text, "__Paper");
    EXPECT_TRUE(layers[0]["system"].boolean);
    EXPECT_FALSE(layers[0]["active"].boolean);
    EXPECT_EQ(layers[0]["objects"][2]["class"].text, "CAxis");
    EXPECT_EQ(layers[0]["objects"][2]["name"].text, "__HorzAxis");
    const Json& diagramPoint = layers[1]["objects"][5];
    EXPECT_EQ(diagramPoint["class"].text, "CAirPoint");
    EXPECT_NEAR(diagramPoint["h"].number, 110.04, 0.005);
    EXPECT_EQ(diagramPoint["state"]["x"].number, diagramPoint["x"].number);
    EXPECT_EQ(layers[2]["name"].text, "Layer1");
    EXPECT_EQ(layers[2]["color"].number, 0xFF0000);
    EXPECT_TRUE(layers[2]["active"].boolean);
    EXPECT_TRUE(layers[2]["visible"].boolean);
    EXPECT_TRUE(layers[2]["objects"].items.empty());
    EXPECT_TRUE(dump["dropped"].items.empty());
    EXPECT_TRUE(dump["repaired"].items.empty());
}

TEST_F(DocumentCommandsTest, DumpShowsPointsProcessesAndWhatWasDropped) {
    CraftedStream crafted;
    CraftedLayer& layer = crafted.WithSystemLayersAnd("Winter");
    CraftedPoint& p1 = layer.Add<CraftedPoint>("P1", 0.01, 45.6);
    p1.flags = 0x21;
    p1.text1 = "note \"one\"";
    layer.Add<CraftedPoint>("P2", 0.01, 60.0).flux = 2.0;
    CraftedProcess& heating = layer.Add<CraftedProcess>(1, "P1", "P2");
    heating.parameter1 = 14.0;
    layer.Add<CraftedProcess>(1, "P2", "Nowhere");
    layer.Add<CraftedPoint>("P3", 0.01, 30.0).flux = -2.0;
    layer.Add<CraftedPoint>("P4", 0.008, 25.0);
    layer.Add<CraftedProcess>(2, "P3", "P4").parameter1 = 1.0; // a cooling that bypasses all
    const std::string path = File("points.hxc");
    {
        const std::vector<std::uint8_t> bytes = crafted.Bytes();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }

    const Json dump = Dump(path);
    EXPECT_EQ(dump["activeLayer"].text, "Winter");
    const Json& objects = dump["layers"][2]["objects"];
    ASSERT_EQ(objects.items.size(), 6u);
    const Json& point = objects[0];
    EXPECT_EQ(point["class"].text, "CAirPoint");
    EXPECT_EQ(point["name"].text, "P1");
    EXPECT_EQ(point["color"].number, -1);
    EXPECT_TRUE(point["visible"].boolean);
    EXPECT_EQ(point["x"].number, 0.01);
    EXPECT_EQ(point["h"].number, 45.6);
    EXPECT_EQ(point["dryAirFlux"].number, 1.0);
    EXPECT_EQ(point["isolineFlags"].number, 0x21);
    EXPECT_EQ(point["text1"].text, "note \"one\"");
    EXPECT_EQ(point["text2"].text, "");
    EXPECT_NEAR(point["state"]["t"].number, 20.09, 0.005);
    EXPECT_EQ(point["state"]["stateText"].text, "Not saturated");
    EXPECT_EQ(objects[1]["dryAirFlux"].number, 2.0);

    const Json& process = objects[2];
    EXPECT_EQ(process["class"].text, "CAirProcess");
    EXPECT_EQ(process["name"].text, "Heating");
    EXPECT_EQ(process["type"].number, 1);
    EXPECT_EQ(process["start"].text, "P1");
    EXPECT_EQ(process["second"].text, "P1");
    EXPECT_EQ(process["end"].text, "P2");
    EXPECT_EQ(process["parameter1"].number, 14.0);
    EXPECT_EQ(process["parameter2"].number, 0.0);
    EXPECT_EQ(process["option"].number, 0);

    const Json& dropped = dump["dropped"];
    ASSERT_EQ(dropped.items.size(), 1u);
    EXPECT_EQ(dropped[0]["layer"].text, "Winter");
    EXPECT_EQ(dropped[0]["name"].text, "Heating");
    EXPECT_EQ(dropped[0]["points"].text, "P2->Nowhere");
    EXPECT_EQ(dropped[0]["reason"].text, "pointNotFound");

    // Values nothing can compute with, as read and as the document now holds them.
    const Json& repaired = dump["repaired"];
    ASSERT_EQ(repaired.items.size(), 2u);
    EXPECT_EQ(repaired[0]["layer"].text, "Winter");
    EXPECT_EQ(repaired[0]["name"].text, "P3");
    EXPECT_EQ(repaired[0]["points"].text, "");
    EXPECT_EQ(repaired[0]["field"].text, "dryAirFlux");
    EXPECT_EQ(repaired[0]["read"].number, -2.0);
    EXPECT_EQ(repaired[0]["repaired"].number, 0.0);
    EXPECT_EQ(repaired[1]["name"].text, "Heating");
    EXPECT_EQ(repaired[1]["points"].text, "P3->P4");
    EXPECT_EQ(repaired[1]["field"].text, "parameter1");
    EXPECT_EQ(repaired[1]["read"].number, 1.0);
    EXPECT_EQ(repaired[1]["repaired"].number, 0.1);
    EXPECT_EQ(objects[5]["parameter1"].number, 0.1);
}

TEST_F(DocumentCommandsTest, DumpReportsUnreadableFiles) {
    const std::string missing = File("missing.hxc");
    CommandResult result = RunCommand({"dump", missing});
    EXPECT_EQ(result.exitCode, exitFile);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "psychar-cli dump: The file " + missing + " was not found.\n");

    const std::string text = File("text.hxc");
    std::ofstream(text) << "not a chart";
    result = RunCommand({"dump", text});
    EXPECT_EQ(result.exitCode, exitFile);
    EXPECT_EQ(result.err, "psychar-cli dump: " + text + ": Unexpected file format.\n");

    result = RunCommand({"dump"});
    EXPECT_EQ(result.exitCode, exitUsage);
    EXPECT_EQ(result.err, "psychar-cli dump: give the chart file to dump\n");
}

TEST_F(DocumentCommandsTest, BothCommandsDescribeThemselves) {
    for (const char* command : {"new", "dump"}) {
        const CommandResult result = RunCommand({command, "--help"});
        EXPECT_EQ(result.exitCode, exitOk);
        EXPECT_EQ(result.out.rfind("Usage: psychar-cli ", 0), 0u);
    }
}

TEST_F(DocumentCommandsTest, ProgramRunsBothCommandsAndListsThem) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"--help"}, out, err), exitOk);
    EXPECT_NE(out.str().find("  new "), std::string::npos);
    EXPECT_NE(out.str().find("  dump "), std::string::npos);

    const std::string path = File("cli.hxc");
    std::ostringstream newOut, newErr, dumpOut, dumpErr;
    ASSERT_EQ(RunCli({"new", path}, newOut, newErr), exitOk) << newErr.str();
    ASSERT_EQ(RunCli({"dump", path}, dumpOut, dumpErr), exitOk) << dumpErr.str();
    EXPECT_EQ(JsonReader(dumpOut.str()).ReadDocument()["layers"].items.size(), 3u);
}

TEST_F(DocumentCommandsTest, DumpShowsARoomProcessesLoadsAndAnExtensionDropped) {
    const std::string description = File("room.json");
    std::ofstream(description) << R"({"layers": [{"name": "Layer1",
        "points": [{"name": "N", "t": 20, "phi": 60}],
        "processes": [{"type": "room", "inlet": "N", "end": "R", "roomTemperature": 24,
          "roomHumidity": 50, "heatGains": 5000, "moistureGains": 1000,
          "inletTemperature": 16}]}]})";
    const std::string path = File("room.hxc");
    ASSERT_EQ(RunCommand({"build", description, "-o", path, "--lang", "en"}).exitCode, exitOk);
    const Json dump = Dump(path);
    const Json& process = dump["layers"][2]["objects"][2];
    ASSERT_EQ(process["class"].text, "CAirProcess");
    const Json& room = process["room"];
    EXPECT_EQ(room["roomTemperature"].number, 24.0);
    EXPECT_EQ(room["roomHumidity"].number, 50.0);
    EXPECT_EQ(room["heatGains"].number, 5000.0);
    EXPECT_EQ(room["moistureGains"].number, 1000.0);
    EXPECT_EQ(room["inletTemperature"].number, 16.0);
    EXPECT_EQ(room["loadsMet"].kind, Json::Kind::Boolean);
    EXPECT_TRUE(dump["repaired"].items.empty());

    // The block cut short: the chart opens as the classic objects, and dump says what went.
    std::vector<std::uint8_t> bytes = FileBytes(path);
    bytes.resize(bytes.size() - 5);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const Json cut = Dump(path);
    EXPECT_THROW(cut["layers"][2]["objects"][2]["room"], std::out_of_range);
    ASSERT_EQ(cut["repaired"].items.size(), 1u);
    EXPECT_EQ(cut["repaired"][0]["field"].text, "extension");
    EXPECT_EQ(cut["repaired"][0]["name"].text, "extension block");
    EXPECT_GT(cut["repaired"][0]["read"].number, 0.0);
}
