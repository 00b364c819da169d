#include "driver/screen_driver.h"
#include "engine/draw/renderer.h"
#include "engine/screen.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

#define STBI_NO_SIMD
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <link.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace corvanta {
namespace {

namespace fs = std::filesystem;
using Pixel = std::array<int, 3>;

constexpr glm::ivec2 WINDOW{54, 96};

/// Draws one picture over the whole screen of a small hidden window, and reads back what it drew.
struct RendererTest : testing::Test {
    ~RendererTest() override { fs::remove_all(folder); }

    /// A picture of that many channels whose upper rows have one colour and the rest another.
    fs::path WritePng(int channels, int height, std::array<std::uint8_t, 4> upper, std::array<std::uint8_t, 4> lower) {
        constexpr int WIDTH = 8;
        std::vector<std::uint8_t> pixels;
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < WIDTH; ++x)
                pixels.insert(pixels.end(), (row < height / 2 ? upper : lower).begin(),
                              (row < height / 2 ? upper : lower).begin() + channels);
        const fs::path file = folder / fmt::format("picture_{}.png", ++written);
        if (!stbi_write_png(file.c_str(), WIDTH, height, channels, pixels.data(), WIDTH * channels))
            throw std::runtime_error("cannot write " + file.string());
        return file;
    }

    /// The pixels a quarter and three quarters down the screen.
    std::array<Pixel, 2> Draw(const Texture& texture) {
        Painter frame;
        frame.Begin(WINDOW.y / Screen::HEIGHT);
        frame.Quad({}, Screen::rect(), &texture, {{0, 1}, {1, 0}});
        renderer.Draw(frame);
        const fs::path shot = folder / "shot.png";
        renderer.SavePng(shot);

        int width = 0, height = 0, channels = 0;
        const std::unique_ptr<stbi_uc, void (*)(void*)> read(stbi_load(shot.c_str(), &width, &height, &channels, 3),
                                                             stbi_image_free);
        const auto at = [&](int y) {
            const stbi_uc* const pixel = read.get() + (std::size_t(y) * width + width / 2) * 3;
            return Pixel{pixel[0], pixel[1], pixel[2]};
        };
        return {at(height / 4), at(height * 3 / 4)};
    }

    LogRecorder log;
    fs::path folder = fs::temp_directory_path() / fmt::format("corvanta-renderer-{}", ::getpid());
    int written = (fs::create_directories(folder), 0);
    Renderer& renderer = OffscreenRenderer(WINDOW);
};

TEST_F(RendererTest, PicturesOfEveryKindAreReadWholeIntoTheirTexture) {
    struct Case {
        int channels, height;
        std::array<std::uint8_t, 4> upper, lower;
        std::array<Pixel, 2> drawn;
    };
    // Taller than a band of rows, and of an odd height, so that each band must land in its own place.
    const std::array cases{
        Case{4, 301, {200, 100, 50, 255}, {20, 220, 90, 255}, {Pixel{200, 100, 50}, Pixel{20, 220, 90}}},
        Case{3, 301, {200, 100, 50}, {20, 220, 90}, {Pixel{200, 100, 50}, Pixel{20, 220, 90}}},
        Case{2, 9, {120, 255}, {40, 255}, {Pixel{120, 120, 120}, Pixel{40, 40, 40}}},
        Case{1, 9, {120}, {40}, {Pixel{120, 120, 120}, Pixel{40, 40, 40}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} channels", each.channels));
        const Texture texture{.file = WritePng(each.channels, each.height, each.upper, each.lower)};
        EXPECT_EQ(Draw(texture), each.drawn);
    }
    EXPECT_THAT(log.failures(), testing::IsEmpty());
}

TEST_F(RendererTest, APictureThatCannotBeReadIsReportedOnceAndNotDrawn) {
    const fs::path cut = WritePng(4, 301, {200, 100, 50, 255}, {200, 100, 50, 255});
    fs::resize_file(cut, fs::file_size(cut) / 2);
    const fs::path notPng = folder / "text.png";
    std::ofstream(notPng) << "not a picture";

    for (const fs::path& file : {cut, notPng, folder / "missing.png"}) {
        SCOPED_TRACE(file.filename().string());
        log.Clear();
        const Texture texture{.file = file};
        const Pixel background{0x0B, 0x0D, 0x26};
        EXPECT_EQ(Draw(texture), (std::array{background, background}));
        Draw(texture);
        EXPECT_EQ(log.Count("Cannot load the picture"), 1);
    }
}

/// The libraries loaded with blocks of thread-local storage of their own.
std::set<std::string> LibrariesWithThreadLocals() {
    std::set<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* names) {
            for (int header = 0; header < info->dlpi_phnum; ++header)
                if (info->dlpi_phdr[header].p_type == PT_TLS)
                    static_cast<std::set<std::string>*>(names)->insert(info->dlpi_name);
            return 0;
        },
        &found);
    return found;
}

const std::set<std::string> librariesAtStart = LibrariesWithThreadLocals();

// A graphics driver brings libraries with thread-local storage, loaded only once the first picture is drawn, and the
// leak checker at the program's end now and then dies reading one of their blocks. A picture needs no driver.
TEST_F(RendererTest, APictureLoadsNoLibraryWithThreadLocalsOfItsOwn) {
    Draw(Texture{.file = WritePng(4, 9, {200, 100, 50, 255}, {20, 220, 90, 255})});
    renderer.SavePng(folder / "shot.png");
    EXPECT_EQ(LibrariesWithThreadLocals(), librariesAtStart);
}

} // namespace
} // namespace corvanta
