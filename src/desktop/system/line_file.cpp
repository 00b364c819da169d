#include "desktop/system/line_file.h"

#include "desktop/system/plain_file.h"

#include <fcntl.h>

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

// Opened as every file of the data folder is: a named pipe in its place would otherwise hold the game until something
// read it.
void LineFile::Open() {
    try {
        PlainFile file(path_, O_WRONLY | O_CREAT | O_APPEND);
        size_ = static_cast<std::size_t>(file.size());
        file_.reset(fdopen(file.descriptor(), "a"));
        if (file_)
            file.Release();
    } catch (const FileError&) {
        file_.reset();
    }
}

} // namespace corvanta
