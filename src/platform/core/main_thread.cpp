/*
 * Hands actions posted from other threads to the main thread, which runs them as a frame ends.
 */
#include "platform/core/main_thread.h"

#include "platform/core/guarded.h"

namespace duskar {

void MainThreadContext::Post(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(action));
}

void MainThread::EndFrame() {
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(_context->_mutex);
        // Taking the list out lets the actions run without the lock, so one may post again. That
        // action waits for the next frame.
        posted.swap(_context->_posted);
    }
    for (const auto& action : posted) Guarded(this, action);
}

}  // namespace duskar
