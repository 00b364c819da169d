#include "engine/draw/renderer.h"

#include "base/log.h"
#include "engine/screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

namespace corvanta {
namespace {

// Long enough that opening a panel or zooming back does not read an atlas level again.
constexpr std::int64_t FRAMES_TO_KEEP_UNUSED = 3600;

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect ToPixels(const Rect& rect) {
    const glm::ivec2 min(glm::round(rect.min)), max(glm::round(rect.max));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace

void Renderer::Destroy::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Renderer::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Renderer::Renderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_)
        throw std::runtime_error(fmt::format("cannot draw on the window: {}", SDL_GetError()));
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    Log::Info("Drawing with {}", info.name);
}

Vec2 Renderer::outputSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Renderer::viewport() const {
    const Vec2 room = outputSize() / Screen::size();
    const Vec2 size = glm::max(glm::round(Screen::size() * std::min(room.x, room.y)), 1.f);
    return Rect::FromSize(glm::floor((outputSize() - size) / 2.f), size);
}

void Renderer::Draw(const Painter& frame) {
    SDL_Renderer* const renderer = renderer_.get();
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0x0B, 0x0D, 0x26, 0xFF);
    SDL_RenderClear(renderer);

    const SDL_Rect view = ToPixels(viewport());
    SDL_RenderSetViewport(renderer, &view);
    ++frame_;
    for (const Batch& batch : frame.batches())
        DrawBatch(batch, frame.pixelsPerUnit());

    std::erase_if(uploads_, [&](const auto& entry) {
        return !entry.second.source || frame_ - entry.second.lastDrawn > FRAMES_TO_KEEP_UNUSED;
    });
}

void Renderer::Present() { SDL_RenderPresent(renderer_.get()); }

void Renderer::DrawBatch(const Batch& batch, float pixelsPerUnit) {
    SDL_Texture* const texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
    if (batch.texture && !texture)
        return;

    const std::size_t indexCount = batch.vertices.size() / 4 * 6;
    while (indices_.size() < indexCount) {
        const int first = static_cast<int>(indices_.size() / 6 * 4);
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    const Vec2 topLeft{batch.clip.min.x, Screen::HEIGHT - batch.clip.max.y};
    const SDL_Rect clip = ToPixels(Rect::FromSize(topLeft * pixelsPerUnit, batch.clip.size() * pixelsPerUnit));
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometry(renderer_.get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), indices_.data(), static_cast<int>(indexCount));
}

SDL_Texture* Renderer::Uploaded(const Texture& texture) {
    Upload& upload = uploads_[&texture];
    if (!upload.source) // New, or another texture had this address before.
        upload = {.source = texture};
    upload.lastDrawn = frame_;
    if (upload.version == texture.version)
        return upload.texture.get();
    upload.version = texture.version;

    if (!texture.file.empty()) {
        upload.texture.reset(IMG_LoadTexture(renderer_.get(), texture.file.c_str()));
        if (!upload.texture)
            Log::Error("Cannot load the picture {}: {}", texture.file, IMG_GetError());
    } else {
        if (upload.size != texture.size)
            upload.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                   texture.size.x, texture.size.y));
        upload.size = texture.size;
        SDL_UpdateTexture(upload.texture.get(), nullptr, texture.pixels.data(), texture.size.x * 4);
    }
    SDL_SetTextureBlendMode(upload.texture.get(), SDL_BLENDMODE_BLEND);
    return upload.texture.get();
}

void Renderer::SavePng(const std::string& path) {
    const SDL_Rect view = ToPixels(viewport());
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface ||
        SDL_RenderReadPixels(renderer_.get(), &view, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
}

} // namespace corvanta
