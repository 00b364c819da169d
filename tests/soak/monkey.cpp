/*
 * Plays the game with random input on a fake platform and throws at the first sign of trouble. Run
 * puts a save on the fake disk, launches the app and then alternates Event, which carries out one
 * weighted random action, with Check, which reads the log, the amounts in play and the save on the
 * disk. Every so many events GoHome must find a way back to the home state by tapping buttons, and
 * there a memory sample is taken. Run ends by comparing those samples. Failures go through Fail,
 * which adds the seed and the event needed to replay them.
 */
#include "soak/monkey.h"

#include "base/json.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "simulation/save/new_game.h"
#include "ui/states/states.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand, since no sanitizer header is included.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace corvanta {
namespace {

// The area that random points are drawn from. ReachableButtons leaves out buttons whose centre
// lies outside it.
constexpr Vec2 CANVAS{1080, 1920};
// Each round waits 0.6 s before it looks, so a homecoming that fails has waited 36 s of game time.
constexpr int HOMECOMING_TAPS = 60;

// Matched anywhere in a name and with regard to case, so "no" also finds "notice". A wrong match
// does little harm, as it only moves a button forward in the order of trying.
const char* const WAYS_BACK[]{"close", "Close", "back", "Back", "ok", "Ok", "OK", "cancel", "Cancel", "later", "no"};

bool LooksLikeAWayBack(const std::string& name) {
    return std::ranges::any_of(WAYS_BACK, [&](const char* word) { return name.find(word) != std::string::npos; });
}

// Visits parents before their children. A disabled object hides everything below it, even children
// that are enabled themselves.
template <class Visit>
void ForEachEnabled(SceneObject& object, const Visit& visit) {
    if (!object.isEnabled())
        return;
    visit(object);
    for (const auto& child : object.children())
        ForEachEnabled(*child, visit);
}

// An object counts as within itself. The climb ends at the null parent of the root.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object != nullptr && (object == &ancestor || IsWithin(object->parent(), ancestor));
}

// Starts at the parent, so the object's own name does not count.
bool HasAncestorNamed(const SceneObject& object, std::string_view name) {
    for (const SceneObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor->name() == name)
            return true;
    return false;
}

// Without a line break, find gives npos and the minimum is 160 characters. Check counts errors
// under this text, so messages that differ only further on share one count.
std::string FirstLine(const std::string& text) { return text.substr(0, std::min(text.find('\n'), std::size_t{160})); }

const std::string CONFIG = R"({"google": {"interstitial": 30, "min_version": "0.0.1"}})";
const std::string OUTDATING_CONFIG = R"({"google": {"min_version": "999.0.0"}})";

} // namespace

// Throws when the file cannot be opened, so that a run does not start from an empty save.
std::string Fixture(const std::string& name) {
    std::ifstream file(std::filesystem::path(CORVANTA_SOAK_FIXTURES) / name);
    if (!file)
        throw std::runtime_error("No fixture " + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string MonkeyReport::Summary() const {
    std::string text =
        fmt::format("{} events, {} frames, {} restarts, {} homecomings\n", events, frames, restarts, homecomings);
    text += fmt::format("{} files of {} bytes on the disk\n", filesOnDisk, bytesOnDisk);
    text += "States seen:";
    for (const auto& [state, count] : statesSeen)
        text += fmt::format(" {} {},", state, count);
    text += "\nErrors logged:\n";
    for (const auto& [error, count] : errorsLogged)
        text += fmt::format("  {:6} {}\n", count, error);
    if (!memorySamples.empty()) {
        text += "Heap in use at homecomings (MiB):";
        // The step is rounded down but is at least 1: 100 samples give 20 numbers, while 39 are
        // all printed. The last sample is added separately, because the steps can miss it.
        const std::size_t step = std::max<std::size_t>(1, memorySamples.size() / 20);
        for (std::size_t index = 0; index < memorySamples.size(); index += step)
            text += fmt::format(" {:.1f}", memorySamples[index] / 1048576.0);
        text += fmt::format(" last {:.1f}\n", memorySamples.back() / 1048576.0);
    }
    return text;
}

// The second generator serves the callbacks of the fake disk and web. The inverted seed gives it a
// sequence of its own.
Monkey::Monkey(MonkeyScene scene, MonkeyOptions options)
    : scene_(std::move(scene)), options_(options), random_(options.seed), platformRandom_(~options.seed) {}

std::size_t Monkey::HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer replaces malloc, so glibc's own count would miss these allocations.
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Compares peaks and not single samples, because the heap goes up and down from one homecoming to
// the next. The first third is left out as warming up. With 20 samples a third is 6: samples 6 to
// 11 are held against 12 to 19, the last part taking the remainder.
void Monkey::CheckLevelsOff(const std::vector<std::size_t>& samples) {
    // Below nine samples a third would hold fewer than three.
    if (samples.size() < 9)
        return;
    const std::size_t third = samples.size() / 3;
    const std::size_t middle = *std::max_element(samples.begin() + third, samples.begin() + 2 * third);
    const std::size_t last = *std::max_element(samples.begin() + 2 * third, samples.end());
    constexpr std::size_t SLACK = 16 << 20;
    // A middle peak of 100 MiB allows 100 + 25 + 16 = 141 MiB. The fixed 16 MiB matter for small
    // heaps, where a quarter is next to nothing.
    if (last > middle + middle / 4 + SLACK)
        throw std::runtime_error(fmt::format("The memory in use keeps growing: {:.1f} MiB at most in the middle "
                                             "third of the run, {:.1f} MiB in the last",
                                             middle / 1048576.0, last / 1048576.0));
}

std::string Monkey::AnySave() {
    switch (Below(4)) {
    case 0: return ToJson(Veteran({1, 9}, {1, 6}));
    case 1: return Fixture("played_save.json");
    case 2: return Fixture("late_save.json");
    default: return ToJson(NewGame());
    }
}

MonkeyReport Monkey::Run() {
    // Must be on the disk before the launch, so that the game can load it.
    platform.files.contents["save.json"] = AnySave();
    Start();
    // The report's own counter drives the loop, so Fail can name the event under way.
    for (report_.events = 0; report_.events < options_.events; ++report_.events) {
        Event();
        Check();
        // With a value of 100 the first homecoming follows the hundredth event, whose index is 99.
        // The value must not be zero.
        if ((report_.events + 1) % options_.eventsBetweenHomecomings == 0)
            GoHome();
    }
    // A last homecoming comes before Quit because it needs a running app. The Check after Quit
    // covers what quitting logs and saves.
    GoHome();
    Quit();
    Check();
    CheckLevelsOff(report_.memorySamples);
    return report_;
}

void Monkey::Frame(double seconds) {
    ++report_.frames;
    try {
        // The qualified name calls the base class; a plain Frame would call this method again.
        GameDriver::Frame(seconds);
    } catch (const std::exception& error) {
        Fail(fmt::format("An exception left the frame: {}", error.what()));
    }
}

void Monkey::Start() {
    Launch(scene_.kind);
    // Events therefore begin at home, and each launch counts as a homecoming too.
    GoHome();
}

void Monkey::Event() {
    using Action = void (Monkey::*)();
    struct Weighted {
        int weight;
        Action action;
        const char* name;
    };
    // The weights add up to 111, so a restart comes about once in 111 events. Changing the order
    // or a weight changes what a given seed plays.
    static constexpr Weighted EVENTS[]{
        {30, &Monkey::TapAnywhere, "tap anywhere"}, {30, &Monkey::TapSomething, "tap a button"},
        {10, &Monkey::TapTheMap, "tap the map"},    {10, &Monkey::DragAnywhere, "drag"},
        {5, &Monkey::PinchAnywhere, "pinch"},       {4, &Monkey::PressSomeKey, "key"},
        {12, &Monkey::LetTimePass, "wait"},         {3, &Monkey::GoAway, "go away"},
        {2, &Monkey::MoveClock, "move the clock"},  {2, &Monkey::BreakDisk, "disk"},
        {2, &Monkey::BreakNetwork, "network"},      {1, &Monkey::RestartApp, "restart"},
    };
    static const int TOTAL = std::accumulate(std::begin(EVENTS), std::end(EVENTS), 0,
                                             [](int sum, const Weighted& event) { return sum + event.weight; });
    if (Chance(0.2))
        AnswerThePlatform();
    int pick = Below(TOTAL);
    // Each weight is taken off the pick until it drops below zero. A pick of 65 goes to 35, then
    // 5, then -5, which is "tap the map".
    for (const Weighted& event : EVENTS)
        if ((pick -= event.weight) < 0) {
            // Set before the action runs, so that a failure inside it carries the right name.
            lastEvent_ = event.name;
            (this->*event.action)();
            ++report_.statesSeen[currentState()];
            // The number at the end comes from a copy of the generator, so tracing does not alter
            // the run. Comparing it between two traces of one seed shows where they part.
            if (options_.trace)
                std::clog << report_.events << ' ' << event.name << " -> " << currentState() << ' '
                          << std::mt19937_64(random_)() % 1000 << '\n';
            return;
        }
}

// Does nothing when neither is open. GoHome calls it as well, since its taps may open a purchase
// or an ad.
void Monkey::AnswerThePlatform() {
    // The store's sheet and the ads cover the app; the player pays or not, and watches or not.
    if (platform.store.openPurchase)
        Chance(0.5) ? (void)platform.store.Approve() : platform.store.Cancel();
    if (platform.ads.showing)
        Chance(0.5) ? platform.ads.Finish() : platform.ads.Close();
}

void Monkey::Check() {
    for (const LogMessage& message : log.messages()) {
        // Exceptions and asserts end the run, while plain errors are only counted for the summary.
        if (message.kind == LogKind::Exception || message.kind == LogKind::Assert)
            Fail(fmt::format("{} logged: {}\n{}", ToString(message.kind), message.text, message.stackTrace));
        if (message.kind == LogKind::Error)
            ++report_.errorsLogged[FirstLine(message.text)];
    }
    // Without this the next Check would count the same messages again.
    log.Clear();
    CheckAmounts();
    CheckSaveOnDisk();
}

void Monkey::CheckAmounts() const {
    // Fail is not const, hence the cast. An amount that counts as zero passes even if its m is
    // negative.
    const auto check = [this](const char* what, EngNotation amount) {
        if (amount.m < 0 && !amount.isZero())
            const_cast<Monkey*>(this)->Fail(fmt::format("{} is below zero: {}e{}", what, amount.m, amount.o));
    };
    // Outside a session, as after Quit, there are no amounts to look at.
    if (GameKeeper::TryInstance() == nullptr || GameKeeper::Instance().Logic() == nullptr)
        return;
    const MapLogic& game = logic();
    check("The money", game.GetPlayerMoney());
    check("The most money", game.GetPlayerMaxMoney());
    check("The science", game.GetPlayerScience());
    check("The energy", game.GetPlayerEnergy());
}

void Monkey::CheckSaveOnDisk() {
    const auto file = platform.files.contents.find("save.json");
    // A save is parsed only when its text has changed since the last look. A disk without a save
    // is accepted, as RestartApp may have emptied it.
    if (file == platform.files.contents.end() || file->second == report_.lastSave)
        return;
    report_.lastSave = file->second;
    PlayerSave save;
    try {
        save = FromJson<PlayerSave>(report_.lastSave, "save.json");
    } catch (const std::exception& error) {
        Fail(fmt::format("The save on the disk cannot be read: {}", error.what()));
    }
    const auto check = [this](const char* what, EngNotation amount) {
        if (amount.m < 0 && !amount.isZero())
            Fail(fmt::format("The save's {} is below zero: {}e{}", what, amount.m, amount.o));
    };
    check("money", save.economic.money);
    check("most money", save.economic.maxMoney);
    check("science", save.economic.science);
    check("energy", save.economic.energy);
    for (const ObstacleToolSave& tool : save.inventory.tools)
        if (tool.count < 0)
            Fail(fmt::format("The save holds {} tools of a kind", tool.count));
}

// Always throws, and callers count on it: after a failed parse, CheckSaveOnDisk would otherwise go
// on with an empty save.
void Monkey::Fail(const std::string& what) {
    throw std::runtime_error(fmt::format("Seed {}, event {} ({}), in {}: {}", options_.seed, report_.events, lastEvent_,
                                         currentState(), what));
}

// ---- Getting back home

bool Monkey::OverlayUp() const {
    bool up = false;
    ForEachEnabled(Scene::Instance().canvas(), [&](SceneObject& object) {
        up = up || (object.name() == "window" && HasAncestorNamed(object, "OverlayLayer") &&
                    !HasAncestorNamed(object, "Update"));
    });
    return up;
}

// The state alone is not enough, since an overlay can lie over the home state.
bool Monkey::AtHome() const { return currentState() == scene_.homeState && !OverlayUp(); }

// Tells which buttons a tap on the centre would reach, in tree order. A tap may rebuild the
// screen, so callers ask again for each tap and do not keep the pointers.
std::vector<Widget*> Monkey::ReachableButtons() const {
    std::vector<Widget*> buttons;
    ForEachEnabled(Scene::Instance().canvas(), [&](SceneObject& object) {
        auto* const button = dynamic_cast<Button*>(&object);
        if (button == nullptr || !button->isInteractable())
            return;
        const Rect rect = button->screenRect();
        const Vec2 centre = button->worldPosition();
        if (centre.x < 0 || centre.y < 0 || centre.x > CANVAS.x || centre.y > CANVAS.y || rect.width() <= 0)
            return;
        const std::vector<SceneObject*> hits = Scene::Instance().RaycastAll(centre);
        // The first hit may be a child of the button, such as its label. Any other object there
        // covers the button.
        if (!hits.empty() && IsWithin(hits.front(), *button))
            buttons.push_back(button);
    });
    return buttons;
}

// Goes into the message of a failed homecoming. Unlike ReachableButtons it also lists buttons that
// cannot be tapped, with the object that a ray at their centre hits first.
std::string Monkey::DescribeButtons() const {
    std::string text = "buttons:";
    ForEachEnabled(Scene::Instance().canvas(), [&](SceneObject& object) {
        auto* const button = dynamic_cast<Button*>(&object);
        if (button == nullptr)
            return;
        const std::vector<SceneObject*> hits = Scene::Instance().RaycastAll(button->worldPosition());
        text += fmt::format(" {}{} at ({:.0f}, {:.0f}) hits {};", button->name(),
                            button->isInteractable() ? "" : " (not interactable)", button->worldPosition().x,
                            button->worldPosition().y, hits.empty() ? "nothing" : hits.front()->name());
    });
    return text;
}

void Monkey::GoHome() {
    // A way back is a button that the player can reach. Those that say so come first; the rest are tried in turn,
    // so that a screen whose only way out is some other button is left too.
    std::set<std::string> tried;
    std::string path;
    for (int taps = 0; taps < HOMECOMING_TAPS; ++taps) {
        // Gives the previous tap time to take effect before the screen is judged.
        Wait(0.6);
        if (AtHome() || ShowsUpdate())
            break;
        AnswerThePlatform();
        // True in round 20 at most, so the game first gets 20 rounds to cope with the bad disk,
        // and then 40 with a sound one.
        if (taps == HOMECOMING_TAPS / 3 && disk_ != Disk::Sound) {
            // The game may ask the player to free some room on the disk before it goes on.
            disk_ = Disk::Sound;
            platform.files.shouldFail = nullptr;
            path += " (disk mended)";
        }
        if (taps == 0)
            PressKey(Key::Other);
        std::vector<Widget*> buttons = ReachableButtons();
        // Being stable, the partition keeps tree order within both groups, so a seed tries the
        // buttons in the same order again.
        std::ranges::stable_partition(buttons, [](Widget* button) { return LooksLikeAWayBack(button->name()); });
        // The state is part of the key, so a "close" already tried in one state is still new in
        // another.
        const auto untried = std::ranges::find_if(
            buttons, [&](Widget* button) { return !tried.contains(currentState() + "/" + button->name()); });
        // When all have been tried, the memory is cleared and a random button breaks the cycle.
        // With no button at all the round only waits.
        if (untried == buttons.end()) {
            tried.clear();
            if (!buttons.empty())
                TapAt(buttons[Below(static_cast<int>(buttons.size()))]->worldPosition());
            continue;
        }
        // Noted before the tap, which may change the state or destroy the button.
        tried.insert(currentState() + "/" + (*untried)->name());
        path += " " + (*untried)->name();
        TapAt((*untried)->worldPosition());
    }
    // Asked again because the loop also ends when the rounds run out, and the last tap may have
    // led home.
    if (!AtHome() && !ShowsUpdate()) {
        const std::filesystem::path picture = std::filesystem::temp_directory_path() / "monkey-stuck.png";
        // The picture has to be taken first, because Fail throws.
        SaveScreenshot(picture);
        Fail(fmt::format("No way back to {} in {} taps:{}; the screen is in {}; {}", scene_.homeState, HOMECOMING_TAPS,
                         path, picture.string(), DescribeButtons()));
    }
    ++report_.homecomings;
    // Comes before the sample, or the records of the fakes would look like growth of the game. The
    // update screen gives no sample, as its memory use does not compare with that at home.
    ForgetRecords();
    if (!ShowsUpdate())
        report_.memorySamples.push_back(HeapInUse());
}

void Monkey::ForgetRecords() {
    // What the fakes note for the tests to read grows without end; a real platform keeps none of it.
    platform.web.requests.clear();
    platform.links.opened.clear();
    platform.notifications.channels.clear();
    platform.engineAnalytics.events.clear();
    platform.social.events.clear();
    platform.attribution.events.clear();
    platform.store.restoreRequests.clear();
    // The files belong to the app and stay. Their totals are overwritten each time, so the report
    // tells of the last homecoming.
    report_.filesOnDisk = platform.files.contents.size();
    report_.bytesOnDisk = 0;
    for (const auto& [name, content] : platform.files.contents)
        report_.bytesOnDisk += content.size();
}

// ---- The events

Vec2 Monkey::AnyPoint() { return {static_cast<float>(Uniform(0, CANVAS.x)), static_cast<float>(Uniform(0, CANVAS.y))}; }

// The fourth power favours short spans: with 45 days at most, a draw of 0.5 gives 2.8 days and one
// of 0.9 gives 29.5. Going back is limited to a tenth, here 4.5 days.
TimeSpan Monkey::AnySpan(double maxDays) {
    // Mostly short, now and then very long; one in five goes back in time.
    const double days = std::pow(Uniform(0, 1), 4) * maxDays * (Chance(0.2) ? -0.1 : 1);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(days * 86400));
}

void Monkey::TapAnywhere() { TapAt(AnyPoint()); }

void Monkey::TapTheMap() {
    // Near the first stations, where the buildings and the obstacles are.
    if (GameKeeper::TryInstance() == nullptr || GameKeeper::Instance().Logic() == nullptr ||
        Scene::Instance().camera() == nullptr)
        return TapAnywhere();
    // Cells from 12 to 25 across and from 14 to 31 up.
    TapCell({12 + Below(14), 14 + Below(18)});
}

void Monkey::TapSomething() {
    const std::vector<Widget*> buttons = ReachableButtons();
    if (buttons.empty())
        return TapAnywhere();
    TapAt(buttons[Below(static_cast<int>(buttons.size()))]->worldPosition());
}

void Monkey::DragAnywhere() { Drag(AnyPoint(), AnyPoint(), Chance(0.3) ? Uniform(0, 1.5) : 0); }

void Monkey::PinchAnywhere() {
    Pinch(AnyPoint(), static_cast<float>(Uniform(20, 900)), static_cast<float>(Uniform(20, 900)));
}

void Monkey::PressSomeKey() {
    // Types one letter 1 to 12 times. The wheel's chance applies to the remaining 70 percent, so
    // it turns in 14 percent of the calls and a key is pressed in 56.
    if (Chance(0.3))
        return Type(std::string(1 + Below(12), static_cast<char>('a' + Below(26))));
    if (Chance(0.2))
        return Wheel(AnyPoint(), static_cast<float>(Uniform(-5, 5)));
    static constexpr Key KEYS[]{Key::Other, Key::F,    Key::Backspace, Key::Delete, Key::Left,
                                Key::Right, Key::Home, Key::End,       Key::Enter,  Key::Escape};
    PressKey(KEYS[Below(std::size(KEYS))]);
}

void Monkey::LetTimePass() {
    if (Chance(0.05))
        return Frame(Chance(0.5) ? 0 : Uniform(2, 10)); // A hitch.
    static constexpr double FRAMES[]{FRAME, 0.1, 0.5};
    // Waits up to 3 s, or in one case of ten up to 30 s, in frames of one of three lengths.
    Wait(Uniform(0.05, Chance(0.1) ? 30 : 3), FRAMES[Below(3)]);
}

void Monkey::GoAway() {
    // Now and then with a finger still down.
    const bool holding = Chance(0.2);
    // Drawn even when no finger is down, so both cases use up the same random numbers.
    const Vec2 finger = AnyPoint();
    if (holding)
        Press(finger);
    // The span can be negative, in which case the app comes back to an earlier time than it left.
    Suspend(AnySpan(45));
    if (holding)
        Release(finger);
}

void Monkey::MoveClock() {
    // The draw runs from -48 to 56 quarters of an hour.
    if (Chance(0.3))
        platform.clock.zoneOffset = std::chrono::minutes(15 * (Below(105) - 48)); // From -12 to +14 hours.
    else
        platform.clock.Advance(AnySpan(10));
    Frame();
}

void Monkey::BreakDisk() {
    // The cast needs Disk's three values to stay 0 to 2.
    disk_ = static_cast<Disk>(Below(3));
    if (disk_ == Disk::Sound)
        platform.files.shouldFail = nullptr;
    else
        platform.files.shouldFail = [this](std::string_view, const std::string&) {
            // Asked anew at each access: a Broken disk fails every time, the remaining kind about
            // three times in ten.
            return disk_ == Disk::Broken || std::bernoulli_distribution(0.3)(platformRandom_);
        };
    Frame();
}

void Monkey::BreakNetwork() {
    // Now and then the remote configuration asks for a newer version, and the app is stuck until it restarts.
    network_ = Chance(0.03) ? Network::Outdating : static_cast<Network>(Below(4));
    // Errors from an earlier call are cleared first, so at most one of the two is set afterwards.
    platform.ads.loadError = platform.ads.displayError = std::nullopt;
    if (Chance(0.3))
        (Chance(0.5) ? platform.ads.loadError : platform.ads.displayError) = 2;
    switch (network_) {
    case Network::Down: platform.web.respond = nullptr; break;
    case Network::Up:
        platform.web.respond = [](const WebRequest& request) {
            return WebResponse::FromStatus(200, request.url.find("config") != std::string::npos ? CONFIG : "{}");
        };
        break;
    case Network::Outdating:
        platform.web.respond = [](const WebRequest&) { return WebResponse::FromStatus(200, OUTDATING_CONFIG); };
        break;
    case Network::Failing:
        platform.web.respond = [](const WebRequest&) { return WebResponse::FromStatus(503, "Busy"); };
        break;
    case Network::Garbled:
        // The cut is drawn at each request and can fall anywhere from 0 to the full length, so an
        // answer may be empty or even whole.
        platform.web.respond = [this](const WebRequest&) {
            std::string text =
                CONFIG.substr(0, std::uniform_int_distribution<std::size_t>(0, CONFIG.size())(platformRandom_));
            return WebResponse::FromStatus(200, text);
        };
        break;
    }
    Frame();
}

// The disk and the network stay as earlier events left them. What changes here changes between
// Quit and Start, while the app is not running.
void Monkey::RestartApp() {
    ++report_.restarts;
    Quit();
    if (Chance(0.3))
        platform.preferences.LoseUnsaved();
    // A new device has no save at all. The other branch gets 5 percent of the remaining 95, and
    // swaps the save for one the app did not write in this run.
    if (Chance(0.05))
        platform.files.contents.clear(); // A new device.
    else if (Chance(0.05))
        platform.files.contents["save.json"] = AnySave();
    platform.clock.Advance(AnySpan(45));
    Start();
}

} // namespace corvanta
