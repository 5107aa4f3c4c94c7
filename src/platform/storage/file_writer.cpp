#include "platform/storage/file_writer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace duskar {
namespace {

/// A disk that was full may have room again a moment later.
constexpr double RETRY_PERIOD_SECONDS = 5;

}  // namespace

FileWriter::FileWriter() : _worker([this](std::stop_token stop) { Work(stop); }) {}

FileWriter::~FileWriter() {
    // The worker writes what is left before it ends.
    _worker.request_stop();
    _worker.join();
}

void FileWriter::Write(std::filesystem::path file, Bytes content) {
    {
        const std::lock_guard lock(_mutex);
        std::erase_if(_failed, [&file](const Job& job) { return job.file == file; });
        const auto queued = std::ranges::find(_queue, file, &Job::file);
        if (queued != _queue.end()) {
            queued->content = std::move(content);
        } else {
            _queue.push_back({std::move(file), std::move(content)});
        }
    }
    _changed.notify_all();
}

void FileWriter::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && !_writing; });
}

bool FileWriter::IsFailing(const std::filesystem::path& file) const {
    const std::lock_guard lock(_mutex);
    return _failing.contains(file);
}

bool FileWriter::HasFailed() const {
    const std::lock_guard lock(_mutex);
    return _hasFailed;
}

void FileWriter::EndFrame() {
    if (Time::RealNow() < _nextRetryTime) return;
    _nextRetryTime = Time::RealNow() + RETRY_PERIOD_SECONDS;
    std::deque<Job> failed;
    {
        const std::lock_guard lock(_mutex);
        failed.swap(_failed);
    }
    for (Job& job : failed) Write(std::move(job.file), std::move(job.content));
}

void FileWriter::OnAppPause(bool paused) {
    // The system may end a paused game without a word.
    if (paused) Flush();
}

void FileWriter::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, stop, [this] { return !_queue.empty(); });
        if (_queue.empty() && !_failed.empty()) {
            // A last try before the engine stops.
            _queue.swap(_failed);
        }
        if (_queue.empty()) return;  // stopped, with everything written
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _writing = true;
        lock.unlock();

        std::string failure;
        try {
            WriteFileAtomically(job.file, job.content);
        } catch (const StorageError& error) {
            failure = error.what();
        }

        lock.lock();
        _writing = false;
        const bool firstFailure =
            failure.empty() ? (_failing.erase(job.file), false) : _failing.insert(job.file).second;
        if (firstFailure) Log::Error("Not saved: {}", failure);
        if (!failure.empty()) {
            _hasFailed = true;
            // Unless a newer write of the file was asked for meanwhile.
            if (std::ranges::find(_queue, job.file, &Job::file) == _queue.end() && !stop.stop_requested()) {
                _failed.push_back(std::move(job));
            }
        }
        _changed.notify_all();
    }
}

}  // namespace duskar
