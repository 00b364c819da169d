// The two kinds of text that nearly every screen has.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_groups.h"
#include "services/localization/localized_text.h"

namespace corvanta {

/// Shows the text of a key, in whichever language is current.
class LocalizedLabel : public Label {
public:
    LocalizedLabel(const TextStyle& style, std::string key)
        : Label(style), localized_(AddComponent<LocalizedText>(std::move(key))) {}

    void SetKey(std::string key) { localized_.SetKey(std::move(key)); }

private:
    LocalizedText& localized_;
};

/// An icon and a text side by side, together as wide as they need to be: a price, a rate, the face of a button.
/// The icon is as high as the widget. Either may be left empty.
class IconLabel : public Row {
public:
    explicit IconLabel(const TextStyle& style, std::string_view icon = {}, std::string text = {});

    Image& icon() const { return icon_; }
    Label& label() const { return label_; }

    void SetIcon(std::string_view address);
    void SetText(std::string text);

    /// Shows the text of a key from now on, in whichever language is current.
    void SetKey(std::string key);

private:
    void OnResized() override;
    void Fit();

    Image& icon_;
    Label& label_;
};

} // namespace corvanta
