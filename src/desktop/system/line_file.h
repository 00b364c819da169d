// A text file that grows by lines and stays bounded: when it is full it becomes "name.1", replacing the one before,
// and starts afresh. Each line is handed to the system at once, so a crash loses none. A line that cannot be written
// is dropped in silence, since the log itself is such a file, and so is every line while the name holds no plain
// file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace corvanta {

class LineFile {
public:
    LineFile(std::string path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

    void Append(std::string_view line);

    /// Deletes the file and the one before it.
    void Clear();

private:
    void Open();
    std::string previousPath() const { return path_ + ".1"; }

    std::string path_;
    std::size_t maxBytes_;
    std::size_t size_ = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

} // namespace corvanta
