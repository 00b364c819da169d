/*
 * Writes small atlas indexes to a temporary folder and checks the places computed for a sprite,
 * and that impossible numbers are refused.
 */
#include "engine/assets/atlas.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

namespace corvanta {
namespace {

namespace fs = std::filesystem;

struct AtlasTest : testing::Test {
    ~AtlasTest() override { fs::remove_all(folder); }

    /// An atlas of one page, 64 by 32 texels, and one sprite whose fields are the pieces given.
    Atlas Read(std::string_view sprite, std::string_view more = {}) const {
        std::ofstream(folder / "index.json") << R"({"pages": [{"width": 64, "height": 32, "levels": ["a.png"]}],)"
                                             << R"("sprites": [{"address": "a", )" << sprite << more << "}]}";
        // The stream above is a temporary, closed at the end of its statement, so the file is
        // complete before it is read.
        return Atlas(folder / "index.json");
    }

    // The process id keeps test runs side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / fmt::format("corvanta-atlas-{}", ::getpid());
    bool made = fs::create_directories(folder);
};

TEST_F(AtlasTest, ASpriteLiesOnItsPageAndWithinItsPicture) {
    constexpr auto fits = R"("width": 20, "height": 10, "density": 2, "trimX": 4, "trimY": 2, "x": 24, "y": 16, )";
    const Atlas atlas = Read(fits, R"("storedWidth": 36, "storedHeight": 16)");
    const Sprite& sprite = atlas.sprites().at(0);
    // Texels divided by the density of 2: from (4, 2) / 2 to (4 + 36, 2 + 16) / 2.
    EXPECT_EQ(sprite.stored.min, Vec2(2, 1));
    EXPECT_EQ(sprite.stored.max, Vec2(20, 9));
    // On the page x runs from 24 / 64 to 60 / 64. The minimum of y is the lower edge, (16 + 16) /
    // 32, and the maximum the upper one, 16 / 32.
    EXPECT_EQ(sprite.uv.min, Vec2(0.375f, 1));
    EXPECT_EQ(sprite.uv.max, Vec2(0.9375f, 0.5f));

    // The largest int plus 1 would overflow. The picture has 40 by 20 texels, so 4 + 40 and 2 + 19
    // reach beyond it.
    const std::pair<std::string_view, std::string_view> broken[]{
        {R"("trimY": 2147483647, "storedHeight": 1)", ""},
        {R"("x": 2147483647, "storedWidth": 1)", ""},
        {R"("y": -2147483648, "storedHeight": 16)", ""},
        {fits, R"("storedWidth": 40, "storedHeight": 16)"},
        {fits, R"("storedWidth": 36, "storedHeight": 19)"},
        {R"("width": 20, "height": 10, "trimX": -1, "storedWidth": 1)", ""},
        {R"("width": 20, "height": 10, "density": 0)", ""},
    };
    for (const auto& [sprite, more] : broken)
        EXPECT_THROW(Read(sprite, more), std::runtime_error) << sprite << more;
}

} // namespace
} // namespace corvanta
