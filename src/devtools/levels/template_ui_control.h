// A station template in the level editor's list. Dragged upward it pulls the template out onto the map; dragged
// sideways it scrolls the list; tapped it selects the template.
#pragma once

#include "devtools/levels/template_proxy.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace corvanta {

class ScrollView;

class TemplateUIControl final : public Widget, public ISelectableTemplate {
public:
    using Signal = Event<TemplateUIControl&, const PointerEvent&>;

    static constexpr Vec2 SIZE{200, 156};

    Signal OnDragStarted, OnDragEnded, OnDragged;
    Event<TemplateUIControl&> OnClick;

    TemplateUIControl();

    void Init(std::shared_ptr<TemplateData> data, ScrollView& list);

    void Select(bool select) override;
    const std::shared_ptr<TemplateData>& GetData() const override { return data_; }

private:
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag(const PointerEvent& event);

    Image& image_;
    Label& typeText_;
    Label& widthText_;
    Widget& selection_;
    Handle<ScrollView> scrollRect_;
    std::shared_ptr<TemplateData> data_;
    bool isScrolling_ = false;
    bool selected_ = false;
};

} // namespace corvanta
