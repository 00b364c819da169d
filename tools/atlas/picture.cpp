/*
 * Turns SVG files into described, trimmed bitmaps in two stages. Reading takes sizes and data
 * attributes straight from the text and hashes the file with all it mentions. Rasterising combines
 * that hash with the address into a cache key, runs rsvg-convert only when no PNG has that key,
 * then loads and trims the result.
 */
#include "picture.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace corvanta::atlas {
namespace {

namespace fs = std::filesystem;
using Attributes = std::map<std::string, std::string>;

constexpr float DEFAULT_DENSITY = 2;
// Clear pixels that trimming leaves on each side of the shape, as far as the bitmap reaches.
constexpr int SOFT_EDGE = 4;

std::string ReadText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The attributes of the tag that holds the given place in the text.
Attributes TagAround(const std::string& text, std::size_t place) {
    const std::size_t begin = text.rfind('<', place);
    const std::string tag = text.substr(begin, text.find('>', place) - begin);
    Attributes attributes;
    // Finds only attributes written as name="value". The search resumes at the closing quote, so a
    // value that ends in an equals sign is not taken for another attribute.
    for (std::size_t equals = tag.find("=\""); equals != std::string::npos;) {
        const std::size_t name = tag.find_last_of(" \t\n", equals) + 1;
        const std::size_t end = tag.find('"', equals + 2);
        attributes[tag.substr(name, equals - name)] = tag.substr(equals + 2, end - equals - 2);
        equals = tag.find("=\"", end);
    }
    return attributes;
}

/// The file's text, followed by that of every file beside it whose name it mentions, and so on.
std::string WithReferences(const fs::path& file, std::set<fs::path>& seen) {
    const std::string own = ReadText(file);
    std::string all = own;
    // The set sorts the folder's files, so the text, and with it the hash, does not depend on the
    // order in which the system lists them. Entering a file in seen before descending ends
    // circular mentions and adds each file once.
    for (const fs::path& other : std::set<fs::path>(fs::directory_iterator(file.parent_path()), {}))
        if (other.has_extension() && own.find(other.filename()) != std::string::npos && seen.insert(other).second)
            all += WithReferences(other, seen);
    return all;
}

AtlasIndex::Entry Describe(std::string address, const Attributes& attributes) {
    if (!attributes.contains("width") || !attributes.contains("height"))
        throw std::runtime_error(address + ": the picture has no width and height");

    // std::stof reads the leading number, so "24px" counts as 24, and throws when there is none.
    AtlasIndex::Entry entry{.address = std::move(address),
                            .width = std::stof(attributes.at("width")),
                            .height = std::stof(attributes.at("height"))};
    entry.density = attributes.contains("data-density") ? std::stof(attributes.at("data-density")) : DEFAULT_DENSITY;
    // Keeps the names without their prefix: data-density="3" becomes density with the value 3.
    for (const auto& [name, value] : attributes)
        if (name.starts_with("data-"))
            entry.attributes.push_back({name.substr(5), value});
    return entry;
}

void Run(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // The argument list must end in a null pointer. The others point into the strings, which must
    // stay unmoved until the child has started.
    pointers.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // No shell is involved, so paths with spaces arrive whole. Any status but 0 counts as failure,
    // be it an exit code or a signal.
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("{} failed on {}", arguments.front(), arguments.back()));
}

} // namespace

std::vector<Picture> ReadPictures(const fs::path& file, const std::string& address) {
    const std::string text = ReadText(file);
    const std::size_t rootPlace = text.find("<svg");
    if (rootPlace == std::string::npos)
        throw std::runtime_error(file.string() + " is not an SVG picture");

    std::set<fs::path> seen{file};
    const std::size_t hash = std::hash<std::string>()(WithReferences(file, seen));
    const Attributes root = TagAround(text, rootPlace);
    std::vector<Picture> pictures{{file, "", hash, Describe(address, root)}};

    constexpr std::string_view PART = " data-part=\"";
    for (std::size_t place = text.find(PART); place != std::string::npos; place = text.find(PART, place + 1)) {
        Attributes attributes = TagAround(text, place);
        // A part is drawn on the whole picture's canvas, so the root's size must replace its own.
        // Since insert keeps what is already there, the two have to be erased first, while the
        // part's other attributes win over the root's: density 3 on a part beats 2 on the root.
        attributes.erase("width");
        attributes.erase("height");
        attributes.insert(root.begin(), root.end());
        const std::string& part = attributes.at("data-part");
        pictures.push_back({file, part, hash, Describe(fmt::format("{}#{}", address, part), attributes)});
    }
    return pictures;
}

void Rasterise(Picture& picture, const fs::path& cache) {
    AtlasIndex::Entry& entry = picture.entry;
    // The parts of a file share its source hash; the address tells them apart.
    const std::size_t key = picture.sourceHash ^ std::hash<std::string>()(entry.address);
    const fs::path png = cache / fmt::format("{:016x}.png", key);
    if (!fs::exists(png)) {
        // Both build folders share the cache, so a picture appears in it only when it is whole.
        const std::string draft = fmt::format("{}.{}", png.string(), getpid());
        const std::string stylesheet = draft + ".css";
        // For the part "roof" this hides the elements marked as another part and keeps the
        // unmarked ones. The temporary stream closes at the end of the statement, so the converter
        // finds the file complete.
        std::ofstream(stylesheet) << (picture.part.empty()
                                          ? ""
                                          : fmt::format(R"([data-part]:not([data-part="{}"]){{display:none}})",
                                                        picture.part));
        Run({"rsvg-convert", "--zoom", std::to_string(entry.density), "--stylesheet", stylesheet, "--output", draft,
             picture.file});
        fs::remove(stylesheet);
        fs::rename(draft, png);
    }

    picture.bitmap = Bitmap::Load(png);
    // The cache holds the untrimmed picture, so a new margin applies without drawing it again.
    const glm::ivec2 trimmed = picture.bitmap.Trim(SOFT_EDGE);
    entry.trimX = trimmed.x;
    entry.trimY = trimmed.y;
    entry.storedWidth = picture.bitmap.size().x;
    entry.storedHeight = picture.bitmap.size().y;
}

} // namespace corvanta::atlas
