// A seeded monkey that plays the whole app for a long while, as nobody would: it taps, drags and pinches anywhere,
// sends the app away and back, moves the clock both ways, breaks the disk and the network, and restarts. After every
// event it checks what must always hold, and throws, naming the seed and the event, at the first thing that does not:
//
// - nothing throws out of a frame, and nothing is logged as an exception or an assert;
// - no amount of the running game, nor of the save on the disk, is below zero;
// - the save on the disk can always be read;
// - every screen can be left: tapping what can be tapped leads back to the scene's home screen in a few taps
//   (the update overlay aside, which is meant to stay);
// - the memory in use levels off.
#pragma once

#include "app/scenes.h"
#include "driver/game_driver.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace corvanta {

/// The text of a file in tests/soak/fixtures.
std::string Fixture(const std::string& name);

/// Where the monkey plays, and the screen it must always be able to get back to.
struct MonkeyScene {
    SceneKind kind;
    std::string homeState; ///< The class name of the state at the root.
};

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long events = 1000;
    long eventsBetweenHomecomings = 150;
    bool trace = false; ///< Writes every event and the state it led to on standard error.
};

struct MonkeyReport {
    long events = 0;
    long frames = 0;
    long restarts = 0;
    long homecomings = 0;
    std::map<std::string, long> statesSeen;   ///< How often each state was current after an event.
    std::map<std::string, long> errorsLogged; ///< The logged errors, by their first line.
    std::vector<std::size_t> memorySamples;   ///< Bytes in use, at each homecoming.
    std::string lastSave;                     ///< The save on the disk at the end.
    std::size_t filesOnDisk = 0;
    std::size_t bytesOnDisk = 0;

    std::string Summary() const;
};

class Monkey : GameDriver {
public:
    Monkey(MonkeyScene scene, MonkeyOptions options);

    /// Plays all the events. Throws at the first broken rule.
    MonkeyReport Run();

    /// Bytes in use on the heap, or 0 where that cannot be told.
    static std::size_t HeapInUse();

    /// Throws unless the samples stop growing: the last third stays close to the middle third.
    static void CheckLevelsOff(const std::vector<std::size_t>& samples);

private:
    enum class Disk { Sound, Flaky, Broken };
    enum class Network { Down, Up, Failing, Garbled, Outdating };

    void Frame(double seconds = FRAME) override;

    void Start();
    void Event();
    void Check();
    void GoHome();
    void AnswerThePlatform();
    void ForgetRecords();
    [[noreturn]] void Fail(const std::string& what);

    // The events.
    void TapAnywhere();
    void TapSomething();
    void TapTheMap();
    void DragAnywhere();
    void PinchAnywhere();
    void PressSomeKey();
    void LetTimePass();
    void GoAway();
    void MoveClock();
    void BreakDisk();
    void BreakNetwork();
    void RestartApp();

    bool AtHome() const;
    bool OverlayUp() const;
    bool ShowsUpdate() const { return Sees("Update/window"); }
    std::vector<Widget*> ReachableButtons() const;
    std::string DescribeButtons() const;
    void CheckAmounts() const;
    void CheckSaveOnDisk();

    std::string AnySave();
    Vec2 AnyPoint();
    TimeSpan AnySpan(double maxDays);
    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(random_); }
    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    bool Chance(double probability) { return Uniform(0, 1) < probability; }

    MonkeyScene scene_;
    MonkeyOptions options_;
    std::mt19937_64 random_;
    /// For the disk's and the network's answers, whose number depends on the game, so that the events stay the same.
    std::mt19937_64 platformRandom_;
    MonkeyReport report_;
    Disk disk_ = Disk::Sound;
    Network network_ = Network::Up;
    std::size_t checkedMessages_ = 0;
    std::string lastEvent_;
};

} // namespace corvanta
