// Puts a painted frame on a window, with the graphics card where there is one and in software otherwise. The game's
// portrait screen stands in the middle of the window, as large as fits.
#pragma once

#include "engine/draw/frame_changes.h"
#include "engine/draw/occlusion.h"

#include <functional>
#include <memory>
#include <unordered_map>

struct SDL_Rect;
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

    /// The name of SDL's driver that draws, such as "opengl" or "software".
    std::string driverName() const;

    /// Shows parts of the window's back buffer, in pixels from its top left, without swapping it.
    using ShowParts = std::function<void(std::span<const Rect>)>;
    /// With a way to show parts, the back buffer is never swapped: it keeps the last frame, and only what changed is
    /// drawn into it and shown. Without one, each frame is drawn into a picture of the last, and that is shown whole.
    void ShowPartsWith(ShowParts show);

    /// Writes what Draw drew, before Present, as a PNG file. Throws when it cannot.
    void SavePng(const std::string& path);

    /// The pictures that the renderer draws into were lost, as a graphics driver may lose them, or the window was
    /// uncovered: the next frame is drawn and shown whole.
    void ForgetKeptPictures();

    /// What the renderer has done since it was made, for the benchmarks and for tests of what it keeps.
    struct Counters {
        int picturesRead = 0;  ///< PNG files decoded into a texture.
        int texturesHeld = 0;  ///< Textures alive after the last frame.
        int stillsPainted = 0; ///< Times that a frame's still backdrop was painted into its picture.
        /// The pixels of the last frame's quads after its still backdrop: blended, drawn without blending, and left
        /// out under something opaque.
        float pixelsBlended = 0, pixelsOpaque = 0, pixelsHidden = 0;
        /// The pixels of the last frame that were drawn again, where it differs from the one before.
        float pixelsRedrawn = 0;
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
        OpaqueBlocks opaque;
    };

    /// A frame's still backdrop as it was last painted, and the batches that it was painted from.
    struct Still {
        std::unique_ptr<SDL_Texture, Destroy> picture;
        glm::ivec2 size{0};
        float pixelsPerUnit = 0;
        std::vector<Batch> batches;
        std::vector<std::pair<Handle<const Texture>, int>> textures; ///< With their versions then.
    };

    SDL_Texture* Uploaded(const Texture& texture);
    /// Brings the picture of the still backdrop up to date; false when it is as before, or cannot be had.
    bool PaintStill(std::span<const Batch> batches, float pixelsPerUnit, glm::ivec2 size);
    bool IsStillAsBefore(std::span<const Batch> batches, float pixelsPerUnit, glm::ivec2 size) const;
    /// Draws the frame into the picture of the last one, where the two differ; false when there is no such picture.
    bool UpdateKeptFrame(const Painter& frame, glm::ivec2 size, bool stillRepainted);
    void UpdateWindow(const Painter& frame, const SDL_Rect& view, bool stillRepainted);
    void DrawWithin(const Rect& area, const Painter& frame);
    void Clear();
    void DrawBatch(const Batch& batch, float pixelsPerUnit, std::span<const Occlusion::Fate> fates = {},
                   const Rect* within = nullptr);
    void ReleaseLevelsReplacedIn(const Painter& frame);

    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::vector<int> someIndices_;
    Still still_;
    std::unique_ptr<SDL_Texture, Destroy> keptFrame_; ///< The last frame, as big as the view.
    glm::ivec2 keptFrameSize_{0};
    FrameChanges changes_;
    ShowParts showParts_;
    std::vector<Rect> shown_; ///< What the next Present shows, in the window's pixels.
    glm::ivec2 outputSize_{0};
    int steadyFrames_ = 0; ///< Since the window's size last changed, or the kept pictures were forgotten.
    bool swapsWhole_ = false;
    Occlusion occlusion_;
    std::vector<const OpaqueBlocks*> blocks_;
    std::int64_t frame_ = 0;
    Counters counters_;
};

} // namespace corvanta
