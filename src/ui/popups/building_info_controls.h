// What the building information says about each kind of building: its figures, a description, and a warning when the
// building works below its means or wastes them. A ratio whose divisor is zero counts as zero.
#pragma once

#include "entities/game_context.h"
#include "ui/widgets/labels.h"

namespace corvanta {

class MapLogic;
struct BuildingData;

class BuildingWarning final : public Image {
public:
    BuildingWarning();

    /// It is red unless made yellow afterwards.
    BuildingWarning& show(std::string title, std::string text);
    void makeYellow();
    void reset();

private:
    Image& icon_;
    Label& textTitle_;
    Label& textDescription_;
};

/// A row of a building's figures, which also fills in the description and the warning that all kinds share.
class BuildingInfoControl : public Row {
public:
    /// Throws for a value that is no kind of building.
    static std::unique_ptr<BuildingInfoControl> Make(BuildingType type);

    BuildingInfoControl();

    Label* descText = nullptr;

    virtual void UpdateInfo(const BuildingData& data, const MapLogic& logic, const BuildingProtoComponent& proto,
                            GameEntity entity, BuildingWarning& warning) = 0;

protected:
    IconLabel& AddFigure(std::string name, Currency currency);
    IconLabel& AddFigure(std::string name, std::string_view icon, Color color);
};

} // namespace corvanta
