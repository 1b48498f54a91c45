/*
 * Tests ParseJson on one document that covers every kind, the escapes and a repeated name. It also
 * tests a list of texts it must refuse with a message, and its nesting limit.
 */
#include <gtest/gtest.h>

#include "tests/harness/json_reader.h"
#include "tests/support/param_names.h"

using namespace dorvek;

TEST(JsonReader, ReadsNestedValuesAndEscapes) {
    JsonValue v;
    std::string error;
    ASSERT_TRUE(ParseJson(R"( {"a": [1, -2.5e1, 0.125], "s": "x\"\\\/\n\u0e01\ud83d\ude00", "t": true,
                              "f": false, "n": null, "a": {}} )",
                          v, error))
        << error;
    ASSERT_EQ(v.kind(), JsonValue::Object);
    // Six members: the repeated "a" is kept twice in members(), and find returns the second.
    ASSERT_EQ(v.members().size(), 6u);
    const JsonValue& a = v.members()[0].second;
    ASSERT_EQ(a.array().size(), 3u);
    // -2.5e1 reads as -25 through the exponent path.
    EXPECT_EQ(a.array()[1].number(), -25);
    EXPECT_EQ(a.array()[2].number(), 0.125);
    EXPECT_EQ(v.find("s")->string(), "x\"\\/\n\xE0\xB8\x81\xF0\x9F\x98\x80");
    EXPECT_TRUE(v.find("t")->boolean());
    EXPECT_EQ(v.find("f")->kind(), JsonValue::Bool);
    EXPECT_TRUE(v.find("n")->isNull());
    // A repeated name: the last one counts.
    EXPECT_EQ(v.find("a")->kind(), JsonValue::Object);
    EXPECT_EQ(v.find("missing"), nullptr);
}

namespace {

struct NotJson {
    const char* name;
    const char* text;
};

class JsonReaderRefuses : public ::testing::TestWithParam<NotJson> {};

}  // namespace

TEST_P(JsonReaderRefuses, TextThatIsNotJson) {
    JsonValue v;
    std::string error;
    EXPECT_FALSE(ParseJson(GetParam().text, v, error));
    // Each refusal must also set a message, not only return false.
    EXPECT_FALSE(error.empty());
}

// LeadingZero fails on the text after the 0, and MinusAlone fails on the missing digits.
INSTANTIATE_TEST_SUITE_P(JsonReader, JsonReaderRefuses,
                         ::testing::Values(NotJson{"Empty", ""}, NotJson{"UnclosedObject", "{"},
                                           NotJson{"TrailingComma", "[1,]"}, NotJson{"NoColon", "{\"a\" 1}"},
                                           NotJson{"UnquotedName", "{a: 1}"}, NotJson{"LeadingZero", "01"},
                                           NotJson{"NoDigitAfterThePoint", "1."}, NotJson{"MinusAlone", "-"},
                                           NotJson{"NoExponentDigits", "1e"}, NotJson{"UnknownEscape", "\"\\x\""},
                                           NotJson{"UnclosedString", "\"open"},
                                           NotJson{"LoneSurrogate", "\"\\ud800\""}, NotJson{"MisspeltTrue", "tru"},
                                           NotJson{"TextAfterTheValue", "[1] 2"},
                                           NotJson{"NumberBeyondADouble", "1e999"},
                                           NotJson{"TabInAString", "\"tab\there\""}),
                         dorvek::test::caseName);

TEST(JsonReader, RefusesNestingBeyondItsDepth) {
    JsonValue v;
    std::string error;
    // 100 levels exceed the limit and 60 stay under it, so the limit lies between them.
    EXPECT_FALSE(ParseJson(std::string(100, '[') + std::string(100, ']'), v, error));
    EXPECT_TRUE(ParseJson(std::string(60, '[') + std::string(60, ']'), v, error));
}
