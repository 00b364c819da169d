// One picture of an atlas, from its SVG source to its pixels: a whole file, or one `data-part` of it.
#pragma once

#include "bitmap.h"
#include "engine/assets/atlas_index.h"

namespace corvanta::atlas {

struct Picture {
    std::filesystem::path file;
    std::string part;
    std::size_t sourceHash = 0; ///< Of the file and all that it refers to.
    AtlasIndex::Entry entry;
    Bitmap bitmap;
};

/// The picture in a file, followed by its parts, without pixels yet.
std::vector<Picture> ReadPictures(const std::filesystem::path& file, const std::string& address);

/// Fills in the trimmed pixels. Those of a source that has not changed are found in the cache.
void Rasterise(Picture& picture, const std::filesystem::path& cache);

} // namespace corvanta::atlas
