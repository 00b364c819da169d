// A scrolling list whose entries are cheap placeholders. Only those in the visible rows hold their real views, so a
// view is made afresh each time its row comes back. The owner calls Init, adds the entries, and then calls Refresh.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "ui/states/state_ui.h"
#include "ui/widgets/orientation_trigger.h"

namespace corvanta {

/// The real view of an entry.
template <class T>
class IPoolable {
public:
    virtual void Show(const T& info) = 0;
    virtual void Hide() = 0;

protected:
    ~IPoolable() = default;
};

class ITutorialListItem {
public:
    /// The place on the screen that an arrow should point at.
    virtual Vec2 GetPosition() const = 0;

protected:
    ~ITutorialListItem() = default;
};

class SmartListItem : public Widget, public ITutorialListItem {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    void Deinit() { Hide(); }
};

/// ViewType is a widget, an IPoolable<DataType> and an ITutorialListItem.
template <class ViewType, class DataType>
class ListItemProxy final : public SmartListItem {
public:
    explicit ListItemProxy(DataType data) : data_(std::move(data)) {}

    const DataType& Data() const { return data_; }
    ViewType* view() const { return view_.get(); }

    void Show() override {
        if (view_)
            return;
        view_ = Add<ViewType>("view");
        view_->Show(data_);
    }

    void Hide() override {
        if (ViewType* const view = std::exchange(view_, nullptr).get()) {
            view->Hide();
            view->Destroy();
        }
    }

    Vec2 GetPosition() const override { return view_ ? view_->GetPosition() : worldPosition(); }

private:
    DataType data_;
    Handle<ViewType> view_;
};

/// Where an entry is, measured against the rows that have views.
struct ItemPosition {
    enum class Visibility { Above = -1, Shown, Below };

    Vec2 position;
    Visibility visibility;
};

/// All of a SmartList that does not depend on the kind of its entries.
class SmartListBase : public Window, public IOrientationChangedHandler {
public:
    /// `parentContent` is the panel around the list, whose width follows the number of columns.
    SmartListBase(Widget& parentContent, OrientationTrigger& orientationTrigger, Vec2 itemSize, float spacing);

    ScrollView& scroll() const { return scroll_; }

    void Init() { UpdateOrientation(OrientationTrigger::IsLandscapeMode()); }
    void Deinit();
    void Show() override;
    void Hide() override;

    /// Lays out the entries that were added, and makes the views of those in sight. An entry that lies where the
    /// player has just pressed takes no second click of a double click.
    void Refresh();

    /// Two columns when horizontal, otherwise one.
    void UpdateOrientation(bool horizontal);
    void OnOrientationChanged(const OrientationEventData& eventData) override;

protected:
    ItemPosition GetItemPosition(int index) const;

    /// The scroll view together with its bar.
    Widget& area() const { return *scroll_.parent()->asWidget(); }
    GridLayout& content() const { return verticalLayout_; }

    std::vector<SmartListItem*> items_;

private:
    void Awake() override;
    void OnScrollChanged();
    void HoldAnEntryUnderAClick() const;
    void FitPanel(int columns);
    ItemPosition::Visibility VisibilityOf(int index) const;

    Widget& parentContent_;
    OrientationTrigger& orientationTrigger_;
    ScrollView& scroll_;
    GridLayout& verticalLayout_;
    float sizeDif_ = 0; ///< The panel's width without the entries.
};

/// T is a SmartListItem.
template <class T>
class SmartList : public SmartListBase {
public:
    using SmartListBase::SmartListBase;

    template <class... Args>
    void AddItem(std::string name, Args&&... args) {
        items_.push_back(&content().template Add<T>(std::move(name), std::forward<Args>(args)...));
    }

    /// Of the first entry that matches, if any does.
    template <class Predicate>
    std::optional<ItemPosition> GetItemPosition(Predicate matches) const {
        for (int index = 0; index < std::ssize(items_); ++index)
            if (matches(static_cast<const T&>(*items_[index])))
                return SmartListBase::GetItemPosition(index);
        return std::nullopt;
    }
};

} // namespace corvanta
