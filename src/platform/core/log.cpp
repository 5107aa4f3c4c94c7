/*
 * Stores the latest log entries and passes each new one to the redirection, or to the terminal if
 * there is none. One mutex covers both steps, so entries are shown in the order in which they are
 * stored.
 */
#include "platform/core/log.h"

#include <deque>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace duskar::Log {
namespace {

constexpr size_t RECENT_ENTRIES = 500;

std::mutex mutex;
std::deque<LogEntry> recent;
std::function<void(const LogEntry&)> redirection;

void Print(const LogEntry& entry) {
    static spdlog::logger terminal = [] {
        // This sink does no locking of its own and relies on Write holding the mutex around Print.
        spdlog::logger logger("duskar", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%T %^%l%$: %v");
        return logger;
    }();
    // Indexed by LogLevel, so the order must stay the same as in that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    terminal.log(LEVELS[static_cast<int>(entry.level)], entry.text);
}

}  // namespace

void Write(LogLevel level, std::string text) {
    const std::lock_guard lock(mutex);
    if (recent.size() == RECENT_ENTRIES) recent.pop_front();
    const LogEntry& entry = recent.emplace_back(LogEntry{level, std::move(text)});
    // The listener runs with the mutex held, so it must not write to the log or call Recent or
    // Redirect.
    redirection ? redirection(entry) : Print(entry);
}

std::vector<LogEntry> Recent() {
    const std::lock_guard lock(mutex);
    return {recent.begin(), recent.end()};
}

void Redirect(std::function<void(const LogEntry&)> listener) {
    const std::lock_guard lock(mutex);
    redirection = std::move(listener);
}

}  // namespace duskar::Log
