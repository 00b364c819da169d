#include "ui/lists/cached_list.h"
#include "ui/lists/pool.h"

#include <gmock/gmock.h>

#include <string>

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Items are numbers; an item is made from a description of one letter and matches every description of its letter.
class Markers final : public CachedList<int, std::string> {
public:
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
    void DeleteItem(int item) override { journal.push_back("delete " + letterOf.at(item)); }
    void UpdateItem(int item, const std::string& info) override {
        journal.push_back("update " + letterOf.at(item) + " as " + info);
    }
    int CreateItem(const std::string& info) override {
        letterOf.push_back(info);
        journal.push_back("create " + info);
        return static_cast<int>(letterOf.size()) - 1;
    }
    bool IsCreatedFrom(int item, const std::string& info) const override { return letterOf.at(item) == info; }

    std::vector<std::string> letterOf;
};

TEST(CachedList, MatchesEachItemOnceKeepsItsPlaceAndDeletesTheRestLast) {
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
    EXPECT_THAT(markers.journal, ElementsAre("delete c", "delete b", "delete a"));
    EXPECT_TRUE(markers.Items().empty());
}

TEST(Pool, HandsOutTheEarliestReturnedAndMakesNewOnesWhenEmpty) {
    int made = 0;
    PoolFunc<int> pool([&made] { return 100 + made++; });
    EXPECT_EQ(pool.Get(), 100);
    pool.Put(1);
    pool.Put(2);
    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(pool.Get(), 101);
}

} // namespace
} // namespace corvanta
