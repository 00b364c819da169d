// The enumerations that design data, saves and screens share. Their numbers are stored in files and never change.
#pragma once

#include <string_view>

namespace corvanta {

enum class BuildingType { Energy, Research, Battery, Office, OreConverter, Ship, Refiller, Engineers };
enum class Currency { Money, Research, Energy };
enum class TimerType { Absolute, Production, Lifetime, WorkingEngineer };
enum class ObstacleType { None, Mountain, Forest };
enum class SkinType { Skin1, Skin2, Skin3 };
enum class ResearchType { Default, Refill };
enum class UpgradeType { Production, Lifetime };
enum class ModifierType { Multiply, Add };
enum class RemoveObstacleType { Free, Ad, Paid, RemoveAll };
enum class CheatType { AddResources, AddResourcesx2, ResetResources };
enum class Language { it, fr, es, es4mx, ru, en, de, pt, pt4br };

// The JSON reader refuses numbers beyond these.
constexpr BuildingType LastValue(BuildingType) { return BuildingType::Engineers; }
constexpr Currency LastValue(Currency) { return Currency::Energy; }
constexpr ObstacleType LastValue(ObstacleType) { return ObstacleType::Forest; }
constexpr SkinType LastValue(SkinType) { return SkinType::Skin3; }
constexpr ResearchType LastValue(ResearchType) { return ResearchType::Refill; }
constexpr UpgradeType LastValue(UpgradeType) { return UpgradeType::Lifetime; }
constexpr ModifierType LastValue(ModifierType) { return ModifierType::Add; }
constexpr RemoveObstacleType LastValue(RemoveObstacleType) { return RemoveObstacleType::RemoveAll; }
constexpr CheatType LastValue(CheatType) { return CheatType::ResetResources; }
constexpr Language LastValue(Language) { return Language::pt4br; }

// A value's name as it is written above. Ids and localization keys are composed of these.
std::string_view ToString(BuildingType type);
std::string_view ToString(Currency currency);
std::string_view ToString(ObstacleType type);
std::string_view ToString(SkinType type);
std::string_view ToString(ResearchType type);
std::string_view ToString(UpgradeType type);
std::string_view ToString(RemoveObstacleType type);
std::string_view ToString(Language language);

} // namespace corvanta
