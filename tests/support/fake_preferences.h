// Preferences that are "saved" in memory.
#pragma once

#include "platform/preferences.h"

namespace corvanta {

class FakePreferences final : public Preferences {
public:
    void Save() override { saved_ = values_; }

    /// Forgets what was not saved, as a crash would.
    void LoseUnsaved() { values_ = saved_; }

private:
    Values saved_;
};

} // namespace corvanta
