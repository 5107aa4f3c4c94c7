#include "platform/storage/file_writer.h"

#include <algorithm>

#include "platform/core/log.h"

namespace duskar {

FileWriter::FileWriter() : _worker([this](std::stop_token stop) { Work(stop); }) {}

FileWriter::~FileWriter() {
    // The worker writes what is left before it ends.
    _worker.request_stop();
    _worker.join();
}

void FileWriter::Write(std::filesystem::path file, Bytes content) {
    {
        const std::lock_guard lock(_mutex);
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

void FileWriter::OnAppPause(bool paused) {
    // The system may end a paused game without a word.
    if (paused) Flush();
}

void FileWriter::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, stop, [this] { return !_queue.empty(); });
        if (_queue.empty()) return;  // stopped, with everything written
        const Job job = std::move(_queue.front());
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
        _changed.notify_all();
    }
}

}  // namespace duskar
