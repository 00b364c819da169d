#include "engine/draw/renderer.h"

#include "base/log.h"
#include "engine/screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

namespace corvanta {
namespace {

// Long enough that opening a panel again does not read its pages again. A page that must read another level lets go
// of the ones it no longer draws at once.
constexpr std::int64_t FRAMES_TO_KEEP_UNUSED = 3600;

// About a second, at the usual rate.
constexpr int FRAMES_TO_SETTLE = 30;

/// What the window shows where nothing is drawn: the night between the stars.
constexpr SDL_Color BACKGROUND{0x0B, 0x0D, 0x26, 0xFF};

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

// An atlas page takes a hundred megabytes as pixels. It goes to the texture this many rows at a time, so that the
// driver's copy is the only whole one.
constexpr int BAND_ROWS = 64;

SDL_Rect ToPixels(const Rect& rect) {
    const glm::ivec2 min(glm::round(rect.min)), max(glm::round(rect.max));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

struct PngFile {
    std::FILE* file;
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit PngFile(const std::string& path) : file(std::fopen(path.c_str(), "rb")) {}
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    ~PngFile() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file != nullptr)
            std::fclose(file);
    }
};

void RaisePngError(png_structp png, png_const_charp message) {
    SDL_SetError("%s", message);
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

/// Reads the header and asks for RGBA with eight bits a channel. Holds no object with a destructor, as libpng leaves
/// by a long jump when the file is broken.
bool ReadPngHeader(PngFile& read, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(read.png)))
        return false;
    png_init_io(read.png, read.file);
    png_read_info(read.png, read.info);
    if (png_get_interlace_type(read.png, read.info) != PNG_INTERLACE_NONE)
        return SDL_SetError("the picture is interlaced"), false;
    png_set_expand(read.png);
    png_set_strip_16(read.png);
    png_set_gray_to_rgb(read.png);
    png_set_add_alpha(read.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(read.png, read.info);
    width = png_get_image_width(read.png, read.info);
    height = png_get_image_height(read.png, read.info);
    return png_get_rowbytes(read.png, read.info) == std::size_t{width} * 4;
}

bool ReadPngRows(PngFile& read, png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(read.png)))
        return false;
    png_read_rows(read.png, rows, nullptr, count);
    return true;
}

/// Null when the file cannot be read, and SDL_GetError says why. Notes which texels are opaque.
SDL_Texture* LoadPng(SDL_Renderer& renderer, const std::string& path, OpaqueBlocks& opaque) {
    PngFile read(path);
    if (read.file == nullptr)
        return SDL_SetError("cannot open it"), nullptr;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, RaisePngError, IgnorePngWarning);
    read.info = read.png != nullptr ? png_create_info_struct(read.png) : nullptr;
    png_uint_32 width = 0, height = 0;
    if (read.info == nullptr || !ReadPngHeader(read, width, height))
        return nullptr;

    SDL_Texture* const texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                   static_cast<int>(width), static_cast<int>(height));
    if (texture == nullptr)
        return nullptr;
    opaque = OpaqueBlocks({static_cast<int>(width), static_cast<int>(height)});
    const int pitch = static_cast<int>(width) * 4;
    std::vector<std::uint8_t> band(std::size_t(pitch) * std::min<png_uint_32>(height, BAND_ROWS));
    std::vector<png_bytep> rows;
    for (png_uint_32 top = 0; top < height; top += BAND_ROWS) {
        const png_uint_32 count = std::min<png_uint_32>(height - top, BAND_ROWS);
        rows.clear();
        for (png_uint_32 row = 0; row < count; ++row)
            rows.push_back(band.data() + std::size_t(row) * pitch);
        const SDL_Rect area{0, static_cast<int>(top), static_cast<int>(width), static_cast<int>(count)};
        if (!ReadPngRows(read, rows.data(), count) || SDL_UpdateTexture(texture, &area, band.data(), pitch) != 0) {
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        opaque.AddRows(band.data(), static_cast<int>(top), static_cast<int>(count));
    }
    return texture;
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

void Renderer::Clear() {
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
    SDL_RenderClear(renderer_.get());
}

void Renderer::Draw(const Painter& frame) {
    const SDL_Rect view = ToPixels(viewport());
    const glm::ivec2 size{view.w, view.h};
    ++frame_;
    ReleaseLevelsReplacedIn(frame);
    const std::span<const Batch> still = frame.stillBatches();
    bool stillRepainted = false;
    if (still.empty())
        stillRepainted = std::exchange(still_, {}).picture != nullptr;
    else
        stillRepainted = PaintStill(still, frame.pixelsPerUnit(), size);

    const std::span<const Batch> rest = frame.batches().subspan(still.size());
    static const OpaqueBlocks unknown;
    blocks_.clear();
    for (const Batch& batch : rest) {
        const auto upload = batch.texture ? uploads_.find(batch.texture) : uploads_.end();
        blocks_.push_back(!batch.texture ? nullptr : upload != uploads_.end() ? &upload->second.opaque : &unknown);
    }
    occlusion_.Plan(rest, blocks_, frame.pixelsPerUnit());
    counters_.pixelsBlended = occlusion_.PixelsOf(Occlusion::Fate::Blended);
    counters_.pixelsOpaque = occlusion_.PixelsOf(Occlusion::Fate::Opaque);
    counters_.pixelsHidden = occlusion_.PixelsOf(Occlusion::Fate::Hidden);

    if (showParts_) {
        UpdateWindow(frame, view, stillRepainted);
    } else if (UpdateKeptFrame(frame, size, stillRepainted)) {
        Clear();
        SDL_RenderSetViewport(renderer_.get(), &view);
        SDL_RenderCopy(renderer_.get(), keptFrame_.get(), nullptr, nullptr);
    } else {
        Clear();
        SDL_RenderSetViewport(renderer_.get(), &view);
        counters_.pixelsRedrawn = float(size.x * size.y);
        DrawWithin(Rect::FromSize(Vec2(0), size), frame);
    }

    std::erase_if(uploads_, [&](const auto& entry) {
        return !entry.second.source || frame_ - entry.second.lastDrawn > FRAMES_TO_KEEP_UNUSED;
    });
    counters_.texturesHeld = static_cast<int>(uploads_.size());
}

bool Renderer::UpdateKeptFrame(const Painter& frame, glm::ivec2 size, bool stillRepainted) {
    SDL_Renderer* const renderer = renderer_.get();
    if (!keptFrame_ || keptFrameSize_ != size) {
        keptFrame_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        keptFrameSize_ = size;
        changes_.Forget();
        if (keptFrame_) {
            SDL_SetTextureBlendMode(keptFrame_.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(keptFrame_.get(), SDL_ScaleModeNearest);
        }
    }
    if (!keptFrame_ || SDL_SetRenderTarget(renderer, keptFrame_.get()) != 0) {
        keptFrame_.reset();
        return false;
    }
    const std::span<const Batch> rest = frame.batches().subspan(frame.stillBatches().size());
    const std::vector<Rect>& changed = changes_.Compare(rest, frame.pixelsPerUnit(), size);
    const Rect whole = Rect::FromSize(Vec2(0), size);
    const std::span<const Rect> areas = stillRepainted ? std::span(&whole, 1) : std::span(changed);
    counters_.pixelsRedrawn = stillRepainted ? float(size.x * size.y) : changes_.changedPixels();
    for (const Rect& area : areas)
        DrawWithin(area, frame);
    SDL_SetRenderTarget(renderer, nullptr);
    return true;
}

// The back buffer holds the last frame as it was drawn. While the window's size settles, the driver may not yet have
// given the back buffer its new size, so whole frames are drawn and swapped until it has stood still for a while.
void Renderer::UpdateWindow(const Painter& frame, const SDL_Rect& view, bool stillRepainted) {
    const glm::ivec2 size{view.w, view.h};
    const glm::ivec2 output = outputSize();
    if (std::exchange(outputSize_, output) != output)
        steadyFrames_ = 0;
    const bool isSettling = steadyFrames_ < FRAMES_TO_SETTLE;
    steadyFrames_ = std::min(steadyFrames_ + 1, FRAMES_TO_SETTLE);
    const std::vector<Rect>& changed =
        changes_.Compare(frame.batches().subspan(frame.stillBatches().size()), frame.pixelsPerUnit(), size);
    const Rect whole = Rect::FromSize(Vec2(0), size);
    // A swap leaves in the back buffer whatever the driver likes.
    const bool followsSwap = std::exchange(swapsWhole_, isSettling);
    shown_.clear();
    if (isSettling || followsSwap || stillRepainted || (changed.size() == 1 && changed.front() == whole)) {
        Clear();
        SDL_RenderSetViewport(renderer_.get(), &view);
        DrawWithin(whole, frame);
        counters_.pixelsRedrawn = float(size.x * size.y);
        shown_.push_back(Rect::FromSize(Vec2(0), output));
        return;
    }
    SDL_RenderSetViewport(renderer_.get(), &view);
    for (const Rect& area : changed) {
        DrawWithin(area, frame);
        shown_.push_back(Rect::FromSize(area.min + Vec2(view.x, view.y), area.size()));
    }
    counters_.pixelsRedrawn = changes_.changedPixels();
}

// Everything that the frame shows in the area, from the bottom up, so that nothing of what was there before counts.
void Renderer::DrawWithin(const Rect& area, const Painter& frame) {
    SDL_Renderer* const renderer = renderer_.get();
    const SDL_Rect pixels = ToPixels(area);
    SDL_RenderSetClipRect(renderer, &pixels);
    if (still_.picture) {
        SDL_RenderCopy(renderer, still_.picture.get(), &pixels, &pixels);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
        SDL_RenderFillRect(renderer, &pixels);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const Batch& batch : frame.stillBatches())
            DrawBatch(batch, frame.pixelsPerUnit(), {}, &area);
    }
    const std::span<const Batch> rest = frame.batches().subspan(frame.stillBatches().size());
    for (std::size_t index = 0; index < rest.size(); ++index)
        DrawBatch(rest[index], frame.pixelsPerUnit(), occlusion_.FatesOf(index), &area);
}

void Renderer::ShowPartsWith(ShowParts show) {
    showParts_ = std::move(show);
    ForgetKeptPictures();
}

std::string Renderer::driverName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return info.name != nullptr ? info.name : "";
}

void Renderer::ForgetKeptPictures() {
    still_ = {};
    keptFrame_.reset();
    changes_.Forget();
    steadyFrames_ = 0;
}

void Renderer::ReleaseLevelsReplacedIn(const Painter& frame) {
    // Each level takes four times the room of the next coarser. Keeping the one that the zoom left behind would add
    // it to the most memory ever held, so it goes before anything new is read; zooming back reads it again. Only a
    // level to be read replaces anything: a page whose sprites are drawn at two levels keeps both for as long as it
    // draws either, though a twinkling star leaves out one of them now and then. The driver lets go of a texture
    // only once the commands queued before it was destroyed have run, hence the flush.
    std::vector<const Texture*> textures, reading;
    for (const Batch& batch : frame.batches()) {
        const Texture* const texture = batch.texture;
        if (texture == nullptr || std::ranges::find(textures, texture) != textures.end())
            continue;
        textures.push_back(texture);
        const auto upload = uploads_.find(texture);
        const bool isRead =
            upload != uploads_.end() && upload->second.source && upload->second.version == texture->version;
        if (texture->firstLevel != nullptr && !isRead)
            reading.push_back(texture->firstLevel);
    }
    const std::size_t released = std::erase_if(uploads_, [&](const auto& entry) {
        return entry.second.firstLevel != nullptr &&
               std::ranges::find(reading, entry.second.firstLevel) != reading.end() &&
               std::ranges::find(textures, entry.first) == textures.end();
    });
    if (released > 0)
        SDL_RenderFlush(renderer_.get());
}

void Renderer::Present() {
    if (!showParts_ || swapsWhole_)
        return SDL_RenderPresent(renderer_.get());
    SDL_RenderFlush(renderer_.get());
    if (!shown_.empty())
        showParts_(shown_);
    shown_.clear();
}

bool Renderer::IsStillAsBefore(std::span<const Batch> batches, float pixelsPerUnit, glm::ivec2 size) const {
    const auto sameBatch = [](const Batch& now, const Batch& then) {
        return now.texture == then.texture && now.clip == then.clip && now.vertices.size() == then.vertices.size() &&
               std::equal(now.vertices.begin(), now.vertices.end(), then.vertices.begin(),
                          [](const Vertex& a, const Vertex& b) {
                              return a.position == b.position && a.color == b.color && a.uv == b.uv;
                          });
    };
    return still_.picture && still_.size == size && still_.pixelsPerUnit == pixelsPerUnit &&
           std::ranges::equal(batches, still_.batches, sameBatch) &&
           std::ranges::all_of(still_.textures, [](const auto& texture) {
               return texture.first && texture.first->version == texture.second;
           });
}

bool Renderer::PaintStill(std::span<const Batch> batches, float pixelsPerUnit, glm::ivec2 size) {
    // Painted on the colour that the window is cleared to, the picture holds all that the frame shows there, so it
    // covers the window's own pixels without blending.
    SDL_Renderer* const renderer = renderer_.get();
    if (IsStillAsBefore(batches, pixelsPerUnit, size)) {
        // Its pages stay in use, as though drawn.
        for (const Batch& batch : batches)
            if (const auto upload = uploads_.find(batch.texture); upload != uploads_.end())
                upload->second.lastDrawn = frame_;
        return false;
    }
    if (!still_.picture || still_.size != size) {
        still_.picture.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        still_.size = size;
    }
    if (!still_.picture || SDL_SetRenderTarget(renderer, still_.picture.get()) != 0) {
        still_ = {};
        return true;
    }
    Clear();
    for (const Batch& batch : batches)
        DrawBatch(batch, pixelsPerUnit);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(still_.picture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(still_.picture.get(), SDL_ScaleModeNearest);
    ++counters_.stillsPainted;

    still_.pixelsPerUnit = pixelsPerUnit;
    still_.batches.assign(batches.begin(), batches.end());
    still_.textures.clear();
    for (const Batch& batch : batches)
        if (batch.texture != nullptr)
            still_.textures.emplace_back(*batch.texture, batch.texture->version);
    return true;
}

void Renderer::DrawBatch(const Batch& batch, float pixelsPerUnit, std::span<const Occlusion::Fate> fates,
                         const Rect* within) {
    SDL_Texture* const texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
    if (batch.texture && !texture)
        return;

    SDL_Renderer* const renderer = renderer_.get();
    const Rect clip =
        within ? ClipInPixels(batch, pixelsPerUnit).Intersection(*within) : ClipInPixels(batch, pixelsPerUnit);
    if (clip.isEmpty())
        return;
    const SDL_Rect pixels = ToPixels(clip);
    SDL_RenderSetClipRect(renderer, &pixels);

    // One call for each run of quads that blend alike; the hidden ones, and those outside the area, are left out of
    // the indices.
    using Fate = Occlusion::Fate;
    const auto touches = [&](std::size_t quad) {
        Rect box{batch.vertices[quad * 4].position, batch.vertices[quad * 4].position};
        for (std::size_t corner = 1; corner < 4; ++corner)
            box = box.Union({batch.vertices[quad * 4 + corner].position, batch.vertices[quad * 4 + corner].position});
        return Rect{glm::floor(box.min), glm::ceil(box.max)}.Overlaps(clip);
    };
    const auto draw = [&](Fate fate) {
        if (someIndices_.empty())
            return;
        const SDL_BlendMode mode = fate == Fate::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (texture != nullptr)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), someIndices_.data(),
                           static_cast<int>(someIndices_.size()));
        someIndices_.clear();
    };
    const std::size_t quads = batch.vertices.size() / 4;
    Fate run = Fate::Hidden;
    someIndices_.clear();
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const Fate fate = fates.empty() ? Fate::Blended : fates[quad];
        if (fate == Fate::Hidden || !touches(quad))
            continue;
        if (fate != run)
            draw(std::exchange(run, fate));
        const int first = static_cast<int>(quad * 4);
        someIndices_.insert(someIndices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    draw(run);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SDL_Texture* Renderer::Uploaded(const Texture& texture) {
    Upload& upload = uploads_[&texture];
    if (!upload.source) // New, or another texture had this address before.
        upload = {.source = texture, .firstLevel = texture.firstLevel};
    upload.lastDrawn = frame_;
    if (upload.version == texture.version)
        return upload.texture.get();
    upload.version = texture.version;

    if (!texture.file.empty()) {
        upload.texture.reset(LoadPng(*renderer_, texture.file, upload.opaque));
        ++counters_.picturesRead;
        if (!upload.texture)
            Log::Error("Cannot load the picture {}: {}", texture.file, SDL_GetError());
    } else {
        if (upload.size != texture.size)
            upload.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                   texture.size.x, texture.size.y));
        upload.size = texture.size;
        SDL_UpdateTexture(upload.texture.get(), nullptr, texture.pixels.data(), texture.size.x * 4);
        upload.opaque = {};
        if (texture.pixels.size() >= std::size_t(texture.size.x) * std::size_t(texture.size.y) * 4) {
            upload.opaque = OpaqueBlocks(texture.size);
            upload.opaque.AddRows(texture.pixels.data(), 0, texture.size.y);
        }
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
