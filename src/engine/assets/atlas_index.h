// The index of an atlas, as tools/atlas writes it and Atlas reads it. Measures are from the top left.
#pragma once

#include "base/json.h"

#include <string>
#include <vector>

namespace corvanta {

struct AtlasIndex {
    struct Page {
        int width = 0, height = 0;
        std::vector<std::string> levels; ///< File names, the finest first.

        void Fields(JsonFields& fields) {
            fields("width", width)("height", height)("levels", levels);
            fields.Require(!levels.empty(), "levels", "a page needs a picture");
        }
    };

    struct Attribute {
        std::string name, value;

        void Fields(JsonFields& fields) { fields("name", name)("value", value); }
    };

    /// A picture's parts follow it directly.
    struct Entry {
        std::string address;
        float width = 0, height = 0; ///< Of the source, in its pixels.
        float density = 1;
        int trimX = 0, trimY = 0; ///< This and the rest in texels.
        int page = 0;
        int x = 0, y = 0, storedWidth = 0, storedHeight = 0;
        std::vector<Attribute> attributes;

        void Fields(JsonFields& fields) {
            fields("address", address)("width", width)("height", height)("density", density);
            fields("trimX", trimX)("trimY", trimY)("page", page)("x", x)("y", y);
            fields("storedWidth", storedWidth)("storedHeight", storedHeight)("attributes", attributes);
        }
    };

    std::vector<Page> pages;
    std::vector<Entry> sprites;

    void Fields(JsonFields& fields) { fields("pages", pages)("sprites", sprites); }
};

} // namespace corvanta
