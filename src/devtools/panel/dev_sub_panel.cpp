/*
 * Builds pages of buttons that can nest to any depth. A click may close its page, then runs the
 * handler; a sub-page button makes a child page, titles it and lets the handler fill it. Closing
 * goes through a replaceable action.
 */
#include "devtools/panel/dev_sub_panel.h"

#include <cmath>

namespace corvanta {

void DevGrid::SetCellSize(Vec2 size) {
    GridLayout::SetCellSize(size);
    OnResized();
}

void DevGrid::OnResized() {
    const float pitch = cellSize().x + spacing().x;
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing. With 960 inside
    // the padding, cells of 300 and spacing of 10, 970 / 310 gives 3 columns.
    SetColumns(static_cast<int>(std::floor((size().x - padding.left - padding.right + spacing().x) / pitch)));
    GridLayout::OnResized();
}

void DevSubPanel::Init() {
    actionClose = [this] { Destroy(); };
    back_.OnClick([this] { close(); });
}

SimpleButton& DevSubPanel::button(const std::string& name, std::function<void()> handler, bool closePanel) {
    SimpleButton& made = MakeButton(name, "blue");
    made.AddComponent<DevButton>();
    // One listener for both, so that closing the page, and this button with it, cannot skip the handler.
    made.OnClick([this, handler = std::move(handler), closePanel] {
        if (closePanel)
            close();
        if (handler)
            handler();
    });
    return made;
}

SimpleButton& DevSubPanel::subButton(const std::string& name, SubPanelAction handler) {
    SimpleButton& made = button(
        name,
        [this, name, handler = std::move(handler)] {
            DevSubPanel& sub = createSub();
            sub.title().SetText(name);
            handler(sub);
        },
        false);
    made.setColor("purple");
    return made;
}

DevSubPanel& DevSubPanel::createSub() { return Add<DevSubPanel>("page", gridArea_.placement()); }

void DevSubPanel::close() {
    if (actionClose)
        actionClose();
}

} // namespace corvanta
