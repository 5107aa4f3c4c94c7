/*
 * Spreads numbered jobs over threads that draw the next index from a shared atomic counter, so
 * that long and short jobs balance out.
 */
#include "bake/common/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace duskar::bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    // One slot per index lets threads record failures without a lock, and the remaining jobs still
    // run.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, hence the floor of one.
    std::vector<std::thread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace duskar::bake
