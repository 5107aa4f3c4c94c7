#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <stop_token>
#include <thread>

#include "platform/core/system.h"
#include "platform/storage/files.h"

namespace duskar {

/// Writes files on a thread of its own, each atomically as `WriteFileAtomically` does, so that no frame waits for the
/// disk. Files are written in the order asked for; a write asked for a file whose earlier write has not begun takes
/// its place. A failure is logged once, until a write of that file succeeds again, and the write is tried again every
/// few seconds until it succeeds or another write of the file takes its place. Everything asked for is written when
/// the game is paused, before a save file is read, and before the engine stops.
class FileWriter : public System {
public:
    FileWriter();
    ~FileWriter() override;

    void Write(std::filesystem::path file, Bytes content);
    /// Returns once every write asked for so far has been made or has failed.
    void Flush();
    /// Whether the last write of the file failed.
    bool IsFailing(const std::filesystem::path& file) const;
    /// Whether any write has failed since the engine started.
    bool HasFailed() const;

    void EndFrame() override;
    void OnAppPause(bool paused) override;

private:
    struct Job {
        std::filesystem::path file;
        Bytes content;
    };

    void Work(std::stop_token stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _queue;
    bool _writing = false;
    std::set<std::filesystem::path> _failing;
    /// What failed, to be tried again.
    std::deque<Job> _failed;
    bool _hasFailed = false;
    double _nextRetryTime = 0;
    /// Last, so that it stops before what it uses goes.
    std::jthread _worker;
};

}  // namespace duskar
