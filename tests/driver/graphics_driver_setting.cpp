// Every test program draws with the graphics driver in the calling thread and without a shader cache, and so the
// driver starts no threads of its own. The driver cannot be put away without unloading it, which leaks what it took at
// its start, so the renderers of the tests live as long as the program; its threads would too, and the leak checker
// that stops every thread at the exit now and then dies on one of them. The benchmarks leave the driver as the game
// does, since they measure what a player runs.

#include <cstdlib>

namespace {

// Before main, so before anything starts the driver.
[[maybe_unused]] const bool driverThreadsOff = [] {
    setenv("LP_NUM_THREADS", "0", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return true;
}();

} // namespace
