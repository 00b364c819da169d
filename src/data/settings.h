// The game's constants, and the conversions between seconds and ticks and between cells and world positions. The
// four values that change while the game runs belong to the instance: Settings::Instance().TICKS_PER_UPDATE.
#pragma once

#include "base/saturate.h"
#include "base/service.h"
#include "base/vectors.h"
#include "data/eng_notation.h"
#include "data/point.h"

namespace corvanta {

class Settings : public Service<Settings> {
public:
    static constexpr float PixelsPerUnit = 960;
    static constexpr float CanvasReferenceHeight = 1920;
    static constexpr float CELL_WIDTH_PIXELS = 140;
    static constexpr float CELL_HEIGHT_PIXELS = 160;
    static constexpr float CELL_WIDTH_UNITS = CELL_WIDTH_PIXELS / PixelsPerUnit;
    static constexpr float CELL_HEIGHT_UNITS = CELL_HEIGHT_PIXELS / PixelsPerUnit;

    static constexpr float TICKS_PER_SECOND_DEFAULT = 2;
    static constexpr float LOADING_STEP_TIME = 0.5f;
    static constexpr int SEARCHING_RADIUS = 10;

    static constexpr EngNotation PLAYER_START_MONEY{10, 0};
    static constexpr int PLAYER_START_TOOLS = 6;
    static constexpr int ALL_STATIONS_BONUS_TOOLS = 200;
    static constexpr int OBSTACLE_HP = 4;
    static constexpr float OBSTACLE_FREE_REMOVE_TIME_SECONDS = 600;

    static constexpr float ASCENSION_MODIFIER = 1.5f;
    /// The most ascensions counted. The production that they raise by ASCENSION_MODIFIER each is still a number then.
    static constexpr int ASCENSION_TOP = 1000;
    static constexpr float PREMIUM_MOD_1 = 2;
    static constexpr float PREMIUM_MOD_2 = 2.5f;
    static constexpr float PREMIUM_MOD_3 = 3;
    static constexpr int PREMIUM_LEVEL_TOP = 3; ///< The level of PREMIUM_MOD_3; 0 is none.
    static constexpr int OFFICES_UPGRADE_PERCENT = 5;
    static constexpr float OFFICES_UPGRADE_COOLDOWN_SECONDS = 120;
    static constexpr int BULDINGS_BOOST_ADS_PERCENT = 100;
    static constexpr float BULDINGS_BOOST_ADS_DURATION_SECONDS = 600;
    static constexpr int BULDINGS_BOOST_INAPP_PERCENT = 1000;
    static constexpr float BULDINGS_BOOST_INAPP_DURATION_SECONDS = 1200;

    static constexpr float FIRST_OFFER_DELAY_SECONDS = 60;
    static constexpr float OFFER_DELAY_SECONDS = 120;
    static constexpr float SUPERSHIP_SPAWN_INTERVAL = 900;
    static constexpr float INTERSTITIAL_ADS_AFTER_REWARDED_SECONDS_MULTIPLIER = 1.5f;

    // The seconds of production that the ad offer and the three bought offers pay.
    static constexpr float offerSecondsAd = 300;
    static constexpr float offerSecondsRew1 = 3600;
    static constexpr float offerSecondsRew2 = 86400;
    static constexpr float offerSecondsRew3 = 604800;

    static constexpr float BUILDING_WARNING_RATE = 0.25f;
    static constexpr float BUILDING_BATTERY_WARNING_RATE = 0.5f;
    static constexpr int VISUAL_LEVEL_UPGRADE_DIVISOR = 3;

    static constexpr const char* PLAYER_PREFS_FIRST_START_DATETIME = "INSTALL_DATETIME2";
    static constexpr const char* PLAYER_PREFS_LAST_RATEUS_SHOW = "LAST_RATEUS_SHOW";
    static constexpr const char* PLAYER_PREFS_LAST_RATEUS_NATIVE_DIALOG = "LAST_RATEUS_NATIVE_DIALOG";
    static constexpr const char* PLAYER_PREFS_ANALYTICS = "ANALYTICS";
    static constexpr const char* PP_MUSIC_MUTE = "MUSIC_MUTE";
    static constexpr const char* PP_SOUND_MUTE = "SOUND_MUTE";

    /// The rate that MapLogic steps by, and how many ticks one step counts for. The offline catch-up changes both.
    float TICKS_PER_SECOND = TICKS_PER_SECOND_DEFAULT;
    int TICKS_PER_UPDATE = 1;

    /// Set by the developer panel; no rule reads it.
    int TICKS_PER_UPDATE_SIMULATION = 1;

    /// Replaced by the remote configuration.
    float INTERSTITIAL_ADS_PERIOD_SECONDS = 240;

    /// A tick is half a second, whatever TICKS_PER_SECOND holds. Halves round to the even neighbour.
    static constexpr int SecondsToTicks(float seconds) {
        // At this size a double has no bits left for a fraction, so the sum rounds without a call into the library.
        constexpr double ROUNDER = 0x1.8p52;
        return Saturate(double{seconds} * TICKS_PER_SECOND_DEFAULT + ROUNDER - ROUNDER);
    }
    static constexpr float TicksToSeconds(int ticks) { return static_cast<float>(ticks) / TICKS_PER_SECOND_DEFAULT; }
    static constexpr int ObstacleRemoveTimeTicks() { return SecondsToTicks(OBSTACLE_FREE_REMOVE_TIME_SECONDS); }

    static constexpr float GetPremiumModByLevel(int level) {
        switch (level) {
        case 1: return PREMIUM_MOD_1;
        case 2: return PREMIUM_MOD_2;
        case 3: return PREMIUM_MOD_3;
        default: return 1;
        }
    }

    /// The centre of a cell in the world. Its depth grows with the row.
    static Vec3 PointToPos(Point point) {
        const float height = static_cast<float>(point.y) * CELL_HEIGHT_UNITS;
        return {static_cast<float>(point.x) * CELL_WIDTH_UNITS, height, height};
    }
};

namespace MapUtils {

inline Vec3 CellSize() { return {Settings::CELL_WIDTH_UNITS, Settings::CELL_HEIGHT_UNITS, 0}; }
inline Vec2 CoordsToVector(Point pos) { return Vec2(Settings::PointToPos(pos)); }

/// The cell under a world position. Exact only right of and above the origin, where the stations are.
inline Point VectorToCoords(Vec2 pos) {
    return {Saturate(pos.x / Settings::CELL_WIDTH_UNITS + 0.5f), Saturate(pos.y / Settings::CELL_HEIGHT_UNITS + 0.5f)};
}

} // namespace MapUtils
} // namespace corvanta
