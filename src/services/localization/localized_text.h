// Added to a Label, it shows the text of a key and follows changes of language. Without a key of its own it takes the
// label's text for the key.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvanta {

class Label;

class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string customKey = {}) : key_(std::move(customKey)) {}

    void SetKey(std::string key);
    void UpdateLocalization();

private:
    void Awake() override;

    std::string key_;
    Label* text_ = nullptr;
};

} // namespace corvanta
