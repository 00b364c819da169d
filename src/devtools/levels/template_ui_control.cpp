/*
 * Shows a template's name and size as a list entry and sorts each drag into one of two uses.
 * BeginDrag decides between scrolling the list and pulling the template out, and Drag and EndDrag
 * follow that choice until the pointer lets go.
 */
#include "devtools/levels/template_ui_control.h"

#include "engine/widgets/scroll_view.h"
#include "ui/widgets/theme.h"

#include <fmt/format.h>

namespace corvanta {

TemplateUIControl::TemplateUIControl()
    : image_(Add<Image>("image", "ui/frames/card")),
      typeText_(Add<Label>("name", Place::Top(14, 48, 12), Theme::NAME.Sized(36).Literal())),
      widthText_(Add<Label>("size", Place::Bottom(12, 34, 12), Theme::DESCRIPTION.Sized(26).Literal())),
      selection_(Add("selection", {})) {
    Add<Image>("icon", Place::Center(Vec2(64), {0, 2}), "ui/icons/station");
    selection_.Add<Image>("outline", "ui/frames/outline", Theme::ENERGY);
    pointer().dragBegan.Subscribe(*this, [this](const PointerEvent& event) { BeginDrag(event); });
    pointer().dragged.Subscribe(*this, [this](const PointerEvent& event) { Drag(event); });
    pointer().dragEnded.Subscribe(*this, [this](const PointerEvent& event) { EndDrag(event); });
    pointer().clicked.Subscribe(*this, [this](const PointerEvent&) { OnClick(*this); });
}

void TemplateUIControl::Init(std::shared_ptr<TemplateData> data, ScrollView& list) {
    data_ = std::move(data);
    // Held as a handle and tested before each use: once the list is gone, a scrolling drag does
    // nothing.
    scrollRect_ = list;
    typeText_.SetText(data_->name);
    widthText_.SetText(fmt::format("{} x {}", data_->width, data_->height));
    selection_.SetActive(false);
}

void TemplateUIControl::Select(bool select) {
    // The exchange stores the new state and yields the old one, so the outline is touched only on
    // a change.
    if (std::exchange(selected_, select) != select)
        selection_.SetActive(select);
}

void TemplateUIControl::BeginDrag(const PointerEvent& event) {
    // Only the sizes count, not the signs, and a tie scrolls: (5, 5) scrolls the list, while (3,
    // 8) pulls the template out.
    isScrolling_ = std::abs(event.delta.x) >= std::abs(event.delta.y);
    if (!isScrolling_)
        OnDragStarted(*this, event);
    else if (scrollRect_)
        scrollRect_->BeginDrag(event);
}

void TemplateUIControl::Drag(const PointerEvent& event) {
    if (!isScrolling_)
        OnDragged(*this, event);
    else if (scrollRect_)
        scrollRect_->Drag(event);
}

void TemplateUIControl::EndDrag(const PointerEvent& event) {
    // Reads the choice and resets it in one step, so the event still goes to whoever got the start
    // of the drag.
    if (!std::exchange(isScrolling_, false))
        OnDragEnded(*this, event);
    else if (scrollRect_)
        scrollRect_->EndDrag(event);
}

} // namespace corvanta
