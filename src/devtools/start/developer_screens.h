// The screens that only the developer scene has: the start screen and the editors.
#pragma once

namespace corvanta {

class Widget;

void AddDeveloperScreens(Widget& layer);

} // namespace corvanta
