/*
 * Keeps the registered reset callbacks and runs them in the order of registration.
 */
#include "platform/core/app_static.h"

#include <vector>

namespace duskar {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, so statics in any file can register during startup.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void RegisterAppStatic(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAppStatics() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace duskar
