// Shows parts of the window's back buffer without swapping it, where the display's OpenGL can: the back buffer then
// keeps the last frame, so that a frame that changes a few stars is drawn, and sent to the display, there alone.
#pragma once

#include "engine/draw/renderer.h"

struct SDL_Window;

namespace corvanta {

/// Empty where the window is not drawn with OpenGL on an X display that copies parts of a back buffer.
Renderer::ShowParts FindSubBufferCopy(SDL_Window& window, const Renderer& renderer);

} // namespace corvanta
