// A few of the tour's screens look as they did when their pictures in looks/ were taken, at half the usual window's
// size. However the renderer comes to the pixels (a backdrop kept as a picture, opaque quads drawn without blending,
// what they cover left out), a player sees the same screen: the odd pixel at an edge may differ a little, no more.
#include "base/build_info.h"
#include "tour/tour.h"

#include <gmock/gmock.h>

#define STBI_NO_SIMD
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <filesystem>

namespace corvanta {
namespace {

namespace fs = std::filesystem;

/// Of the pixels, the share whose channels stray further than this from the reference.
constexpr int NOTICEABLE = 24;
constexpr double MOST_NOTICED = 0.002;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    static Picture Read(const fs::path& file) {
        Picture picture;
        int channels = 0;
        stbi_uc* const read = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
        if (read == nullptr)
            throw std::runtime_error("cannot read " + file.string());
        picture.rgb.assign(read, read + std::size_t(picture.width) * std::size_t(picture.height) * 3);
        stbi_image_free(read);
        return picture;
    }

    /// Each pixel the mean of four.
    Picture Halved() const {
        Picture half{width / 2, height / 2, {}};
        for (int y = 0; y < half.height; ++y)
            for (int x = 0; x < half.width; ++x)
                for (int channel = 0; channel < 3; ++channel) {
                    int sum = 0;
                    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                        sum += rgb[(std::size_t(2 * y + dy) * std::size_t(width) + std::size_t(2 * x + dx)) * 3 +
                                   std::size_t(channel)];
                    half.rgb.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
                }
        return half;
    }
};

/// The share of pixels that differ noticeably.
double NoticedShare(const Picture& a, const Picture& b) {
    std::size_t noticed = 0;
    for (std::size_t pixel = 0; pixel < a.rgb.size(); pixel += 3)
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (std::abs(int(a.rgb[pixel + channel]) - int(b.rgb[pixel + channel])) > NOTICEABLE) {
                ++noticed;
                break;
            }
    return double(noticed) / double(a.rgb.size() / 3);
}

class LookTest : public TourGuide, public testing::WithParamInterface<std::string> {};

TEST_P(LookTest, AScreenLooksAsItsPicture) {
    const std::vector<TourStop>& stops = TourStops();
    const auto stop = std::ranges::find(stops, GetParam(), &TourStop::name);
    ASSERT_NE(stop, stops.end());
    platform.preferences.SetString("lang", "en");
    stop->walk(*this);
    Wait(settleSeconds);

    const fs::path shot = fs::temp_directory_path() / fmt::format("corvanta-look-{}-{}.png", GetParam(), ::getpid());
    SaveScreenshot(shot);
    const Picture seen = Picture::Read(shot).Halved();
    fs::remove(shot);
    const Picture expected = Picture::Read(BuildInfo::sourceFolder() / "tests/tour/looks" / (GetParam() + ".png"));
    ASSERT_EQ(std::pair(seen.width, seen.height), std::pair(expected.width, expected.height));
    EXPECT_LE(NoticedShare(seen, expected), MOST_NOTICED);
}

INSTANTIATE_TEST_SUITE_P(Tour, LookTest, testing::Values("busyMap", "menu", "buildPanel", "researchPanel", "bank"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace corvanta
