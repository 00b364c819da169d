// The ids of everything the store sells, shared by the catalogue, the shop screens and the grant.
#pragma once

#include <array>
#include <string_view>

namespace corvanta::IAPGoods {

inline constexpr const char* tools_40 = "tools_40";
inline constexpr const char* tools_100 = "tools_100";
// The text differs from the constant's name: the plain "remove_all_junk" belongs to the older id
// below, so the two must not be swapped.
inline constexpr const char* remove_all_junk = "remove_all_junk2";
inline constexpr const char* remove_all_junk_old = "remove_all_junk"; ///< No longer sold, but still granted.
inline constexpr const char* buildings_boost = "buildings_boost";
inline constexpr const char* skin2 = "skin_2";
// A discounted skin is a separate product with its own id, so code that asks about a skin has to
// consider each of its ids.
inline constexpr const char* skin2_discount1 = "skin_2_1";
inline constexpr const char* skin3 = "skin_3";
inline constexpr const char* skin3_discount1 = "skin_3_1";
inline constexpr const char* skin3_discount2 = "skin_3_2";
inline constexpr const char* premium = "premium";
inline constexpr const char* station_0 = "station_0";
inline constexpr const char* station_1_0 = "station_1_0";
inline constexpr const char* stations_all = "stations_all";
// Named here, but not an entry of Stations, which holds no "_alt" ids.
inline constexpr const char* stations_all_alt = "stations_all_alt";
inline constexpr const char* offer_money_1 = "offer_money_1";
inline constexpr const char* offer_money_2 = "offer_money_2";
inline constexpr const char* offer_money_3 = "offer_money_3";
inline constexpr const char* offer_science_1 = "offer_science_1";
inline constexpr const char* offer_science_2 = "offer_science_2";
inline constexpr const char* offer_science_3 = "offer_science_3";

/// "station_3_1" sells station 4 at price tier 1. Each id also has a cheaper twin that ends in "_alt".
inline constexpr std::array Stations = {stations_all,  station_0,     station_1_0,   "station_2_0", "station_2_1",
                                        "station_3_0", "station_3_1", "station_4_0", "station_4_1", "station_4_2",
                                        "station_5_0", "station_5_1", "station_5_2", "station_6_0", "station_6_1",
                                        "station_6_2", "station_7_0", "station_7_1", "station_7_2", "station_7_3",
                                        "station_8_0", "station_8_1", "station_8_2", "station_8_3"};

// Goods that are used up and can be bought again. The old junk id is not among them, so code that
// goes through this list does not meet it.
inline constexpr std::array Consumable = {tools_40,        tools_100,      remove_all_junk, buildings_boost,
                                          offer_money_1,   offer_money_2,  offer_money_3,   offer_science_1,
                                          offer_science_2, offer_science_3};

// Goods that are bought once and kept. Station ids are in neither this list nor Consumable, so a
// search for every product has to include Stations as well.
inline constexpr std::array NonConsumable = {premium, skin2, skin2_discount1, skin3, skin3_discount1, skin3_discount2};

// Compares the text, not the pointer. Any id other than tools_40 yields 100, even "premium", so
// the caller must first make sure that it has a tools id.
constexpr int getTools(std::string_view id) { return id == tools_40 ? 40 : 100; }

} // namespace corvanta::IAPGoods
