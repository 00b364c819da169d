/*
 * Drives the JSON writer and reader through one recursive struct that has a field of each kind the
 * tests need. The first tests send values out through ToJson and back through Read; the later ones
 * feed broken or oversized text and compare the error, which carries the file name and the path to
 * the member.
 */
#include "base/json.h"
#include "support/json_error.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

namespace corvanta {
namespace {

enum class Size { Small, Large };
// The upper bound when a Size is read: with Large as 1, a 2 is refused as not between 0 and 1.
constexpr Size LastValue(Size) { return Size::Large; }

struct Crate {
    int count = 1;
    std::int64_t serial = 0;
    double mass = 0;
    float share = 0;
    bool sealed = false;
    Size size = Size::Small;
    std::string label;
    std::vector<Crate> inside;

    void Fields(JsonFields& fields) {
        fields("count", count)("serial", serial)("mass", mass)("share", share)("sealed", sealed)("size", size);
        // "contents" is a second name accepted on reading; writing uses "inside".
        fields("label", label)("inside", "contents", inside);
    }
};

Crate Read(std::string_view text) { return FromJson<Crate>(text, "crate.json"); }

TEST(Json, WritesOneLineInTheOrderOfTheFields) {
    EXPECT_EQ(ToJson(Crate{3, -7, 2, 0.5f, true, Size::Large, "a \"b\"\n{\xff", {}}),
              R"({"count":3,"serial":-7,"mass":2.0,"share":0.5,"sealed":true,"size":1,)"
              R"("label":"a \"b\"\n{�","inside":[]})");
}

TEST(Json, NumbersSurviveARoundTripInALocaleWithCommas) {
    struct Commas : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale(), new Commas));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // These need all 17 digits or sit at the ends of a double's range, and the serial is above
    // 2^53, so passing it through a double would lose its last digit.
    for (const double mass : {0.1 + 0.2, 5e-324, 1.7976931348623157e308, -123456.789, 1e22}) {
        const Crate back = Read(ToJson(Crate{.serial = 640'000'000'000'000'001, .mass = mass, .share = 1.05f}));
        EXPECT_EQ(back.mass, mass);
        EXPECT_EQ(back.share, 1.05f);
        EXPECT_EQ(back.serial, 640'000'000'000'000'001);
    }
    std::locale::global(before);
}

TEST(Json, WhatIsWrittenCanAlwaysBeRead) {
    // JSON has no NaN or infinity, so neither survives: both read back as 0, which is also the
    // default of these members.
    EXPECT_EQ(Read(ToJson(Crate{.mass = std::nan("")})).mass, 0);
    EXPECT_EQ(Read(ToJson(Crate{.share = std::numeric_limits<float>::infinity()})).share, 0);
}

TEST(Json, MissingMembersKeepTheirValuesAndUnknownOnesAreSkipped) {
    // The null leaves count at its default of 1, and 4.0 passes as a whole number because it has
    // no fraction.
    const Crate crate = Read(R"({"colour": [{}], "count": null, "contents": [{"count": 4.0}, {}]})");
    EXPECT_EQ(crate.count, 1);
    ASSERT_EQ(crate.inside.size(), 2u);
    EXPECT_EQ(crate.inside[0].count, 4);
    EXPECT_EQ(crate.inside[1].count, 1);
}

TEST(Json, ErrorsNameTheFileAndTheMember) {
    // Bytes are counted from 1, so in "{} {}" the second brace is byte 4, and text that is cut off
    // is reported one past its end.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not valid JSON at byte 1"},
        {"{} {}", "not valid JSON at byte 4"},
        {"null", "expected an object"},
        {R"({"inside": [{}, {"label": "cut)", "inside[1].label: not valid JSON at byte 31"},
        {R"({"mass": 1e999})", "mass: not valid JSON at byte 14"},
        {R"({"inside": [{}, {"count": "3"}]})", "inside[1].count: expected a whole number"},
        {R"({"count": 1.5})", "count: expected a whole number"},
        {R"({"serial": 18446744073709551615})", "serial: expected a whole number"},
        {R"({"count": 2147483648})", "count: 2147483648 is not between -2147483648 and 2147483647"},
        {R"({"share": 1e300})", "share: expected a smaller number"},
        {R"({"size": 2})", "size: 2 is not between 0 and 1"},
        {R"({"sealed": 1})", "sealed: expected true or false"},
        {R"({"inside": {}})", "inside: expected an array"},
        {R"({"inside": [null]})", "inside[0]: expected an object"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(JsonErrorOf([&] { Read(text); }), "crate.json: " + message);

    // A NUL byte ends nothing: what follows the document is refused as any other byte is.
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL, which a conversion from a plain literal would
    // drop.
    for (const std::string& text : {"{}\0garbage"s, "{}\0"s, "{\"label\": \"a\0b\"}"s})
        EXPECT_THAT(JsonErrorOf([&] { Read(text); }), testing::StartsWith("crate.json: not valid JSON at byte"))
            << text;
    // The top of a document is never a missing member, so null there is refused even where members may be left out.
    EXPECT_EQ(JsonErrorOf([] {
                  Crate crate;
                  JsonReader::Parse("null", "crate.json").Read(crate);
              }),
              "crate.json: expected an object");

    EXPECT_THAT(JsonErrorOf([] { Read(std::string(1'000'000, '[')); }), testing::EndsWith("nested too deeply"));
    std::string zeros = "[0";
    // Together with the first zero this makes MAX_VALUES + 1 numbers. The limit has to strike
    // before the reader notices that the top is an array.
    for (std::size_t i = 0; i < JsonReader::MAX_VALUES; ++i)
        zeros += ",0";
    EXPECT_EQ(JsonErrorOf([&] { Read(zeros + "]"); }), "crate.json: holds more than 2500000 values");
    EXPECT_EQ(JsonErrorOf([] { Read(std::string(JsonReader::MAX_BYTES + 1, ' ')); }),
              "crate.json: is longer than 67108864 bytes");
    // Looking up a missing member does not throw yet; the path grows to a.b and the error comes
    // from As.
    EXPECT_EQ(JsonErrorOf([] { JsonReader::Parse("{}", "x")["a"]["b"].As<int>(); }),
              "x: a.b: missing, expected a whole number");
    EXPECT_EQ(JsonErrorOf([] { JsonReader::ParseFile("/"); }), "/: cannot be read");
}

} // namespace
} // namespace corvanta
