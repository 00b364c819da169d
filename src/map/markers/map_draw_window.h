// The bar of a marker mode, with its help line and its two buttons, and the gestures that lay markers. A tap marks a
// free cell and unmarks a marked one; a long press decides in the same way what the whole drag after it does.
#pragma once

#include "data/eng_notation.h"
#include "map/camera/strategic_camera_control.h"
#include "ui/states/state_ui.h"
#include "ui/widgets/simple_button.h"
#include "ui/widgets/tutorial_arrow.h"

namespace corvanta {

class IMapDrawState {
public:
    /// A tool of size 1 is one cell, and each size more adds a ring around it.
    virtual void Draw(int currentToolSize, Point point) = 0;
    virtual void Erase(int currentToolSize, Point point) = 0;

    /// Whether a marker covers the cell.
    virtual bool IsCellLocked(Point pos) const = 0;
    virtual void OnCancelBuildClick() = 0;
    virtual void OnApproveBuildClick() = 0;
    virtual bool CanAddMarker(Point point) = 0;

protected:
    ~IMapDrawState() = default;
};

class MapDrawWindow : public Window {
    Widget& bar_;

public:
    SimpleButton& buildButton;
    SimpleButton& cancelButton;
    TutorialArrow& tutorialArrow;

    void Show() override;
    void AboutToHide() override;

    /// Serves the mode until the window is hidden.
    void Bind(IMapDrawState& drawState, StrategicCameraControl& camera);

    /// The marker for a building that is so many cells wide.
    std::string MarkerSprite(int width) const { return width < 2 ? markerSprite_ : markerSprite_ + "_wide"; }

    void ShowHelp();
    void ShowRefusal(std::string text);

protected:
    MapDrawWindow(std::string markerSprite, std::string helpKey);

    /// The room between the two buttons.
    Widget& middle() const { return middle_; }

private:
    void Click(Point pos);
    void SlideIn();

    Label& helpText_;
    Widget& middle_;
    std::string markerSprite_;
    std::string helpKey_;
    IMapDrawState* drawState_ = nullptr;
    MapDragMode drawMode_ = MapDragMode::Scroll;
    bool isMarkersAddMode_ = true;
};

class MapDrawBuildingsWindow final : public MapDrawWindow {
public:
    MapDrawBuildingsWindow();

    void UpdateMoney(EngNotation price, bool isAffordable);

private:
    IconLabel& moneyText_;
};

class MapEraseBuildingsWindow final : public MapDrawWindow {
public:
    MapEraseBuildingsWindow();
};

} // namespace corvanta
