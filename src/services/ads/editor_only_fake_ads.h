// Parks a mock-up of an ad in a scene: on waking it readies its object's first child and switches the object off, so
// that a designer can show the mock-up by activating Instance().object().
#pragma once

#include "base/service.h"
#include "engine/scene/scene_object.h"

namespace corvanta {

class EditorOnlyFakeADS final : public Component, public Service<EditorOnlyFakeADS> {
    void Awake() override {
        object().children().at(0)->SetActive(true);
        object().SetActive(false);
    }
};

} // namespace corvanta
