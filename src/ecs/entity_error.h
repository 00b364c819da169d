// What the entity framework throws when it is misused. The text is the message, a line break and a hint.
#pragma once

#include <stdexcept>
#include <string>

namespace corvanta {

struct EntityError : std::logic_error {
    EntityError(const std::string& message, const std::string& hint) : std::logic_error(message + "\n" + hint) {}
};

} // namespace corvanta
