/*
 * Checks loading, playing and volume of sounds. Most tests use a silent output, whose time moves
 * just by Advance, so positions can be foretold exactly. The device tests let the real mixer write
 * to a file and measure the loudness found there.
 */
#include "engine/media/audio.h"
#include "engine/media/audio_source.h"
#include "media_fixture.h"

#include <cstdlib>
#include <fstream>
#include <thread>

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using AudioTest = MediaFixture;

TEST_F(AudioTest, LoadsClipsOnceAndReportsBadOnesOnce) {
    CopyCutShort("short.ogg", "broken.ogg", 2000);
    Audio audio(AudioOutput::Silent, folder);

    ASSERT_NE(audio.Load("short"), nullptr);
    EXPECT_EQ(audio.Load("short"), audio.Load("short"));
    EXPECT_NEAR(audio.Load("short")->length(), 0.5, 0.001);
    EXPECT_FALSE(audio.Load("short")->isStreamed());
    EXPECT_TRUE(audio.Load("long")->isStreamed());
    // Listing goes by the files there are, so the broken one is named although it cannot be
    // loaded.
    EXPECT_THAT(audio.List("."), ElementsAre("./broken", "./long", "./short"));

    // Each bad address is asked for twice but logged once, so the failure is remembered.
    for (const char* address : {"missing", "broken", "missing", "broken"})
        EXPECT_EQ(audio.Load(address), nullptr);
    EXPECT_THAT(log.failures(), ElementsAre(HasSubstr("missing\""), HasSubstr("broken\"")));
}

TEST_F(AudioTest, PositionFollowsTheClockThroughMutePauseLoopAndEnd) {
    Audio audio(AudioOutput::Silent, folder);
    AudioSource source;
    source.SetClip(audio.Load("long"));
    source.SetLoop(true);
    source.SetMuted(true);
    source.Play();
    audio.Advance(10);
    audio.SetPaused(true);
    audio.Advance(3);
    audio.SetPaused(false);
    // The 3 seconds in the pause do not count, while those spent muted do.
    EXPECT_DOUBLE_EQ(source.position(), 10);
    audio.Advance(7);
    // The clip lasts 16 seconds: 10 + 7 = 17 is 1 second into the second round.
    EXPECT_NEAR(source.position(), 1, 0.001);

    source.SetLoop(false);
    // Starts again from 0. Had it gone on from 1, the clip would be over after 15.9 more seconds;
    // so it ends with the next 0.2, at 16.1, and the position returns to 0.
    source.Play();
    audio.Advance(15.9);
    EXPECT_TRUE(source.isPlaying());
    audio.Advance(0.2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.position(), 0);
}

TEST_F(AudioTest, OneShotsOverlapAndAreAnnouncedAtTheVolumeHeard) {
    Audio audio(AudioOutput::Silent, folder);
    std::vector<std::pair<std::string, float>> played;
    audio.ClipPlayed.Subscribe(
        *this, [&](const AudioClip& clip, float volume) { played.emplace_back(clip.address(), volume); });
    AudioSource source;
    source.SetVolume(0.5f);
    source.PlayOneShot(audio.Load("long"), 0.5f);
    source.PlayOneShot(nullptr);
    source.SetMuted(true);
    source.PlayOneShot(audio.Load("short"));
    // The volumes of source and shot are multiplied, 0.5 * 0.5. No clip means no announcement, but
    // a muted shot is announced, at volume 0.
    EXPECT_THAT(played, ElementsAre(Pair("long", 0.25f), Pair("short", 0.f)));

    audio.Advance(1);
    // The long shot is still sounding after a second, and Stop ends shots too.
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, FallsBackToSilenceAndMayEndBeforeItsSources) {
    // No driver has this name, so opening the device fails. The variable is cleared at once to
    // keep it from later tests.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    auto audio = std::make_unique<Audio>(AudioOutput::Device, folder);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(audio->hasDevice());

    AudioSource source;
    source.SetClip(audio->Load("short"));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // The source now outlives the audio it played on. Playing again must do nothing, without a
    // crash or a logged failure.
    audio.reset();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(log.failures(), ElementsAre());
}

/// Plays through the real mixer into a file, by SDL's "disk" driver.
class AudioDeviceTest : public MediaFixture {
protected:
    // The variables must be set before a test makes its Audio, which is when the device is opened.
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// The peak, from 0 to 1, of what is mixed once the buffers under way have gone out.
    double HeardPeak() const {
        std::vector<std::int16_t> samples(2048);
        const std::uintmax_t bytes = samples.size() * sizeof(std::int16_t);
        // Skips four windows of 4096 bytes beyond the present end of the file, since sound mixed
        // before the latest change may still be written there. The loop then waits until a full
        // window lies behind that point; silence is written too, so the file keeps growing.
        const std::uintmax_t start = std::filesystem::file_size(output_) + 4 * bytes;
        while (std::filesystem::file_size(output_) < start + bytes)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream(output_, std::ios::binary).seekg(start).read(reinterpret_cast<char*>(samples.data()), bytes);
        return std::ranges::max(samples) / 32768.0;
    }

private:
    const std::filesystem::path output_ = folder / "heard.raw";
};

TEST_F(AudioDeviceTest, VolumeMutePauseAndStopReachTheSpeaker) {
    Audio audio(AudioOutput::Device, folder);
    ASSERT_TRUE(audio.hasDevice());
    // One clip held in memory, one streamed, and one from a video file, all taking the same steps.
    for (const AudioClip* clip :
         {audio.Load("short"), audio.Load("long"), audio.TryLoad("ramp", folder / "ramp.ogv")}) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->address());
        AudioSource source;
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetVolume(0.5f);
        source.Play();
        // The clips peak at about 0.25, so half the volume gives 0.125.
        EXPECT_NEAR(HeardPeak(), 0.125, 0.04);
        source.SetMuted(true);
        EXPECT_EQ(HeardPeak(), 0);
        // Paused before the mute is lifted, so that from here on the pause alone keeps it silent.
        audio.SetPaused(true);
        source.SetMuted(false);
        source.SetVolume(1);
        EXPECT_EQ(HeardPeak(), 0);
        audio.SetPaused(false);
        EXPECT_NEAR(HeardPeak(), 0.25, 0.08);
        // Advance is not called here, so the position of the clip in memory stays at 0, while a
        // streamed one moves on with what is played.
        EXPECT_EQ(source.position() > 0, clip->isStreamed());
    }
    // Each source ended with its turn of the loop while still playing, and its sound must have
    // ended with it.
    EXPECT_EQ(HeardPeak(), 0);
}

} // namespace
} // namespace corvanta
