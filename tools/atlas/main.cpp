// corvanta-atlas ART_FOLDER NAME OUTPUT_FOLDER CACHE_FOLDER
//
// Rasterises every picture under ART_FOLDER/NAME and packs them into pages, each stored at five sizes, with the index
// NAME.json. docs/art.md tells what a picture can say about itself.
//
// ART_FOLDER/NAME/pages.txt may set folders apart: each of its lines names folders whose pictures get pages of their
// own. A screen then uploads only the pages it draws; the folders it does not name share the first pages.

#include "picture.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>

namespace corvanta::atlas {
namespace {

namespace fs = std::filesystem;

constexpr int LEVELS = 5;
constexpr int LARGEST_PAGE = 8192;

// Pictures take whole blocks, each one texel of the coarsest level, so that no level mixes two of them.
constexpr int BLOCK = 1 << (LEVELS - 1);
constexpr int PADDING = BLOCK / 2;

std::vector<Picture> ReadAll(const fs::path& art, const std::string& name) {
    std::vector<Picture> pictures;
    for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(art / name), {}))
        if (file.extension() == ".svg" && !file.filename().string().starts_with('_'))
            std::ranges::move(ReadPictures(file, file.lexically_relative(art).replace_extension()),
                              std::back_inserter(pictures));
    return pictures;
}

void RasteriseAll(std::vector<Picture>& pictures, const fs::path& cache) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < pictures.size(); i = next++)
                Rasterise(pictures[i], cache);
        });
    }
    for (auto& worker : workers)
        worker.get();
}

/// Which line of pages.txt names a picture's folder, from 1; 0 for the folders that it does not name.
std::vector<int> PageGroups(const fs::path& art, const std::string& name, const std::vector<Picture>& pictures) {
    std::map<std::string, int> groupOf;
    std::ifstream list(art / name / "pages.txt");
    int group = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        ++group;
        std::istringstream folders(line);
        for (std::string folder; folders >> folder;)
            groupOf[name + "/" + folder] = group;
    }

    std::vector<int> groups;
    for (const Picture& picture : pictures) {
        const std::string& address = picture.entry.address;
        const auto found = groupOf.find(address.substr(0, address.find_first_of("/#", name.size() + 1)));
        groups.push_back(found == groupOf.end() ? 0 : found->second);
    }
    return groups;
}

/// The first picture with the same pixels. Many parts do not change from one look of a building to the next.
std::size_t Original(const std::vector<Picture>& pictures, std::size_t index) {
    return std::ranges::find(pictures, pictures[index].bitmap, &Picture::bitmap) - pictures.begin();
}

/// Places as many of the boxes as fit on a page about as wide as high, and takes those out of the list.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& boxes) {
    int area = 0, widest = 0;
    for (const stbrp_rect& box : boxes) {
        area += box.w * box.h;
        widest = std::max(widest, box.w);
    }
    const int width = std::min(std::max(int(std::sqrt(area) * 1.05), widest), LARGEST_PAGE / BLOCK);

    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, LARGEST_PAGE / BLOCK, nodes.data(), width);
    stbrp_pack_rects(&context, boxes.data(), int(boxes.size()));

    const auto placed = std::ranges::partition(boxes, [](const stbrp_rect& box) { return !box.was_packed; });
    std::vector<stbrp_rect> page(placed.begin(), placed.end());
    boxes.erase(placed.begin(), placed.end());
    if (page.empty())
        throw std::runtime_error("a picture is larger than a page");
    return page;
}

Bitmap DrawPage(const std::vector<stbrp_rect>& boxes, std::vector<Picture>& pictures, int number) {
    glm::ivec2 blocks{0};
    for (const stbrp_rect& box : boxes)
        blocks = glm::max(blocks, {box.x + box.w, box.y + box.h});

    Bitmap page(blocks * BLOCK);
    for (const stbrp_rect& box : boxes) {
        Picture& picture = pictures[box.id];
        page.PasteExtruded(picture.bitmap, glm::ivec2(box.x, box.y) * BLOCK, glm::ivec2(box.w, box.h) * BLOCK, PADDING);
        picture.entry.page = number;
        picture.entry.x = box.x * BLOCK + PADDING;
        picture.entry.y = box.y * BLOCK + PADDING;
    }
    return page;
}

AtlasIndex::Page SaveLevels(Bitmap bitmap, const fs::path& output, const std::string& stem) {
    AtlasIndex::Page page{bitmap.size().x, bitmap.size().y};
    std::vector<std::future<void>> writers;
    for (int level = 0; level < LEVELS; ++level) {
        const fs::path file = output / page.levels.emplace_back(fmt::format("{}_{}.png", stem, level));
        Bitmap half = bitmap.Halved();
        writers.push_back(
            std::async(std::launch::async, [file, own = std::exchange(bitmap, std::move(half))]() mutable {
                own.BleedColors();
                own.Save(file);
            }));
    }
    for (auto& writer : writers)
        writer.get();
    return page;
}

void BuildAtlas(const fs::path& art, const std::string& name, const fs::path& output, const fs::path& cache) {
    fs::create_directories(output);
    fs::create_directories(cache);
    std::vector<Picture> pictures = ReadAll(art, name);
    RasteriseAll(pictures, cache);

    const std::vector<int> groups = PageGroups(art, name, pictures);
    std::map<int, std::vector<stbrp_rect>> boxesOf;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const glm::ivec2 blocks = (pictures[i].bitmap.size() + 2 * PADDING + BLOCK - 1) / BLOCK;
        if (Original(pictures, i) == i)
            boxesOf[groups[i]].push_back({.id = int(i), .w = blocks.x, .h = blocks.y});
    }

    AtlasIndex index;
    int number = 0;
    for (auto& [group, boxes] : boxesOf)
        for (; !boxes.empty(); ++number)
            index.pages.push_back(
                SaveLevels(DrawPage(FillPage(boxes), pictures, number), output, fmt::format("{}_{}", name, number)));

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const AtlasIndex::Entry& original = pictures[Original(pictures, i)].entry;
        AtlasIndex::Entry& entry = index.sprites.emplace_back(pictures[i].entry);
        std::tie(entry.page, entry.x, entry.y) = std::tie(original.page, original.x, original.y);
    }
    if (!(std::ofstream(output / (name + ".json")) << ToJson(index) << std::flush))
        throw std::runtime_error("cannot write the index of " + name);
}

} // namespace
} // namespace corvanta::atlas

int main(int count, char** arguments) {
    try {
        if (count != 5)
            throw std::runtime_error("usage: corvanta-atlas ART_FOLDER NAME OUTPUT_FOLDER CACHE_FOLDER");
        IMG_Init(IMG_INIT_PNG);
        corvanta::atlas::BuildAtlas(arguments[1], arguments[2], arguments[3], arguments[4]);
        IMG_Quit();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvanta-atlas: {}\n", error.what());
        return 1;
    }
}
