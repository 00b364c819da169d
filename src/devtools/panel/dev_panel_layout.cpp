// The look of the developer panel: plain pages in the game's frames and buttons, over a dimmed game.

#include "devtools/panel/dev_panel_controller.h"
#include "devtools/panel/dev_tools_initializer.h"
#include "engine/assets/assets.h"
#include "engine/widgets/input_field.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr Vec2 CELL{430, Theme::TOUCH};
constexpr Vec2 CELL_SPACING{20, 20};
constexpr float HEADER = 110; ///< Above the first row of a page: its title and its back button.
constexpr Vec2 BACK_BUTTON{100, 100};
constexpr Vec2 SHOW_BUTTON{160, 130};
constexpr TextStyle PAGE_TITLE = Theme::NAME.Left();
constexpr TextStyle ENTRY = Theme::BUTTON.Sized(34).Wrapped().Literal();
constexpr TextStyle STATUS = Theme::DESCRIPTION.Literal();
constexpr TextStyle FPS = Theme::BADGE.Outlined(3, Theme::INK).Literal();
// Never smaller: a line that is one long word, such as a save, breaks where it must instead.
constexpr TextStyle LOG_LINE =
    TextStyle{.size = 24, .color = Theme::SECONDARY, .alignX = 0, .wraps = true}.Literal().ShrinkingTo(1);

std::unique_ptr<SceneObject> MakeInputField() {
    return std::make_unique<InputField>(Theme::FIELD, FieldContent::Integer);
}

// Works on a copy, so the theme's own style keeps its alignment.
TextStyle AtBottom(TextStyle style) {
    style.alignY = 1;
    return style;
}

} // namespace

// The padding keeps the first row clear of the title and the back button, which share the top of
// the grid area: 110 less the button's 100 leaves a gap of 10.
DevGrid::DevGrid() : GridLayout(1, CELL, CELL_SPACING) { padding.top = HEADER; }

DevSubPanel::DevSubPanel()
    : backdrop_(Add<Solid>("backdrop", Theme::DIM)), frame_(Add<Image>("frame", "ui/frames/panel")),
      gridArea_(Add<Widget>("grid", Place::Fill(50))), gridLayout_(gridArea_.Add<DevGrid>("buttons", Place::Top(0, 0))),
      title_(gridArea_.Add<Label>("title", Place::Top(0, BACK_BUTTON.y).InsetX(10, BACK_BUTTON.x + 20), PAGE_TITLE)),
      back_(gridArea_.Add<SimpleButton>("back", Place::TopRight({0, 0}, BACK_BUTTON), "round_red")) {
    // Pages start without the dimming; DevPanelController turns it on for the root page alone.
    backdrop_.SetActive(false);
    backdrop_.blocksPointer = true;
    frame_.blocksPointer = true;
    back_.Icon("ui/icons/back");
    Init();
}

// The name serves both as the object's name and as the text shown. The placement stays empty
// because the grid lays out its children.
SimpleButton& DevSubPanel::MakeButton(const std::string& name, std::string_view color) {
    auto& made = gridLayout_.Add<SimpleButton>(name, Placement(), color);
    made.legend().label().SetStyle(ENTRY);
    made.Text(name);
    return made;
}

// Members are initialised in the order the class declares them, whatever the order here. root_
// must be declared before textStatus_, and logPanel_ before its close button and scroll view,
// since those are added to them.
DevPanelController::DevPanelController()
    : showButton_(Add<SimpleButton>("showButton", Place::MiddleLeft(12, SHOW_BUTTON).Moved(0, 180), "purple")),
      txtFPS_(Add<Label>("txtFPS", Place::MiddleLeft(12, {SHOW_BUTTON.x, 70}).Moved(0, 290), FPS)),
      root_(Add<DevSubPanel>("root")), textStatus_(root_.Add<Label>("textStatus", Place::Bottom(70, 70, 80), STATUS)),
      logPanel_(Add<Widget>("logPanel")),
      logClose_(logPanel_.Add<SimpleButton>("close", Place::TopRight({30, 40}, Vec2(Theme::TOUCH)), "round_red")),
      scrollRect_(AddScrollView(logPanel_, "scrollRect", Place::Fill(50, 190, 40, 90))),
      logContent_(scrollRect_.SetContent<Column>(6)) {
    showButton_.content().Add<Label>("caption", Place::Top(14, 56), Theme::BUTTON.Sized(40)).SetText("DEV");
    // Awake finds this label by its name and fills in the version, so the two names must match;
    // otherwise the label stays empty.
    showButton_.content().Add<Label>("TextVersion", Place::Fill(6, 6, 6, 12), AtBottom(Theme::BUTTON.Sized(24)));

    root_.backdrop().SetActive(true);
    root_.frame().SetPlacement(Place::Fill(16, 70, 16, 50));
    root_.title().SetText("Developer");
    // The root page has no page to go back to, so its back button wears the close icon.
    root_.BackClick().Icon("ui/icons/close");

    // The log view lies over everything, the root page included.
    logPanel_.Add<Solid>("backdrop", Theme::DIM).blocksPointer = true;
    auto& frame = logPanel_.Add<Image>("frame", Place::Fill(16, 70, 16, 50), "ui/frames/panel");
    frame.blocksPointer = true;
    frame.Add<Label>("title", Place::Top(40, BACK_BUTTON.y).InsetX(40, 200), PAGE_TITLE).SetText("Log");
    // The close button and the scroll view were made in the initialiser list, before the backdrop
    // and the frame. Both have to be raised, or those later layers would cover them.
    logClose_.Icon("ui/icons/close").BringToFront();
    scrollRect_.parent()->BringToFront();
    logContent_.padding = {.left = 10, .top = 10, .right = 10, .bottom = 10};
}

// Registers how to make each object under a name; nothing is built here. This must run before
// either name is asked for.
DevToolsInitializer::DevToolsInitializer() {
    Assets::RegisterTemplate("DEV/DevPanel", [] { return std::make_unique<DevPanelController>(); });
    Assets::RegisterTemplate("DEV/DevInputField", MakeInputField);
}

Label& DevPanelController::NewLogLine(const std::string& text) {
    // The placement gives no height of its own; HugHeight then fits the line to its wrapped text.
    // logContent_ owns the label, and the caller keeps a pointer to destroy it when the line is
    // dropped.
    auto& line = logContent_.Add<Label>("line", Place::Top(0, 0), LOG_LINE, text);
    line.HugHeight();
    return line;
}

} // namespace corvanta
