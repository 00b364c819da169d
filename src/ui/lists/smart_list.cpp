/*
 * Keeps real views only for the entries in or near the visible rows, and fits the panel to one or
 * two columns. Refresh, a scroll and a turn of the screen all lead to OnScrollChanged, which shows
 * or hides each entry by its row. Orientation events arrive only between Show and Hide, so Init
 * asks for the orientation itself.
 */
#include "ui/lists/smart_list.h"

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "services/global.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

SmartListBase::SmartListBase(Widget& parentContent, OrientationTrigger& orientationTrigger, Vec2 itemSize,
                             float spacing)
    : parentContent_(parentContent), orientationTrigger_(orientationTrigger),
      scroll_(AddScrollView(*this, "list", Place::Fill())),
      verticalLayout_(scroll_.SetContent<GridLayout>(1, itemSize, Vec2(0, spacing))) {
    scroll_.scrolled.Subscribe(*this, [this](Vec2) { OnScrollChanged(); });
}

// Must be measured while the panel is one column wide, before FitPanel first uses it: a panel of
// 700 with cells of 640 gives 60, and two columns then take 1340.
void SmartListBase::Awake() { sizeDif_ = parentContent_.size().x - verticalLayout_.cellSize().x; }

void SmartListBase::Show() {
    orientationTrigger_.OnOrientationChanged.Subscribe(
        *this, [this](const OrientationEventData& eventData) { OnOrientationChanged(eventData); });
}

void SmartListBase::Hide() {
    orientationTrigger_.OnOrientationChanged.Unsubscribe(*this);
    FitPanel(1);
}

void SmartListBase::Deinit() {
    // The list is emptied first, so a scroll during the teardown finds no entries.
    for (SmartListItem* item : std::exchange(items_, {})) {
        item->Deinit();
        item->Destroy();
    }
}

void SmartListBase::Refresh() {
    // The scroll range used below is right only after this layout.
    Scene::Instance().UpdateLayouts();
    scroll_.ScrollTo(scroll_.offset()); // The list may have become too short for where it stood.

    // A list without a scroll bar stands in the middle.
    const float barWidth = area().size().x - scroll_.size().x;
    area().SetPosition({scroll_.range() > 0 ? 0 : barWidth / 2, area().position().y});

    OnScrollChanged();
    // Laid out again after the area moved and views were made, so that the check below sees the
    // final rectangles.
    Scene::Instance().UpdateLayouts();
    HoldAnEntryUnderAClick();
}

// Entries are made anew, so one under the pointer has just come there: the second click of a double click that
// rebuilt the list is not meant for it.
void SmartListBase::HoldAnEntryUnderAClick() const {
    const std::optional<Input::RecentPress> press = Input::recentPress();
    if (press && scroll_.screenRect().Contains(press->position) &&
        std::ranges::any_of(items_,
                            [&](const SmartListItem* item) { return item->screenRect().Contains(press->position); }))
        Input::HoldTheSecondClick();
}

void SmartListBase::UpdateOrientation(bool horizontal) {
    verticalLayout_.SetColumns(horizontal ? 2 : 1);
    FitPanel(verticalLayout_.columns());
}

void SmartListBase::FitPanel(int columns) {
    parentContent_.SetWidth(sizeDif_ + verticalLayout_.cellSize().x * float(columns));
}

void SmartListBase::OnOrientationChanged(const OrientationEventData& eventData) {
    Log::Info("Orientation changed: {}", eventData.isHorizontal ? "True" : "False");
    UpdateOrientation(eventData.isHorizontal);
    Refresh();
}

void SmartListBase::OnScrollChanged() {
    Global::Instance().activateHighFps();
    for (int index = 0; index < std::ssize(items_); ++index)
        VisibilityOf(index) == ItemPosition::Visibility::Shown ? items_[index]->Show() : items_[index]->Hide();
}

ItemPosition SmartListBase::GetItemPosition(int index) const {
    return {items_[index]->GetPosition(), VisibilityOf(index)};
}

ItemPosition::Visibility SmartListBase::VisibilityOf(int index) const {
    using enum ItemPosition::Visibility;
    // With rows of 100, no padding, 2 columns, an offset of 250 and a height of 300, first is 2 *
    // 2 = 4 and last is (5 + 1) * 2 = 12. Entries 4 to 12 are shown, one more than rows 2 to 5
    // hold.
    const float row = verticalLayout_.cellSize().y + verticalLayout_.spacing().y;
    const float top = scroll_.offset() - verticalLayout_.padding.top;
    const int first = int(top / row) * verticalLayout_.columns();
    const int last = (int((top + scroll_.size().y) / row) + 1) * verticalLayout_.columns();
    return index < first ? Above : index > last ? Below : Shown;
}

} // namespace corvanta
