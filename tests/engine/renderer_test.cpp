#include "driver/screen_driver.h"
#include "engine/draw/occlusion.h"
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
        return {DrawnPixel(1), DrawnPixel(3)};
    }

    /// Writes what the renderer drew, and reads back the pixel in the middle of the row that many quarters down.
    Pixel DrawnPixel(int quarters) {
        const fs::path shot = folder / "shot.png";
        renderer.SavePng(shot);
        int width = 0, height = 0, channels = 0;
        const std::unique_ptr<stbi_uc, void (*)(void*)> read(stbi_load(shot.c_str(), &width, &height, &channels, 3),
                                                             stbi_image_free);
        const stbi_uc* const pixel = read.get() + (std::size_t(height * quarters / 4) * width + width / 2) * 3;
        return {pixel[0], pixel[1], pixel[2]};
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

// The renderer keeps the last frame, and draws again where the next differs: a picture that changes in place, under
// the same quad, is such a place.
TEST_F(RendererTest, APictureThatChangesInPlaceIsDrawnAgain) {
    Texture texture{.size = {2, 2}};
    const auto paint = [&](std::array<std::uint8_t, 4> color) {
        texture.pixels.clear();
        for (int texel = 0; texel < 4; ++texel)
            texture.pixels.insert(texture.pixels.end(), color.begin(), color.end());
        ++texture.version;
        return Draw(texture);
    };
    EXPECT_EQ(paint({200, 0, 0, 255})[0], (Pixel{200, 0, 0}));
    EXPECT_EQ(Draw(texture)[0], (Pixel{200, 0, 0}));
    EXPECT_EQ(renderer.counters().pixelsRedrawn, 0) << "nothing changed";
    EXPECT_EQ(paint({0, 0, 200, 255})[0], (Pixel{0, 0, 200}));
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

/// A page of two levels, as the atlas makes it.
struct PageTest : RendererTest {
    PageTest() {
        for (std::size_t level = 0; level < page.size(); ++level) {
            page[level].file = WritePng(4, 8 >> level, {200, 100, 50, 255}, {20, 220, 90, 255});
            page[level].firstLevel = page.data();
        }
    }

    /// One frame that draws a quad from each of the levels given.
    void DrawLevels(std::initializer_list<std::size_t> levels) {
        Painter frame;
        frame.Begin(WINDOW.y / Screen::HEIGHT);
        float left = 0;
        for (const std::size_t level : levels) {
            frame.Quad({}, Rect::FromSize({left, 0}, {100, 100}), &page[level], {{0, 1}, {1, 0}});
            left += 200;
        }
        renderer.Draw(frame);
    }

    std::array<Texture, 2> page;
};

TEST_F(PageTest, ALevelThatIsDrawnNowAndThenIsReadOnce) {
    const int before = renderer.counters().picturesRead;
    // A star that twinkles out and in again, over a page that stays.
    for (int twinkle = 0; twinkle < 10; ++twinkle) {
        DrawLevels({0, 1});
        DrawLevels({0});
        DrawLevels({0});
    }
    EXPECT_EQ(renderer.counters().picturesRead - before, 2);
    EXPECT_EQ(renderer.counters().texturesHeld, 2);
}

TEST_F(PageTest, ALevelThatAnotherReplacesIsLetGoBeforeThatIsRead) {
    const int before = renderer.counters().picturesRead;
    // Zooming in and out: each level in turn is all that the page draws.
    for (const std::size_t level : {0, 0, 1, 1, 0}) {
        DrawLevels({level});
        EXPECT_EQ(renderer.counters().texturesHeld, 1);
    }
    EXPECT_EQ(renderer.counters().picturesRead - before, 3);
}

TEST(OpaqueBlocksTest, APartIsOpaqueWhenEveryTexelThatItsFilterReadsIs) {
    constexpr int SIZE = 32;
    std::vector<std::uint8_t> rows(SIZE * SIZE * 4, 255);
    rows[(std::size_t(20) * SIZE + 20) * 4 + 3] = 254; // One texel in the lower right, near the top of its block.
    OpaqueBlocks blocks({SIZE, SIZE});
    blocks.AddRows(rows.data(), 0, 16);
    blocks.AddRows(rows.data() + std::size_t(16) * SIZE * 4, 16, 16);

    // In texels from the top left, as a quad's uv has them.
    const auto part = [](float left, float top, float right, float bottom) {
        return Rect{Vec2(left, top) / float(SIZE), Vec2(right, bottom) / float(SIZE)};
    };
    EXPECT_TRUE(blocks.Covers(part(2, 2, 14, 14)));
    EXPECT_TRUE(blocks.Covers(part(26, 2, 30, 30))) << "beside the texel, a block and more away";
    EXPECT_TRUE(blocks.Covers(part(0, 0, 32, 14))) << "at the picture's edge the filter reads the edge again";
    EXPECT_FALSE(blocks.Covers(part(8, 8, 20, 20))) << "the texel is one that the filter reads at the edge";
    EXPECT_FALSE(blocks.Covers(part(21, 21, 30, 30))) << "the texel is one that the filter reads at the edge";
    EXPECT_FALSE(OpaqueBlocks().Covers(part(2, 2, 14, 14))) << "nothing is known of the picture";
}

struct Layer {
    Rect area;
    bool isSeeThrough = false; ///< From the half of the picture whose alpha is half.
    float alpha = 1;
    float turn = 0; ///< Degrees.
};

/// Draws the layers in turn, from the top quarter of a picture that is opaque red, or from its half-transparent
/// green bottom quarter.
struct CoverTest : RendererTest {
    CoverTest() : texture{.file = WritePng(4, 64, {200, 0, 0, 255}, {0, 200, 0, 128})} {}

    Pixel DrawLayers(std::initializer_list<Layer> layers) {
        Painter frame;
        for (int pass = 0; pass < 2; ++pass) { // The second, once the page's opaque texels are known.
            frame.Begin(WINDOW.y / Screen::HEIGHT);
            for (const Layer& layer : layers) {
                const Rect uv = layer.isSeeThrough ? Rect{{0, 1}, {1, 0.75f}} : Rect{{0, 0.25f}, {1, 0}};
                const Brush brush{Transform::From(layer.area.center(), layer.turn, Vec2(1)),
                                  Color().WithAlpha(layer.alpha)};
                frame.Quad(brush, Rect::Around(Vec2(0), layer.area.size()), &texture, uv);
            }
            renderer.Draw(frame);
        }
        return DrawnPixel(2);
    }

    /// The share of the screen.
    float Screens(float pixels) const { return pixels / float(WINDOW.x * WINDOW.y); }

    Texture texture;
};

TEST_F(CoverTest, WhatAnOpaqueQuadCoversWhollyIsNotDrawnAndTheQuadIsNotBlended) {
    const Rect screen = Screen::rect();
    const Rect middle = Rect::Around(screen.center(), screen.size() / 2.f);
    const Pixel red{200, 0, 0};

    EXPECT_EQ(DrawLayers({{screen}, {middle, true}, {screen}}), red);
    EXPECT_NEAR(Screens(renderer.counters().pixelsHidden), 1.25f, 0.01f);
    EXPECT_NEAR(Screens(renderer.counters().pixelsOpaque), 1, 0.01f);
    EXPECT_EQ(renderer.counters().pixelsBlended, 0);

    // None of these hides the opaque screen under it.
    struct Case {
        const char* name;
        Layer over;
        float opaqueScreens;
    };
    const Pixel under = DrawLayers({{screen}});
    for (const Case& each :
         {Case{"see-through texels", {screen, true}, 1}, Case{"a see-through colour", {screen, false, 0.5f}, 1},
          Case{"turned a little", {screen, false, 1, 10}, 1}, Case{"smaller", {middle}, 1.25f}}) {
        SCOPED_TRACE(each.name);
        const Pixel seen = DrawLayers({{screen}, each.over});
        EXPECT_EQ(renderer.counters().pixelsHidden, 0);
        EXPECT_NEAR(Screens(renderer.counters().pixelsOpaque), each.opaqueScreens, 0.01f);
        if (each.over.isSeeThrough) {
            EXPECT_NE(seen, under) << "what lies under it shows through";
        }
    }
}

/// A frame of a still backdrop, two overlapping quads of the page, under a half-transparent quad that is not still.
void PaintOverStill(Painter& frame, const Texture& texture, float shift, bool isStill) {
    frame.Begin(WINDOW.y / Screen::HEIGHT);
    if (isStill)
        frame.BeginStill();
    frame.Quad({}, Rect::FromSize({shift, 0}, {800, 1400}), &texture, {{0, 1}, {1, 0}});
    frame.Quad({.color = Color().WithAlpha(0.5f)}, Rect::FromSize({300, 600}, {700, 1300}), &texture, {{0, 1}, {1, 0}});
    if (isStill)
        frame.EndStill();
    frame.Quad({.color = Color().WithAlpha(0.5f)}, Rect::FromSize({200, 200}, {600, 600}), &texture, {{0, 1}, {1, 0}});
}

TEST_F(PageTest, AStillBackdropIsPaintedOncePerChangeAndLooksAsThoughPaintedEachFrame) {
    const auto shot = [&](const Painter& frame) {
        renderer.Draw(frame);
        const fs::path file = folder / "still.png";
        renderer.SavePng(file);
        std::ifstream read(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(read), {});
    };
    for (const float shift : {0.f, 140.f}) {
        SCOPED_TRACE(fmt::format("shifted by {}", shift));
        Painter plain, still;
        PaintOverStill(plain, page[0], shift, false);
        PaintOverStill(still, page[0], shift, true);
        ASSERT_EQ(still.stillBatches().size(), 1U);
        const std::string expected = shot(plain);

        const int before = renderer.counters().stillsPainted;
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(shot(still), expected) << "frame " << frame;
        EXPECT_EQ(renderer.counters().stillsPainted - before, 1);
    }
}

} // namespace
} // namespace corvanta
