// What covers what on the map. A higher layer covers a lower one; within a layer, things that stand on the deck are
// ordered by their row, so that a lower row covers a higher one.
#pragma once

#include <cstdint>

namespace corvanta::SortingLayer {

constexpr std::int8_t SKY = -3;        ///< What floats far behind the stations.
constexpr std::int8_t DECORATION = -2; ///< Masts and panels that stick out from under a station's rim.
constexpr std::int8_t GROUND = -1;
constexpr std::int8_t BUILDINGS = 0;      ///< Buildings and obstacles.
constexpr std::int8_t LANDED = BUILDINGS; ///< A parked craft takes its place in its row.
constexpr std::int8_t CONVEYORS = 1;      ///< Buildings stand so close that a belt among them would be hidden.
constexpr std::int8_t FLYING = 2;
constexpr std::int8_t STATUS = 3; ///< Bars and status icons.
constexpr std::int8_t MARKERS = 4;
constexpr std::int8_t HINTS = 5;

constexpr int ORDERS_PER_ROW = 15;

/// What to add to the sorting order of each sprite of something that stands in a row of the map.
constexpr int OrderOfRow(int row) { return -row * ORDERS_PER_ROW; }

} // namespace corvanta::SortingLayer
