#pragma once

#include <exception>

#include "platform/core/ref.h"

namespace duskar {

/// Logs an error that names `owner`, which may be null.
void ReportException(const Tracked* owner, const std::exception& exception);

/// Runs a hook or a callback. An exception that leaves it is logged, and the game goes on.
template <class Function>
void Guarded(const Tracked* owner, Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        ReportException(owner, exception);
    }
}

}  // namespace duskar
