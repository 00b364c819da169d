/*
 * Plays small videos from the fixture's scratch folder and checks which frame, sound and end state
 * follow from the time handed to Advance. The tests move time by that call instead of waiting, so
 * they choose the exact moment at which they look. The folder is copied afresh for each test, so a
 * file damaged in one is whole in the next.
 */
#include "engine/media/audio.h"
#include "engine/media/video.h"
#include "media_fixture.h"

namespace corvanta {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

using VideoTest = MediaFixture;

// Four bytes a pixel, row after row: in a picture of 40 by 24, (39, 23) starts at 4 * (23 * 40 +
// 39) = 3836, the last four of 3840. Red, green and blue may be off by 8, since video compression
// loses a little, but alpha must be exact.
void ExpectColour(Video& video, int x, int y, double red, double blue) {
    const auto pixel = video.pixels().subspan(4 * (y * video.size().x + x), 4);
    EXPECT_THAT(std::vector<double>(pixel.begin(), pixel.end()),
                ElementsAre(DoubleNear(red, 8), DoubleNear(0, 8), DoubleNear(blue, 8), 255));
}

TEST_F(VideoTest, ShowsTheFrameThatIsDueHoweverManyWentUnseen) {
    Video video("ramp", folder);
    ASSERT_EQ(video.size(), glm::ivec2(40, 24));
    video.Advance(1);
    EXPECT_EQ(video.frame(), 0);

    for (const auto& frames : {std::vector{0, 1, 2, 3, 4, 5}, {3, 7, 9}, {6}}) {
        video.Play();
        // Half a frame in, so that steps of whole tenths land mid-frame, clear of rounding: 0.05 +
        // 0.3 = 0.35 shows frame 3.
        video.Advance(0.05);
        for (const int frame : frames) {
            video.Advance((frame - video.frame()) * 0.1);
            ASSERT_EQ(video.frame(), frame);
            ExpectColour(video, 0, 0, frame * 25, 0);
            ExpectColour(video, 39, 23, 0, 255);
        }
    }
}

TEST_F(VideoTest, PlaysWithItsSoundUntilStoppedOrFinished) {
    Audio audio(AudioOutput::Silent, folder);
    std::vector<float> volumes;
    audio.ClipPlayed.Subscribe(*this, [&](const AudioClip&, float volume) { volumes.push_back(volume); });
    Video video("ramp", folder);

    video.Play();
    // Ten frames of 0.1 make one second, so this is still within the last of them.
    video.Advance(0.95);
    EXPECT_TRUE(video.isPlaying());
    video.Stop();
    video.Advance(1);
    EXPECT_FALSE(video.isPlaying());
    EXPECT_FALSE(video.isFinished());

    // A muted video still announces its clip, at volume 0, hence the second entry in volumes.
    video.SetMuted(true);
    video.Play();
    video.Advance(60);
    EXPECT_FALSE(video.isPlaying());
    EXPECT_TRUE(video.isFinished());
    EXPECT_EQ(video.frame(), 9);
    EXPECT_THAT(volumes, ElementsAre(1, 0));
}

TEST_F(VideoTest, ABadFileIsOneErrorAndFinishesAtOnce) {
    Audio audio(AudioOutput::Silent, folder);
    CopyCutShort("ramp.ogv", "cut.ogv", 1500);
    std::filesystem::copy(folder / "short.ogg", folder / "only_sound.ogv");
    std::filesystem::copy(folder / "make", folder / "text.ogv");

    for (const char* address : {"missing", "cut", "only_sound", "text"}) {
        // Cleared before the constructor, so that an error counts whether it is logged there or in
        // Play.
        log.Clear();
        Video video(address, folder);
        video.Play();
        EXPECT_TRUE(video.isFinished());
        EXPECT_FALSE(video.isPlaying());
        EXPECT_TRUE(video.pixels().empty());
        EXPECT_THAT(log.failures(), ElementsAre(HasSubstr(address)));
    }
}

} // namespace
} // namespace corvanta
