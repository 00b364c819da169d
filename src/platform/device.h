// What the game knows of the machine it runs on.
#pragma once

#include "base/service.h"

#include <array>
#include <string>
#include <string_view>

namespace corvanta {

enum class SystemLanguage { Other, English, French, German, Italian, Portuguese, Russian, Spanish };

enum class DevicePlatform { Linux, Android, IPhone, MacOS, TvOS };

inline std::string_view ToString(DevicePlatform platform) {
    constexpr std::array<std::string_view, 5> NAMES{"Linux", "Android", "iPhone", "macOS", "tvOS"};
    return NAMES.at(static_cast<std::size_t>(platform));
}

struct DeviceInfo {
    std::string uniqueId; ///< The same at every start, and at least five characters long.
    std::string model;
    std::string name;
    std::string operatingSystem;
    SystemLanguage language = SystemLanguage::English;
    DevicePlatform platform = DevicePlatform::Linux;
    std::string decimalSeparator = ".";
};

class Device : public Service<Device> {
public:
    explicit Device(DeviceInfo info) : info_(std::move(info)) {}

    const DeviceInfo& info() const { return info_; }
    DeviceInfo& info() { return info_; }

private:
    DeviceInfo info_;
};

} // namespace corvanta
