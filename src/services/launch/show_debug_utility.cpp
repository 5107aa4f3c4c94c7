/*
 * Runs one routine at scene start that works through a chain of conditions: a console object that
 * exists and is inactive, a connection, the remote settings having been read, and the value "1"
 * under one key. The first condition that fails ends the routine, and nothing here starts it
 * again.
 */
#include "services/launch/show_debug_utility.h"

#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "services/online/internet_checker.h"
#include "services/online/request_ad_info.h"

namespace duskar {
namespace {

/// Time for the first probe to come back.
constexpr float DELAY_SECONDS = 1;

}  // namespace

void ShowDebugUtility::Describe(Fields<ShowDebugUtility>& fields) {
    fields.Required("debugUtility", &ShowDebugUtility::_debugUtility);
}

Routine ShowDebugUtility::ICheck() {
    if (!HasConsole() || _debugUtility->IsActive()) co_return;
    co_await Seconds(DELAY_SECONDS);
    // The flag is read once, so a first probe that takes longer than DELAY_SECONDS counts as no
    // connection.
    if (!InternetChecker::IsConnected()) co_return Log::Info("No internet connection");
    co_await RequestAdInfo::UntilInitialized();
    co_await NextFrame();

    const auto show = RequestAdInfo::instance->RequestValue("ShowDebugConsole-Android");
    if (!show) co_return Log::Info("No info about showing debug console");
    // The object may have been destroyed during the waits above, so the reference is tested again
    // before it is used.
    if (*show != "1" || !HasConsole()) co_return;
    Log::Info("Showing debug console");
    _debugUtility->KeepAcrossScenes();
    _debugUtility->SetActive(true);
}

bool ShowDebugUtility::HasConsole() const {
    if (!_debugUtility) Log::Info("DEBUG CONSOLE DESTROYED");
    return static_cast<bool>(_debugUtility);
}

}  // namespace duskar
