#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/core/system.h"

namespace duskar {

struct EngineOptions;

/// Reads the settings at launch and writes them back. The game uses platform/storage/settings.h.
class SettingsSystem : public System {
public:
    using Values = std::map<std::string, std::variant<int, float, std::string>>;

    explicit SettingsSystem(const EngineOptions& options);
    ~SettingsSystem() override;

    void EndFrame() override;
    void OnAppPause(bool paused) override;

    void Save();

    /// The settings in the file, for reading them without an engine. Throws `StorageError` when it cannot be read.
    static Values Read(const std::filesystem::path& file);

    Values values;

private:
    std::filesystem::path _file;
    /// What was last handed to the `FileWriter`.
    Values _saved;
    double _nextSaveTime = 0;
};

}  // namespace duskar
