#include "desktop/system/line_file.h"

#include <algorithm>

namespace corvanta {

void LineFile::Append(std::string_view line) {
    line = line.substr(0, maxBytes_ - 1);
    if (!file_)
        Open();
    if (file_ && size_ + line.size() + 1 > maxBytes_) {
        if (std::rename(path_.c_str(), previousPath().c_str()) != 0)
            std::remove(path_.c_str());
        Open();
    }
    if (!file_)
        return;

    size_ += std::fwrite(line.data(), 1, line.size(), file_.get()) + 1;
    std::fputc('\n', file_.get());
    std::fflush(file_.get());
}

void LineFile::Clear() {
    file_.reset();
    std::remove(path_.c_str());
    std::remove(previousPath().c_str());
}

void LineFile::Open() {
    file_.reset(std::fopen(path_.c_str(), "ae"));
    size_ = file_ ? std::max(0L, std::ftell(file_.get())) : 0;
}

} // namespace corvanta
