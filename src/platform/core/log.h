#pragma once

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace duskar {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// The application's log. Any thread may write to it.
namespace Log {

void Write(LogLevel level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// The latest few hundred entries, oldest first.
std::vector<LogEntry> Recent();

/// Hands every entry to `listener` in place of the terminal. An empty listener restores the terminal.
void Redirect(std::function<void(const LogEntry&)> listener);

}  // namespace Log
}  // namespace duskar
