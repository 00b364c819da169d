/*
 * Gathers the device description from the environment, the system's own files and uname, with a
 * fallback where the language, number format or model cannot be read. Only the identifier is kept,
 * in the preferences; the rest is found anew at each call.
 */
#include "desktop/system/this_device.h"

#include "desktop/system/data_folder.h"

#include <fmt/format.h>
#include <langinfo.h>
#include <sys/utsname.h>

#include <clocale>
#include <cstdlib>
#include <random>

namespace corvanta {
namespace {

constexpr auto DEVICE_ID_KEY = "DEVICE_ID";
constexpr std::size_t ID_LENGTH = 32;

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> CODES[]{{"en", English}, {"fr", French},     {"de", German},
                                                                  {"it", Italian}, {"pt", Portuguese}, {"ru", Russian},
                                                                  {"es", Spanish}};
    // Compares only what stands before the first separator: "fr_CA.UTF-8" is cut to "fr" and gives
    // French, while "C" matches nothing and gives Other.
    for (const auto& [code, language] : CODES)
        if (locale.substr(0, locale.find_first_of("_.@:")) == code)
            return language;
    return Other;
}

SystemLanguage ReadLanguage() {
    // The first variable that is set and not empty decides alone: with LANGUAGE "nl:fr" the answer
    // is Other, and LANG is not asked.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    return SystemLanguage::Other;
}

std::string ReadDecimalSeparator() {
    // The process keeps the "C" locale, so that no file format depends on where the player lives.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale)
        return ".";
    // Copied into a string before the locale is freed, as the returned pointer may lead into it.
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

std::string ReadModel() {
    try {
        const std::string model = ReadWholeFile("/sys/class/dmi/id/product_name");
        // Keeps the first line; without a line break, find gives npos and the whole text stays.
        return model.substr(0, model.find('\n'));
    } catch (const FileError&) {
        return "PC";
    }
}

} // namespace

DeviceInfo DescribeThisDevice(Preferences& preferences) {
    // A missing identifier reads as a text of another length, so one test covers both the first
    // start and a damaged value.
    if (preferences.GetString(DEVICE_ID_KEY).size() != ID_LENGTH)
        preferences.SetString(DEVICE_ID_KEY, MakeUniqueId());

    utsname system{};
    uname(&system);
    return {.uniqueId = preferences.GetString(DEVICE_ID_KEY),
            .model = ReadModel(),
            .name = system.nodename,
            .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .language = ReadLanguage(),
            .platform = DevicePlatform::Linux,
            .decimalSeparator = ReadDecimalSeparator()};
}

std::string MakeUniqueId() {
    std::random_device entropy;
    std::string id;
    // Each draw adds exactly eight digits, zeros in front included, so four draws make 32.
    // Unpadded, a small number would upset the length that DescribeThisDevice checks.
    while (id.size() < ID_LENGTH)
        id += fmt::format("{:08x}", entropy());
    return id;
}

} // namespace corvanta
