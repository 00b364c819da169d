/*
 * Rethrows the exception being handled to learn its type; with none being handled, the rethrow
 * ends the process.
 */
#include "base/guarded.h"

#include "base/log.h"

namespace corvanta {

void LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Write(LogKind::Exception, "Unknown exception");
    }
}

} // namespace corvanta
