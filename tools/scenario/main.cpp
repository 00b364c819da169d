// corvanta-scenario FILE: plays a scenario and prints its reports. See docs/scenarios.md.
#include "base/json.h"
#include "scenario/scenario.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int FAILED = 1;
constexpr int UNREADABLE = 2;

int Stop(int status, std::string reason) {
    // Keeps the reason on one line. Comparing as unsigned spares the bytes of UTF-8 letters, which
    // could otherwise count as negative.
    std::ranges::replace_if(
        reason, [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "%s\n", reason.c_str());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    using namespace corvanta;
    if (argc != 2)
        return Stop(UNREADABLE, "Usage: corvanta-scenario FILE");

    std::optional<Scenario> scenario;
    try {
        scenario.emplace(JsonReader::ParseFile(argv[1]));
        scenario->Play([](const std::string& report) { std::puts(report.c_str()); });
    } catch (const std::exception& error) {
        // An empty scenario means that reading or building it threw; otherwise playing did.
        return Stop(scenario ? FAILED : UNREADABLE, error.what());
    }
    // Output is buffered, so a failed write may show only at the flush.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : Stop(FAILED, "The reports could not be written");
}
