/*
 * Tests the helpers that keep the entries of a list on screen: a cached list that reuses items
 * matching the new data, a pool that hands returned objects out again, and a list of clickable
 * entries. The first two are tested on plain numbers, with a journal or a counter to show what was
 * made, updated and deleted. The last one runs in a scene with real taps, where each click removes
 * a number and rebuilds the whole list from inside the click.
 */
#include "driver/screen_driver.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "services/services_fixture.h"
#include "ui/lists/cached_list.h"
#include "ui/lists/pool.h"
#include "ui/lists/smart_list.h"

#include <gmock/gmock.h>

#include <string>

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Items are numbers; an item is made from a description of one letter and matches every description of its letter.
class Markers final : public CachedList<int, std::string> {
public:
    // Fills the list through the same UpdateData that is tested, then clears the journal so that
    // it holds only what the test does next.
    explicit Markers(const std::string& letters) {
        UpdateData(Split(letters));
        journal.clear();
    }

    static std::vector<std::string> Split(const std::string& letters) {
        std::vector<std::string> descriptions;
        for (const char letter : letters)
            descriptions.emplace_back(1, letter);
        return descriptions;
    }

    std::string Letters() const {
        std::string letters;
        for (const int item : Items())
            letters += letterOf.at(item);
        return letters;
    }

    std::vector<std::string> journal;

private:
    // Letters are not removed from letterOf, so a deleted item can still be named here and later
    // items keep their numbers.
    void DeleteItem(int item) override { journal.push_back("delete " + letterOf.at(item)); }
    void UpdateItem(int item, const std::string& info) override {
        journal.push_back("update " + letterOf.at(item) + " as " + info);
    }
    // The new item is the index of its letter: after "ab" the items are 0 and 1, and a new "c"
    // becomes 2.
    int CreateItem(const std::string& info) override {
        letterOf.push_back(info);
        journal.push_back("create " + info);
        return static_cast<int>(letterOf.size()) - 1;
    }
    bool IsCreatedFrom(int item, const std::string& info) const override { return letterOf.at(item) == info; }

    std::vector<std::string> letterOf;
};

TEST(CachedList, MatchesEachItemOnceKeepsItsPlaceAndDeletesTheRestLast) {
    // Kept items stay in their old order whatever the order of the data, and new ones go to the
    // end: "ab" given "bac" becomes "abc". In the last row "a" is matched with the first of two
    // equal items, so the second one is deleted, after all updates.
    const struct {
        std::string before, data, after;
        std::vector<std::string> journal;
    } cases[] = {
        {"ab", "bac", "abc", {"update b as b", "update a as a", "create c"}},
        {"a", "aa", "aa", {"update a as a", "create a"}},
        {"abc", "", "", {"delete a", "delete b", "delete c"}},
        {"abca", "ca", "ac", {"update c as c", "update a as a", "delete b", "delete a"}},
    };
    for (const auto& [before, data, after, journal] : cases) {
        Markers markers(before);
        markers.UpdateData(Markers::Split(data));
        EXPECT_EQ(markers.Letters(), after) << before << " to " << data;
        EXPECT_THAT(markers.journal, ElementsAreArray(journal)) << before << " to " << data;
    }
}

TEST(CachedList, DeinitDeletesFromTheLast) {
    Markers markers("abc");
    markers.Deinit();
    // The reverse of UpdateData with no data, which deletes from the first item on.
    EXPECT_THAT(markers.journal, ElementsAre("delete c", "delete b", "delete a"));
    EXPECT_TRUE(markers.Items().empty());
}

TEST(Pool, HandsOutTheEarliestReturnedAndMakesNewOnesWhenEmpty) {
    int made = 0;
    PoolFunc<int> pool([&made] { return 100 + made++; });
    EXPECT_EQ(pool.Get(), 100);
    // 1 and 2 cannot come from the factory, which counts up from 100, so the results tell returned
    // objects from new ones. Only when both are handed out again is 101 made.
    pool.Put(1);
    pool.Put(2);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.Get(), 101);
}

/// An entry is a number, and a click on it takes the number away.
class NumberView final : public Widget, public IPoolable<int>, public ITutorialListItem {
public:
    // Static because the list creates the views itself and a test has no chance to give each one a
    // handler. It must be set before a click, as calling an empty std::function throws.
    static inline std::function<void(int)> clicked;

    void Show(const int& number) override {
        Add<Button>("button").OnClick([number] { clicked(number); });
    }
    void Hide() override {}
    Vec2 GetPosition() const override { return worldPosition(); }
};

class Numbers final : public SmartList<ListItemProxy<NumberView, int>> {
public:
    using SmartList::SmartList;

    void Fill(const std::vector<int>& numbers) {
        // Starts from nothing each time, so even entries whose number stays are put in anew.
        Deinit();
        Init();
        // The number also serves as the key of the entry, and PlaceOf finds the button by it, as
        // in "3/button".
        for (const int number : numbers)
            AddItem(std::to_string(number), number);
        Refresh();
    }
};

class SmartListTest : public ServicesTest, public ScreenDriver {
protected:
    SmartListTest()
        : panel(Scene::Instance().canvas().Add<Widget>("panel", Place::Center({500, 900}))),
          list(panel.Add<Numbers>("list", Place::Fill(), panel, panel.AddComponent<OrientationTrigger>(),
                                  Vec2(400, 150), 10.f)) {
        // Rebuilds the list while the click on one of its own entries is still being handled.
        NumberView::clicked = [this](int number) {
            std::erase(numbers, number);
            list.Fill(numbers);
        };
        list.Fill(numbers);
        ScreenDriver::Frame();
    }

    // The handler captures this fixture and would otherwise outlive it in the static member.
    ~SmartListTest() override { NumberView::clicked = nullptr; }

    Vec2 PlaceOf(int number) const { return Get(std::to_string(number) + "/button").worldPosition(); }

    // Declared before the panel and the list, as members are initialised in this order and the
    // list is built from the panel.
    std::vector<int> numbers{0, 1, 2, 3, 4, 5};
    Widget& panel;
    Numbers& list;
};

// The list is rebuilt after each click, and the entry below slides up under the pointer.
TEST_F(SmartListTest, AnEntryThatARebuildBringsUnderAClickTakesNoSecondClick) {
    // Kept as a fixed point on the screen: after the first tap entry 1 lies there, and the second
    // tap must not remove it.
    const Vec2 top = PlaceOf(0);
    TapAt(top);
    TapAt(top);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5)) << "a double click";

    // Looked up only now, since the earlier removal has moved this entry.
    TapAt(PlaceOf(3));
    EXPECT_THAT(numbers, ElementsAre(1, 2, 4, 5)) << "an entry elsewhere, at once";

    // From here a tap on the old place is a click of its own, and it takes entry 1.
    Wait(PointerRouter::DOUBLE_CLICK_SECONDS);
    TapAt(top);
    EXPECT_THAT(numbers, ElementsAre(2, 4, 5)) << "the same place, once the time of a double click has passed";
}

} // namespace
} // namespace corvanta
