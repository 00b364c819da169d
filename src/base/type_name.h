// The name of a class as it stands in the source, without its namespaces: for logs, and for finding a thing by name.
#pragma once

#include <string>
#include <typeinfo>

namespace corvanta {

std::string TypeName(const std::type_info& type);

} // namespace corvanta
