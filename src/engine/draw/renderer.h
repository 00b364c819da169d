// Puts a painted frame on a window, with the graphics card where there is one and in software otherwise. The game's
// portrait screen stands in the middle of the window, as large as fits.
#pragma once

#include "engine/draw/painter.h"

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace corvanta {

class Renderer {
public:
    /// Throws when SDL cannot draw on the window at all.
    explicit Renderer(SDL_Window& window);

    /// The window's size, and where the screen lies in it, in pixels from the top left.
    Vec2 outputSize() const;
    Rect viewport() const;

    void Draw(const Painter& frame);
    void Present();

    /// Writes what Draw drew, before Present, as a PNG file. Throws when it cannot.
    void SavePng(const std::string& path);

    /// What the renderer has done since it was made, for the benchmarks and for tests of what it keeps.
    struct Counters {
        int picturesRead = 0; ///< PNG files decoded into a texture.
        int texturesHeld = 0; ///< Textures alive after the last frame.
    };
    const Counters& counters() const { return counters_; }

private:
    struct Destroy {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    struct Upload {
        Handle<const Texture> source;
        std::unique_ptr<SDL_Texture, Destroy> texture; ///< Null when the file could not be read.
        glm::ivec2 size{0};
        int version = -1;
        std::int64_t lastDrawn = 0;
        const Texture* firstLevel = nullptr;
    };

    SDL_Texture* Uploaded(const Texture& texture);
    void DrawBatch(const Batch& batch, float pixelsPerUnit);
    void ReleaseLevelsReplacedIn(const Painter& frame);

    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::vector<int> indices_;
    std::int64_t frame_ = 0;
    Counters counters_;
};

} // namespace corvanta
