/*
 * Gathers the stops and runs each of them as a test in every language listed here. The stops
 * register themselves through AddTourStop while the program's statics are set up, and TourStops
 * hands them out sorted to the parameterised test. That test sets the language, walks the stop
 * with itself as the guide, lets the screen settle and expects UnreadableTexts to find nothing.
 * The check looks at the live widget tree, so it needs a running game. The last part feeds the
 * check texts with known faults to prove that it reports them.
 */
#include "tour/tour.h"

#include "base/build_info.h"
#include "data/design/profiles.h"
#include "data/design/static_database.h"
#include "desktop/stand_ins/stand_in_screens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

#include <fmt/format.h>

#include <cstdlib>
#include <regex>

namespace corvanta {

namespace {

// The list lives inside a function because stops are added from static initialisers of several
// files, whose order is not fixed. The first call creates it, whichever file that comes from.
std::vector<TourStop>& Stops() {
    static std::vector<TourStop> stops;
    return stops;
}

} // namespace

// Sorts the shared list in place at each call. Sorting again with no stop added leaves the order
// as it was, so a stop keeps its index and with it the number of its picture.
const std::vector<TourStop>& TourStops() {
    std::ranges::sort(Stops(), {}, [](const TourStop& stop) { return std::tie(stop.file, stop.line); });
    return Stops();
}

// The result exists only so that TOUR_STOP can make the call from the initialiser of a constant.
bool AddTourStop(TourStop stop) {
    Stops().push_back(std::move(stop));
    return true;
}

// Each With builds on the save returned by the one before. No cell occurs twice, so a building
// added here needs one that is not listed yet.
PlayerSave TourGuide::Busy(EngNotation money) {
    PlayerSave save = Veteran(money, {4.2, 5});
    save = With(save, "Energy2", {{16, 19}, {17, 19}, {16, 18}, {17, 18}, {16, 20}});
    save = With(save, "Office1", {{18, 20}, {19, 20}, {20, 20}, {18, 21}});
    save = With(save, "Research1", {{17, 21}, {17, 22}});
    save = With(save, "Battery1", {{21, 20}});
    save = With(save, "Ship1", {{19, 18}});
    save = With(save, "OreConverter1", {{20, 18}});
    save = With(save, "Refiller1", {{21, 18}});
    return With(save, "Engineers1", {{18, 18}});
}

// The count is the length the list may reach, including what the save already holds: with 2 held
// and a count of 6, four are added from the front of the design. A list that is already long
// enough stays as it is.
PlayerSave TourGuide::Researched(PlayerSave save, int count) {
    // Loading the design takes place once and serves all later calls, which only read it.
    static const Profiles design = [] {
        Profiles profiles = Profiles::Load();
        profiles.Current()->Init();
        return profiles;
    }();
    for (const ResearchData& research : design.Current()->researches.GetResearches())
        if (std::ssize(save.map.researches) < count)
            save.map.researches.push_back({research.Id()});
    return save;
}

void TourGuide::GoOnline(const std::string& minimumVersion) {
    const std::string config = R"({"google": {"min_version": ")" + minimumVersion + "\"}}";
    // The text is captured by copy because the responder is called after this function has
    // returned. It gives the same answer to whatever is requested.
    platform.web.respond = [config](const WebRequest&) { return WebResponse{.text = config}; };
}

// The store uses the platform's files; the platform is inherited and therefore exists before this
// member is built.
TourGuide::TourGuide() : store_(BuildInfo::assetFolder() / "store.json", platform.files, States::Localize) {}

// Needs a running game for the canvas, and UseStandInAds before it: value() throws when there are
// no ads.
void TourGuide::ShowStandIns() {
    AddStandInScreens(Scene::Instance().canvas().Add<Widget>("PlatformLayer"), store_, ads_.value());
}

// The store and the ads are polled ahead of the game, so what they report is there for the frame
// that follows. Without UseStandInAds there is nothing to poll but the store.
void TourGuide::Frame(double seconds) {
    store_.Poll();
    if (ads_)
        ads_->Poll();
    ShopTest::Frame(seconds);
}

namespace {

using namespace testing;

/// Texts that stand for what the player should have read in their place.
const std::regex UNFILLED(R"(\$[A-Za-z]|\{\w*\}|\b[a-z]+_\d|(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$))");

/// The nearest ancestor that cuts off what lies outside it, or the canvas.
Rect VisibleRectOf(const Widget& widget) {
    // Starts at the parent, so a widget's own clipping does not count against itself. The first
    // clipping box decides alone; boxes further out are not intersected with it.
    for (const SceneObject* ancestor = widget.parent(); ancestor; ancestor = ancestor->parent())
        if (const auto* box = dynamic_cast<const Widget*>(ancestor); box && box->clipsChildren)
            return box->screenRect();
    return Scene::Instance().canvas().screenRect();
}

// Lets the inner rectangle stick out by up to 2 on each side: with an outer edge at 1000, one
// ending at 1002 is still inside and one ending at 1003 is not.
bool Contains(const Rect& outer, const Rect& inner) {
    constexpr float SLACK = 2;
    return inner.min.x >= outer.min.x - SLACK && inner.min.y >= outer.min.y - SLACK &&
           inner.max.x <= outer.max.x + SLACK && inner.max.y <= outer.max.y + SLACK;
}

// Strict comparisons, so rectangles that merely share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool WithinScrollView(const Widget& widget) {
    for (const SceneObject* ancestor = widget.parent(); ancestor; ancestor = ancestor->parent())
        if (dynamic_cast<const ScrollView*>(ancestor))
            return true;
    return false;
}

// Leaves out the root above the canvas, which gives paths such as Canvas/probe/key.
std::string PathOf(const SceneObject& object) {
    return object.parent() && object.parent()->parent() ? PathOf(*object.parent()) + "/" + object.name()
                                                        : object.name();
}

/// What is painted, in the order it is painted: a widget lies over every one before it but its ancestors.
void CollectPainted(Widget& widget, std::vector<Widget*>& painted) {
    // An inactive or fully transparent widget takes its whole subtree with it.
    if (!widget.isActive() || widget.alpha() <= 0)
        return;
    painted.push_back(&widget);
    for (const auto& child : widget.children())
        if (Widget* below = child->asWidget())
            CollectPainted(*below, painted);
}

/// The layer of the canvas a widget belongs to. One layer hiding another is meant: the dialogs over the map.
const SceneObject* LayerOf(const SceneObject& object) {
    // Climbs until just the canvas and the root are left above, so for Canvas/probe/key the layer
    // is probe.
    const SceneObject* screen = &object;
    while (screen->parent() && screen->parent()->parent() && screen->parent()->parent()->parent())
        screen = screen->parent();
    return screen;
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* up = object.parent(); up; up = up->parent())
        if (up == &ancestor)
            return true;
    return false;
}

/// A picture or a plain colour that hides whatever text it lies on; rays and glows let it show through.
bool IsOpaque(const Widget& widget) {
    constexpr float SEE_THROUGH = 0.75f;
    float alpha = 1;
    // Transparency multiplies down the tree: 0.8 inside a parent of 0.9 gives 0.72, which is under
    // the limit and lets the text through.
    for (const SceneObject* up = &widget; up; up = up->parent())
        alpha *= up->alpha();
    if (const auto* image = dynamic_cast<const Image*>(&widget))
        return image->sprite() && image->sprite()->address.find("glow") == std::string::npos && image->fillAmount > 0 &&
               alpha * image->color.a >= SEE_THROUGH;
    if (const auto* solid = dynamic_cast<const Solid*>(&widget))
        return alpha * solid->color.a >= SEE_THROUGH;
    return false;
}

// The common part must exceed 2 in both directions, so a picture that just grazes the letters is
// not reported.
bool OverlapsClearly(const Rect& a, const Rect& b) {
    constexpr float SLACK = 2;
    const Rect common = a.Intersection(b);
    return common.size().x > SLACK && common.size().y > SLACK;
}

/// A text with a picture of its own layer painted over its letters, one line for each picture.
std::vector<std::string> CoveredTexts() {
    std::vector<Widget*> painted;
    CollectPainted(Scene::Instance().canvas(), painted);
    std::vector<std::string> faults;
    for (auto text = painted.begin(); text != painted.end(); ++text) {
        const auto* label = dynamic_cast<const Label*>(*text);
        if (!label || label->text().empty())
            continue;
        // Takes the inked letters and not the label's box, so a picture may lie on the empty end
        // of a wide box. Letters clipped away entirely have nothing left to cover.
        const Rect letters = label->inkedScreenRect().Intersection(VisibleRectOf(*label));
        if (letters.isEmpty())
            continue;
        // Only widgets painted later can lie over the text. The label's own children are exempt,
        // and so are other layers.
        for (auto above = std::next(text); above != painted.end(); ++above)
            if (IsOpaque(**above) && LayerOf(**above) == LayerOf(*label) && !IsWithin(**above, *label) &&
                OverlapsClearly(letters, (*above)->screenRect().Intersection(VisibleRectOf(**above))))
                faults.push_back("covered " + PathOf(*label) + ": \"" + label->text() + "\" by " + PathOf(**above));
    }
    return faults;
}

} // namespace

std::vector<std::string> TourGuide::UnreadableTexts() const {
    std::vector<std::string> faults;
    for (const Label* label : labels()) {
        const std::string where = PathOf(*label) + ": \"" + label->text() + '"';
        if (std::regex_search(label->text(), UNFILLED))
            faults.push_back("unfilled " + where);
        if (!label->fits() && !breaksLongWords)
            faults.push_back("cut off " + where);
        const Rect visible = VisibleRectOf(*label);
        const Rect rect = label->screenRect();
        // Skips just the check for half-hidden texts; unfilled and cut off ones in a scrolled row
        // have been reported by now.
        if (WithinScrollView(*label) && !Contains(visible, rect))
            continue; // A row scrolled partly out of sight.
        // A text wholly out of sight is no fault, so some overlap with the visible part is
        // required.
        if (!Contains(visible, rect) && Overlaps(visible, rect))
            faults.push_back("half outside " + where);
    }
    if (checksCovering)
        std::ranges::move(CoveredTexts(), std::back_inserter(faults));
    return faults;
}

namespace {

using Visit = std::tuple<TourStop, Language>;

class TourTest : public TourGuide, public WithParamInterface<Visit> {};

TEST_P(TourTest, Screen) {
    const auto& [stop, language] = GetParam();
    // Set before the walk, because it is the stop that starts the game.
    platform.preferences.SetString("lang", ToString(language));
    checksCovering = stop.file.ends_with("shop_stops.cpp");
    stop.walk(*this);
    // Read after the walk, since a stop may have changed settleSeconds.
    Wait(settleSeconds);
    EXPECT_THAT(UnreadableTexts(), IsEmpty());

    if (const char* folder = std::getenv("CORVANTA_SCREENSHOTS")) {
        const auto& stops = TourStops();
        // The number comes from the place among all stops, so it stays the same when only some
        // tests are run. Counting starts at 01.
        const auto index = std::ranges::find(stops, stop.name, &TourStop::name) - stops.begin();
        SaveScreenshot(std::filesystem::path(folder) / std::string(ToString(language)) /
                       fmt::format("{:02}_{}.png", index + 1, stop.name));
    }
}

std::vector<Language> Languages() {
    std::vector<Language> languages;
    for (const Language language : {Language::en, Language::ru, Language::de, Language::pt, Language::pt4br,
                                    Language::es, Language::es4mx, Language::fr})
        languages.push_back(language);
    return languages;
}

using TourCheckTest = TourGuide;

TEST_F(TourCheckTest, NamesEveryTextThatCannotBeRead) {
    Play();
    // Off by default, and needed for the badge cases below.
    checksCovering = true;
    Widget& probe = Scene::Instance().canvas().Add<Widget>("probe");
    const TextStyle style{.size = 40};
    for (const auto& [name, place, text] : std::vector<std::tuple<std::string, Placement, std::string>>{
             {"fine", Place::TopLeft({100, 600}, {500, 60}), "Premium: $4.99, +5%, 1 of 2"},
             {"key", Place::TopLeft({100, 700}, {500, 60}), "$Bank.Title"},
             {"placeholder", Place::TopLeft({100, 800}, {500, 60}), "Level {0}"},
             {"id", Place::TopLeft({100, 900}, {500, 60}), "Title of station_1_0"},
             {"nan", Place::TopLeft({100, 1000}, {500, 60}), "+nan/s"},
             {"long", Place::TopLeft({100, 1100}, {120, 60}), "Far too long a text for so small a box"},
             {"edge", Place::TopLeft({900, 1200}, {400, 60}), "Half"},
             {"away", Place::TopLeft({1200, 1300}, {400, 60}), "Out of sight"}})
        probe.Add<Label>(name, place, style, text);
    // A badge painted over the letters of one text, over the empty end of another's box, and under a third.
    probe.Add<Label>("under", Place::TopLeft({100, 1400}, {500, 60}), style, "Under a badge");
    probe.Add<Label>("beside", Place::TopLeft({100, 1500}, {900, 60}), style, "Short");
    // Spans 300 to 428 across, over the letters of "under". The corner badge spans 860 to 988,
    // inside the box of "beside" but past its short text. The plate is added before "over" and is
    // thus painted beneath it.
    probe.Add<Image>("sticker", Place::TopLeft({300, 1380}, {128, 58}), "ui/frames/badge");
    probe.Add<Image>("corner", Place::TopLeft({860, 1500}, {128, 58}), "ui/frames/badge");
    probe.Add<Image>("plate", Place::TopLeft({100, 1600}, {500, 60}), "ui/frames/badge");
    probe.Add<Label>("over", Place::TopLeft({100, 1600}, {500, 60}), style, "On a plate");
    const std::vector<std::string> faults = UnreadableTexts();

    EXPECT_THAT(faults,
                AllOf(Contains(HasSubstr("unfilled Canvas/probe/key")),
                      Contains(HasSubstr("unfilled Canvas/probe/placeholder")),
                      Contains(HasSubstr("unfilled Canvas/probe/id")), Contains(HasSubstr("unfilled Canvas/probe/nan")),
                      Contains(HasSubstr("cut off Canvas/probe/long")),
                      Contains(HasSubstr("half outside Canvas/probe/edge")),
                      Contains(HasSubstr("covered Canvas/probe/under: \"Under a badge\" by Canvas/probe/sticker"))));
    // The other half of the proof: sound texts, and one entirely off the screen, must not appear
    // in any line.
    EXPECT_THAT(faults, Each(Not(AnyOf(HasSubstr("probe/fine"), HasSubstr("probe/away"), HasSubstr("probe/beside"),
                                       HasSubstr("probe/over")))));
}

// GoogleTest evaluates these values when it registers the tests at start-up, after the static
// initialisers, so the stops of all files are in the list. The name joins language and stop, which
// must together be unique.
INSTANTIATE_TEST_SUITE_P(Tour, TourTest, Combine(ValuesIn(TourStops()), ValuesIn(Languages())),
                         [](const TestParamInfo<Visit>& info) {
                             return std::string(ToString(std::get<1>(info.param))) + "_" + std::get<0>(info.param).name;
                         });

} // namespace
} // namespace corvanta
