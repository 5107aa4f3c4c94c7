#pragma once

#include <cstddef>
#include <functional>

namespace duskar::bake {

/// Calls `job(0)` to `job(count - 1)` on all cores. If any throw, the exception of the lowest index is rethrown.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace duskar::bake
