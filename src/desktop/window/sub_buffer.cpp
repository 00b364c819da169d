/*
 * Finds GLX's copy of one region of a back buffer through SDL, and wraps it in a function that
 * takes the rectangles to show. It gives up with an empty function at the first check that fails.
 */
#include "desktop/window/sub_buffer.h"

#include "base/log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace corvanta {

Renderer::ShowParts FindSubBufferCopy([[maybe_unused]] SDL_Window& window, [[maybe_unused]] const Renderer& renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the program was built with, so it
    // is set before the query.
    SDL_VERSION(&info.version);
    if (renderer.driverName() != "opengl" || SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return {};

    // The driver's own functions, so that the program needs no library of OpenGL to start.
    using QueryExtensions = const char* (*)(Display*, int);
    using CurrentDrawable = unsigned long (*)();
    using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto currentDrawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto copySubBuffer = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    Display* const display = info.info.x11.display;
    if (!queryExtensions || !currentDrawable || !copySubBuffer || currentDrawable() == 0)
        return {};
    // An address alone does not prove support, as GLX may return one for a function the display
    // lacks, so the extension list decides.
    const char* const extensions = queryExtensions(display, DefaultScreen(display));
    if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_copy_sub_buffer") == nullptr)
        return {};

    Log::Info("Showing only the parts of each frame that changed");
    // The renderer is held by reference and must outlive this function.
    return [display, currentDrawable, copySubBuffer, &renderer](std::span<const Rect> parts) {
        const float height = renderer.outputSize().y;
        const unsigned long drawable = currentDrawable();
        for (const Rect& part : parts) { // From the bottom left, as OpenGL counts.
            const glm::ivec2 min(glm::round(part.min)), max(glm::round(part.max));
            // With a height of 1080, a part from y 100 to y 150 is copied from 1080 - 150 = 930,
            // 50 high.
            copySubBuffer(display, drawable, min.x, int(height) - max.y, max.x - min.x, max.y - min.y);
        }
    };
#else
    return {};
#endif
}

} // namespace corvanta
