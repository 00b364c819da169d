// The tests' pictures are drawn in software (see OffscreenRenderer). Should a test program start the graphics driver
// all the same, it draws in the calling thread and without a shader cache, and so the driver starts no threads of its
// own: the driver cannot be put away without unloading it, so its threads would live as long as the program, and the
// leak checker that stops every thread at the exit now and then dies on one of them. The benchmarks leave the driver as
// the game does, since they measure what a player runs.

#include <cstdlib>

namespace {

// Before main, so before anything starts the driver.
[[maybe_unused]] const bool driverThreadsOff = [] {
    setenv("LP_NUM_THREADS", "0", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return true;
}();

} // namespace
