// A choice of one text among several. A tap opens the list over everything else; a tap beside it closes it.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/field_look.h"
#include "engine/widgets/label.h"

namespace corvanta {

class Dropdown : public Button {
public:
    explicit Dropdown(const FieldLook& look);

    /// Raised with the index when the player picks another option.
    Event<int> changed;

    const std::vector<std::string>& options() const { return options_; }
    int selected() const { return selected_; }

    /// Raises nothing.
    void SetOptions(std::vector<std::string> options, int selected);

protected:
    void ShowPress(float) override {}
    void OnDisable() override;

private:
    void Open();
    void Close();
    void Pick(int index);

    FieldLook look_;
    Label* label_;
    std::vector<std::string> options_;
    int selected_ = -1;
    Handle<Widget> overlay_;
};

} // namespace corvanta
