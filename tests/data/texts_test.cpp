/*
 * Checks the game's texts against the design they belong to: key order, completeness and equal
 * markup across languages, keys built from design ids, and glyphs in the fonts. Markup and
 * CodePoints break a text into pieces that can be compared or looked up, and the ShippedTexts
 * fixture supplies the rows and the database.
 */
#include "data/design/profiles.h"

#include <fmt/format.h>
#include <stb_truetype.h>

#include <bit>
#include <fstream>
#include <set>

namespace corvanta {
namespace {

// The tests loop over this list, so a language that is not in it goes unchecked.
constexpr Language COLUMNS[] = {Language::en,    Language::ru, Language::de,    Language::pt,
                                Language::pt4br, Language::es, Language::es4mx, Language::fr};

/// Every {placeholder}, <tag> and [link mark]. One left open takes the rest of the text with it.
std::multiset<std::string> Markup(const std::string& text) {
    // Paired by position: the closer of OPENERS[i] is CLOSERS[i], so both must keep the same
    // order.
    constexpr std::string_view OPENERS = "{<[", CLOSERS = "}>]";
    // A translation may reorder its marks, but it must have each one as often as the English text
    // does.
    std::multiset<std::string> found;
    // The search goes on right after the opener, not after the closer, so nested marks count too:
    // "<a {0}>" yields both "<a {0}>" and "{0}".
    for (auto at = text.find_first_of(OPENERS); at != text.npos; at = text.find_first_of(OPENERS, at + 1)) {
        // A missing closer gives npos, which min turns into the text's length.
        const auto end = std::min(text.find(CLOSERS[OPENERS.find(text[at])], at), text.size());
        found.insert(text.substr(at, end - at + 1));
    }
    return found;
}

std::vector<int> CodePoints(const std::string& utf8) {
    std::vector<int> points;
    for (const unsigned char byte : utf8) {
        // In UTF-8, no leading ones mean ASCII, one means a continuation byte, and two or more
        // start a longer character. For "é", 0xC3 has two and leaves the bits 3; 0xA9 has one and
        // leaves 0x29; 3 << 6 | 0x29 is 0xE9. The text must be valid UTF-8, since a continuation
        // byte needs a point to extend.
        const int leadingOnes = std::countl_one(byte);
        const int bits = byte & (0x7F >> leadingOnes);
        if (leadingOnes == 1)
            points.back() = points.back() << 6 | bits;
        else
            points.push_back(bits);
    }
    return points;
}

class ShippedTexts : public testing::Test {
protected:
    ShippedTexts() { db.Init(); }

    const std::vector<LocalizationItemData>& rows() const { return db.localization->GetList(); }

    /// The text exists, and asks for no more than the arguments that the game has for it.
    template <class... Arguments>
    void ExpectText(const std::string& key, const Arguments&... arguments) const {
        const std::string text = db.localization->Localize(key, Language::en);
        // A key that is not in the table comes back as itself behind a dollar sign.
        EXPECT_NE(text, "$" + key);
        // Formatting throws when the text refers to an argument that was not passed, but ignores
        // surplus ones.
        EXPECT_NO_THROW(std::ignore = fmt::format(fmt::runtime(text), arguments...)) << key;
    }

    Profiles profiles = Profiles::Load();
    StaticDatabase& db = *profiles.Current();
};

TEST_F(ShippedTexts, KeysAreSortedAndUnique) {
    for (std::size_t row = 1; row < rows().size(); ++row)
        EXPECT_LT(rows()[row - 1].key, rows()[row].key);
}

TEST_F(ShippedTexts, EveryLanguageHasEveryRowWithTheSameMarkup) {
    for (const auto& row : rows()) {
        for (const Language language : COLUMNS) {
            EXPECT_NE(row.In(language), "") << row.key << " in " << ToString(language);
            EXPECT_EQ(Markup(row.In(language)), Markup(row.en)) << row.key << " in " << ToString(language);
        }
    }
}

TEST_F(ShippedTexts, EverythingInTheDesignIsNamedAndDescribed) {
    for (const auto& building : db.buildings.GetBuildings()) {
        ExpectText("Building." + building.name);
        // Descriptions belong to the type, not to the single building. With a negative lifetime
        // only one argument is offered, so a text that mentions {1} fails.
        const auto description = fmt::format("Building.{}.Description", ToString(building.type));
        if (building.lifetime < 0)
            ExpectText(description, "production");
        else
            ExpectText(description, "production", "lifetime");
    }
    for (const auto& research : db.researches.GetResearches()) {
        if (research.type != ResearchType::Default) {
            ExpectText("Research." + research.Id());
            ExpectText("Research." + research.Id() + ".Description");
        }
    }
    for (const auto& upgrade : db.upgrades.GetUpgrades()) {
        // The first building decides the kind for the whole upgrade, so the list may not be empty.
        const BuildingType kind = db.buildings.FindById(upgrade.buildings.front())->type;
        if (kind == BuildingType::Ship)
            ExpectText("Upgrade." + upgrade.Id(), "ship");
        else
            ExpectText("Upgrade." + upgrade.Id());

        // The per cent that the game offers is wrong for a step that is added.
        const auto description = fmt::format("Upgrade.{}.{}.Description", ToString(kind), ToString(upgrade.type));
        if (upgrade.modifierType == ModifierType::Multiply)
            ExpectText(description, "per cent");
        else
            ExpectText(description);
    }
    for (int ascension = 1; ascension <= 20; ++ascension)
        ExpectText(fmt::format("Ascension.System{}", ascension));
}

TEST_F(ShippedTexts, TheFontHasEveryCharacter) {
    for (const char* face : {"Play-Regular.ttf", "Play-Bold.ttf"}) {
        std::ifstream file(std::filesystem::path(CORVANTA_FONT_FOLDER) / face, std::ios::binary);
        ASSERT_TRUE(file) << face;
        // The font keeps pointing into these bytes, so they have to outlive it.
        const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(file), {});
        stbtt_fontinfo font;
        ASSERT_TRUE(stbtt_InitFont(&font, bytes.data(), 0)) << face;

        // Glyph 0 means that the font lacks the character. A line break needs no glyph.
        for (const auto& row : rows())
            for (const Language language : COLUMNS)
                for (const int point : CodePoints(row.In(language)))
                    EXPECT_TRUE(point == '\n' || stbtt_FindGlyphIndex(&font, point) != 0)
                        << fmt::format("{} lacks U+{:04X} of {} in {}", face, point, row.key, ToString(language));
    }
}

} // namespace
} // namespace corvanta
