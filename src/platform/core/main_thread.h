#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/system.h"

namespace duskar {

/// The way from any other thread to the main one. What is posted runs at the end of a frame, in order, or never if the
/// engine has gone. It must not hold a `Ref`, which only the main thread may copy.
class MainThreadContext {
public:
    void Post(std::function<void()> action);

private:
    friend class MainThread;

    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

class MainThread : public System {
public:
    static std::shared_ptr<MainThreadContext> Context() { return Get<MainThread>()._context; }

    void EndFrame() override;

private:
    std::shared_ptr<MainThreadContext> _context = std::make_shared<MainThreadContext>();
};

}  // namespace duskar
