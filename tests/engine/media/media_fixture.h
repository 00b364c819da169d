// What the sound and video tests share: a scratch copy of the recordings in fixtures/, which a test may damage.
#pragma once

#include "base/build_info.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace corvanta {

class MediaFixture : public testing::Test, public Owner {
protected:
    MediaFixture() {
        std::filesystem::remove_all(folder);
        std::filesystem::copy(BuildInfo::sourceFolder() / "tests/engine/media/fixtures", folder);
    }
    ~MediaFixture() override { std::filesystem::remove_all(folder); }

    void CopyCutShort(const std::string& from, const std::string& to, std::uintmax_t bytesLost) const {
        std::filesystem::copy(folder / from, folder / to);
        std::filesystem::resize_file(folder / to, std::filesystem::file_size(folder / to) - bytesLost);
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("corvanta-media-{}", getpid());
    LogRecorder log;
};

} // namespace corvanta
