#include "cli/JsonParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonParserTest, ReadsEveryKindOfValueAndKeepsMemberOrder) {
    const JsonValue value = ParseJson(
        R"( {"b": [1, -2.5e3, 0.012], "a": {"t": true, "f": false, "n": null}, "s": "x\"y"} )");
    ASSERT_TRUE(value.IsObject());
    const JsonValue::Object& members = value.AsObject();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(members[1].first, "a");
    const JsonValue::Array& numbers = value.Find("b")->AsArray();
    EXPECT_EQ(numbers[0].AsNumber(), 1.0);
    EXPECT_EQ(numbers[1].AsNumber(), -2500.0);
    EXPECT_EQ(numbers[2].AsNumber(), 0.012);
    EXPECT_TRUE(value.Find("a")->Find("t")->AsBoolean());
    EXPECT_FALSE(value.Find("a")->Find("f")->AsBoolean());
    EXPECT_EQ(value.Find("a")->Find("n")->GetType(), JsonValue::Type::Null);
    EXPECT_EQ(value.Find("s")->AsString(), "x\"y");
    EXPECT_EQ(value.Find("missing"), nullptr);
    EXPECT_EQ(numbers[0].Find("b"), nullptr);
}

TEST(JsonParserTest, EscapesAndUtf8BecomeUtf8) {
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {R"("\n\t\\\/\b\f\r")", "\n\t\\/\b\f\r"},
        {R"("\u0041\u00f3")", "A\xC3\xB3"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {"\"\xC5\x82\xC3\xB3"
         "d\xC5\xBA\"",
         "\xC5\x82\xC3\xB3"
         "d\xC5\xBA"}, // as they stand
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseJson(c.text).AsString(), c.expected) << c.text;
}

TEST(JsonParserTest, RefusesWhatIsNoJson) {
    const char* const texts[] = {
        "",
        "{",
        "[1, 2",
        "[1,]",
        "{\"a\": 1,}",
        "{\"a\" 1}",
        "{a: 1}",
        "{\"a\": 1, \"a\": 2}",
        "01",
        "1.",
        ".5",
        "-",
        "1e",
        "+1",
        "1e400",
        "NaN",
        "tru",
        "nul",
        "\"open",
        "\"tab\there\"",
        "\"\\x\"",
        "\"\\u12g4\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\xC3\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xFF\"",
        "1 2",
        "{} x",
    };
    for (const char* text : texts)
        EXPECT_THROW(ParseJson(text), JsonParseError) << text;
}

TEST(JsonParserTest, MessagesNameLineAndColumn) {
    try {
        ParseJson("{\n  \"a\": 1,\n  \"a\": 2\n}");
        FAIL() << "a repeated key was read";
    } catch (const JsonParseError& error) {
        EXPECT_EQ(error.message, "the key \"a\" is repeated at line 3, column 3");
    }
}

TEST(JsonParserTest, LimitsBoundDepthAndSize) {
    JsonLimits limits;
    limits.maxDepth = 3;
    limits.maxSize = 40;
    EXPECT_NO_THROW(ParseJson("[[[1]]]", limits));
    EXPECT_THROW(ParseJson("[[[[1]]]]", limits), JsonParseError);
    EXPECT_THROW(ParseJson("{\"a\": {\"b\": {\"c\": {}}}}", limits), JsonParseError);
    EXPECT_THROW(ParseJson("\"" + std::string(40, 'a') + "\"", limits), JsonParseError);

    // A deeply nested text ends with a message, not with the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    JsonLimits roomy;
    roomy.maxSize = deep.size();
    EXPECT_THROW(ParseJson(deep, roomy), JsonParseError);
}

// A large object is read with its keys in order, and a key repeated at its end is found.
TEST(JsonParserTest, ObjectWithManyKeys) {
    std::string text = "{";
    for (int i = 0; i < 131000; ++i)
        text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    JsonLimits limits;
    limits.maxSize = 2u * 1024u * 1024u;
    const JsonValue value = ParseJson(text + "}", limits);
    ASSERT_EQ(value.AsObject().size(), 131000u);
    EXPECT_EQ(value.AsObject()[130999].first, "k130999");
    try {
        ParseJson(text + ",\"k65000\":1}", limits);
        ADD_FAILURE() << "the repeated key was not found";
    } catch (const JsonParseError& error) {
        EXPECT_NE(error.message.find("the key \"k65000\" is repeated"), std::string::npos)
            << error.message;
    }
}

} // namespace
