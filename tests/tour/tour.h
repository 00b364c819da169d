// The tour: a walk through every screen of the game, each in a state worth seeing. A stop leaves the game on one
// screen; the tour then reads every text on it in each of the game's languages, and takes a picture when asked.
//
// A stop takes a line or a few, in whichever file of this folder its screen belongs to:
//
//     TOUR_STOP(bank) { guide.Play(); guide.Tap("RightPanel/shop"); }
//
// `scripts/screenshots` writes the pictures to build/screenshots/LANGUAGE/, numbered in the order of the stops.
#pragma once

#include "desktop/stand_ins/local_ads.h"
#include "desktop/stand_ins/local_store.h"
#include "game/shops/shop_test.h"

namespace corvanta {

/// The game on the way, with what the stops need to reach their screens. It shops in the desktop's store, so that
/// the products have their own titles and prices.
class TourGuide : public ShopTest {
public:
    TourGuide();

    using MapTest::Play;
    using MapTest::StageNamed;
    using MapTest::With;
    using ShopTest::CanTap;
    using ShopTest::CellOfStation;
    using ShopTest::Open;
    using ShopTest::Watch;

    static MapWorld& world() { return MapTest::world(); }
    static StrategicCameraControl& camera() { return MapTest::camera(); }

    /// A station with a bit of everything, and the money to go on.
    static PlayerSave Busy(EngNotation money = {2.5, 6});

    /// Owns the first researches of the current design, or all of them.
    static PlayerSave Researched(PlayerSave save, int count = 1000);

    /// The remote config answers, and asks for at least this version.
    void GoOnline(const std::string& minimumVersion = "0.0.0");

    /// Gives the game the desktop's own ads in place of the fake's; call it before the game starts.
    void UseStandInAds() { ads_.emplace(); }
    /// Puts the screens of the desktop's store and ads over the game that runs.
    void ShowStandIns();
    LocalStore& store() { return store_; }
    LocalAds& ads() { return ads_.value(); }

    void Frame(double seconds = FRAME) override;

    /// What on the screen cannot be read: a text left unfilled, cut off, half out of sight, or, when asked, with a
    /// picture of its own layer over its letters. One line for each.
    std::vector<std::string> UnreadableTexts() const;

    /// The shops lay badges and pictures close to their texts, so on their stops the tour looks under them too.
    bool checksCovering = false;

    /// How long the tour waits for the screen to settle before it looks.
    double settleSeconds = 1;

    /// The log view shows lines as they were logged, and breaks one that is a single long word where it must.
    bool breaksLongWords = false;

protected:
    void TestBody() override {}

private:
    LocalStore store_;
    std::optional<LocalAds> ads_;
};

struct TourStop {
    std::string name;
    void (*walk)(TourGuide& guide);
    std::string file;
    int line = 0;
};

/// In the order of their files' names, and of their lines within a file.
const std::vector<TourStop>& TourStops();
bool AddTourStop(TourStop stop);

#define TOUR_STOP(name)                                                                                                \
    void TourStop_##name(TourGuide& guide);                                                                            \
    [[maybe_unused]] const bool tourStopAdded_##name = AddTourStop({#name, &TourStop_##name, __FILE__, __LINE__});     \
    void TourStop_##name([[maybe_unused]] TourGuide& guide)

} // namespace corvanta
