// One page of the developer panel: a frame with a title, a back button and a grid of buttons. The panel's root is a
// page, and so is every page that a button opens; a page opened from another sits inside its parent's grid, 50 units
// in on every side, so that the way back is always in sight.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/widgets/layout_groups.h"
#include "ui/widgets/simple_button.h"

#include <functional>

namespace corvanta {

/// Marks every button that a page has made.
class DevButton final : public Component {};

/// A grid with as many columns as its width takes.
class DevGrid final : public GridLayout {
public:
    DevGrid();

    /// Takes as many columns as fit.
    void SetCellSize(Vec2 size);

private:
    void OnResized() override;
};

class DevSubPanel : public Widget {
public:
    /// Fills a page that has just been made.
    using SubPanelAction = std::function<void(DevSubPanel& sub)>;

    /// What closes the page: destroying it, unless the owner says otherwise.
    std::function<void()> actionClose;

    DevSubPanel();

    /// A button in the grid. A click runs `actionClose` first when `closePanel` is set, and then the handler.
    SimpleButton& button(const std::string& name, std::function<void()> handler, bool closePanel);

    /// A button that opens a new page inside this one and hands it to the handler to fill.
    SimpleButton& subButton(const std::string& name, SubPanelAction handler);

    DevSubPanel& createSub();
    void close();

    Solid& backdrop() const { return backdrop_; }
    Image& frame() const { return frame_; }
    SimpleButton& BackClick() const { return back_; }
    Label& title() const { return title_; }

    /// Where the buttons are: the grid's rectangle, and the grid that fills it from the top.
    Widget& gridArea() const { return gridArea_; }
    DevGrid& gridLayout() const { return gridLayout_; }

private:
    void Init();
    SimpleButton& MakeButton(const std::string& name, std::string_view color);

    Solid& backdrop_;
    Image& frame_;
    Widget& gridArea_;
    DevGrid& gridLayout_;
    Label& title_;
    SimpleButton& back_;
};

} // namespace corvanta
