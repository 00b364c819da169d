/*
 * Checks the media that Audio and Video find when they are given no folder. The first test loads
 * every clip listed under each address prefix. The second plays the videos one after the other and
 * learns the length of their sound from ClipPlayed, which reports the clip that Play starts.
 */
#include "engine/media/audio.h"
#include "engine/media/video.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(ShippedMedia, EffectsAreShortAndMusicIsLongAndStreamed) {
    Audio audio(AudioOutput::Silent);
    EXPECT_EQ(audio.List("sounds").size(), 16u);
    for (const std::string& address : audio.List("sounds")) {
        const AudioClip* clip = audio.Load(address);
        EXPECT_TRUE(clip != nullptr && clip->length() < 0.4) << address;
    }
    EXPECT_EQ(audio.List("music").size(), 3u);
    for (const std::string& address : audio.List("music")) {
        const AudioClip* clip = audio.Load(address);
        EXPECT_TRUE(clip != nullptr && clip->length() >= 60 && clip->isStreamed()) << address;
    }
}

TEST(ShippedMedia, VideosFillThePortraitScreenAndKeepStepWithTheirSound) {
    LogRecorder log;
    Audio audio(AudioOutput::Silent);
    const Owner listener;
    // Kept across the loop: had the second video no sound, the 10 seconds left from the first
    // would fail the check against 2.
    double soundLength = 0;
    audio.ClipPlayed.Subscribe(listener, [&](const AudioClip& clip, float) { soundLength = clip.length(); });

    for (const auto& [address, seconds] : {std::pair{"videos/intro", 10.0}, {"videos/loading", 2.0}}) {
        SCOPED_TRACE(address);
        Video video(address);
        video.Play();
        EXPECT_DOUBLE_EQ(video.length(), seconds);
        EXPECT_NEAR(soundLength, seconds, 0.05);
        // Nine wide to sixteen high, without a division: 540 by 960 gives 8640 on both sides.
        EXPECT_EQ(video.size().x * 16, video.size().y * 9);
        video.Advance(seconds);
        EXPECT_EQ(std::ssize(video.pixels()), 4 * video.size().x * video.size().y);
    }
    EXPECT_THAT(log.failures(), testing::IsEmpty());
}

} // namespace
} // namespace corvanta
