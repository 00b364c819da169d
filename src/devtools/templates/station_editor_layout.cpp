// How the station template editor looks: the template's name and size above the map, the tools below it.

#include "devtools/levels/editing.h"
#include "devtools/templates/station_editor_state.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_groups.h"
#include "ui/widgets/theme.h"

namespace corvanta {

// The world is created once with the window and kept as a reference. The tools row starts empty,
// and Init fills it with one button for each tool on every visit.
StationEditorWindow::StationEditorWindow() : world_(EditorWorld::Create("TemplateEditor")) {
    AddTopBar();
    Widget& tools = Editing::AddBar(*this, false);
    itemsUIContent_ = &tools.Add<Row>("tools", Place::Fill(Theme::MARGIN, 0, Theme::MARGIN, 0), Editing::GAP);
}

void StationEditorWindow::AddTopBar() {
    const Editing::TopBar bar =
        Editing::AddTopBar(*this, "Template name", StationEditorState::OnBackClick, StationEditorState::Save);
    nameText_ = &bar.name;
    // These subscriptions belong to the window, not to visit_, so they outlast Deinit. Between
    // visits state_ is null, and the test drops an edit that ends then.
    nameText_->editEnded.Subscribe(*this, [this](const std::string& text) {
        if (state_)
            state_->ChangeName(text);
    });
    widthInput_ = &bar.width;
    widthInput_->editEnded.Subscribe(*this, [this](const std::string& text) { OnWidthChanged(text); });
    heightInput_ = &bar.height;
    heightInput_->editEnded.Subscribe(*this, [this](const std::string& text) { OnHeightChanged(text); });
}

} // namespace corvanta
