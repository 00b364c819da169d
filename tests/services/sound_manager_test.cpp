/*
 * Checks which clips the audio layer reports as played, and at what volume, when sounds, muting
 * and the music playlist are driven on a fake device. The fixture records those reports in order,
 * and the tests compare the record. Sound effects need a completed Preload first, while music
 * moves on with the seconds given to Frame.
 */
#include "base/build_info.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

class SoundTest : public ServicesTest {
protected:
    SoundTest() {
        Audio::Instance().ClipPlayed.Subscribe(
            owner, [this](const AudioClip& clip, float volume) { played.emplace_back(clip.address(), volume); });
    }

    // Gives the loading routine a single frame, so true means that it finished within that frame.
    bool Preload() {
        bool complete = false;
        Owner listener;
        sounds.OnPreloadComplete.Subscribe(listener, [&] { complete = true; });
        Routines::Start(listener, sounds.PreloadBase());
        Frame();
        return complete;
    }

    SoundManager& sounds = SoundManager::Instance();
    std::vector<std::pair<std::string, float>> played;
};

TEST_F(SoundTest, SoundsAreHeardOnceLoadedAndUntilMuted) {
    sounds.buttonClick.Play();
    ASSERT_TRUE(Preload());
    sounds.eraseCancelled.Play();
    sounds.PlaySound(sounds.coinsLoot, false, 0.5f);
    platform.preferences.SetInt("SOUND_MUTE", 1);
    sounds.UpdateMute();
    // A muted click still reaches the record, at volume 0, whereas the click made before the
    // preload left no entry.
    sounds.OnButtonClick();

    EXPECT_THAT(played, ElementsAre(Pair("sounds/erase_cancelled", 1), Pair("sounds/coins_loot", 0.5f),
                                    Pair("sounds/button_click", 0)));
    EXPECT_FALSE(sounds.musicSource().isMuted());
    EXPECT_THAT(log.failures(), IsEmpty());
}

TEST_F(SoundTest, MissingFilesAreLoggedAndHoldNothingUp) {
    const Audio withoutFiles(AudioOutput::Silent, BuildInfo::assetFolder() / "nowhere");
    EXPECT_TRUE(Preload());
    sounds.PlayMusicSequence();
    EXPECT_THAT(log.failures(), SizeIs(16));
    EXPECT_FALSE(sounds.musicSource().isPlaying());
}

TEST_F(SoundTest, TheMusicGoesRoundItsPlaylistFadingEachTrackIn) {
    const AudioSource& music = sounds.musicSource();
    const std::vector<std::string> playlist = Audio::Instance().List("music");
    sounds.PlayMusicSequence();

    // Runs one turn more than there are tracks, so the last turn expects the first track again.
    for (std::size_t turn = 0; turn <= playlist.size(); ++turn) {
        ASSERT_EQ(played.size(), turn + 1);
        EXPECT_THAT(played.back(), Pair(playlist[turn % playlist.size()], 0));
        // Asking again during a track must not start another, or the count at the top of the next
        // turn would be too high.
        sounds.PlayMusicSequence();
        Frame(0.5);
        EXPECT_FLOAT_EQ(music.volume(), 0.1f);
        // This leaves 0.2 seconds of the track. A frame of 0.3 goes 0.1 past the end; one of 0.15
        // stops 0.05 short of it, and the next track is expected to have begun in both cases.
        Frame(music.clip()->length() - 0.7);
        Frame(turn == 0 ? 0.3 : 0.15); // The first time, a slow frame steps over the end.
    }
}

TEST_F(SoundTest, ASecondManagerIsAnErrorAndTakesOver) {
    const SoundManager second;
    EXPECT_EQ(&SoundManager::Instance(), &second);
    EXPECT_THAT(log.failures(), ElementsAre("Two sound managers in the scene"));
}

} // namespace
} // namespace corvanta
