// The developer panel: a button that floats over every screen and opens a page of cheats, time tests, save slots,
// the captured log and its upload. It outlives every screen and is made once, until "Exit Developer Mode" takes it
// away. The frame rate shows in a corner the whole time.
#pragma once

#include "base/service.h"
#include "devtools/panel/dev_sub_panel.h"
#include "engine/widgets/scroll_view.h"

#include <deque>

namespace corvanta {

class SharedTopUI;
class SharedUI;

class DevPanelController final : public Widget, public Service<DevPanelController> {
public:
    static constexpr std::size_t LOG_NUM_LINES = 300;
    static constexpr std::size_t MOST_LINE_LENGTH = 1000;
    static constexpr std::array<std::string_view, 3> SAVE_SLOTS{"save.json", "save2.json", "save3.json"};

    DevPanelController();

    /// The panel, or null when there is none or it is on its way out.
    static DevPanelController* instance();

    SimpleButton& button(const std::string& name, std::function<void()> handler, bool closePanel) {
        return root_.button(name, std::move(handler), closePanel);
    }
    SimpleButton& subButton(const std::string& name, DevSubPanel::SubPanelAction handler) {
        return root_.subButton(name, std::move(handler));
    }

    /// Shows the root page, or hides it; the opening button shows exactly while the page does not.
    void show(bool sh);

    /// Takes one captured line into the open log view, which keeps the latest LOG_NUM_LINES and one more.
    void addLine(const std::string& str);

    /// Opens the log view with the latest captured lines, scrolled to the end.
    void ShowLog();

    /// Saves the running game, and plays the slot's game, or a new one when its file cannot be read. A game that the
    /// profile cannot play changes nothing, and the status says why.
    void SwitchGame(const std::string& name);

    /// Fetches a save that was uploaded with a log, and plays it in the current slot if it is a sound save that the
    /// profile can play. The entry of the page says how the last fetch went, and the status line why.
    void LoadSave(const std::string& logId);

    // What the view is made of.
    DevSubPanel& root() const { return root_; }
    SimpleButton& showButton() const { return showButton_; }
    Widget& logPanel() const { return logPanel_; }
    Label& textStatus() const { return textStatus_; }
    std::size_t logItemCount() const { return logItems_.size(); }

private:
    void Awake() override;
    void Update() override;

    Label& NewLogLine(const std::string& text);
    void BuildMenu();
    void AddDevPanelPage();
    void AddTimePages();
    void AddLoadSavePage();
    void AddSwitchGamePage();
    void RefreshSwitchLabel();
    void ToggleGameUI();
    void ToggleShowButton();
    void SetStatus(std::string text);
    /// Why something could not be had: it stays until the next switch of screens, or another status.
    void ShowRefusal(std::string why);
    void ShowAttribution();
    void FailToLoad(const std::string& why);
    void LabelLoadEntry(std::string_view outcome);

    SimpleButton& showButton_;
    Label& txtFPS_;
    DevSubPanel& root_;
    Label& textStatus_;
    Widget& logPanel_;
    SimpleButton& logClose_;
    ScrollView& scrollRect_;
    Column& logContent_;

    Handle<SimpleButton> buttonSendLog_;
    Handle<SimpleButton> buttonLoadSave_; ///< The entry of the load page, not its "load", which goes with a tap.
    Handle<SimpleButton> buttonSwitchGame_;
    float deltaTime_ = 0;
    bool isRefusalShown_ = false;
    std::deque<Label*> logItems_; ///< Oldest first; each is a child of logContent_.
    Handle<SharedTopUI> top_;
    Handle<SharedUI> bottom_;
    std::optional<std::int64_t> scrollAfterFrame_; ///< The log view scrolls to its end once it is laid out.
};

} // namespace corvanta
