/*
 * Logs a caught exception as an error, led by the owner's debug name unless the owner is null.
 */
#include "platform/core/guarded.h"

#include "platform/core/log.h"

namespace duskar {

void ReportException(const Tracked* owner, const std::exception& exception) {
    if (owner) {
        Log::Error("{}: {}", owner->DebugName(), exception.what());
    } else {
        Log::Error("{}", exception.what());
    }
}

}  // namespace duskar
