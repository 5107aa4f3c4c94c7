#include "platform/storage/settings_system.h"

#include <cfloat>

#include <nlohmann/json.hpp>

#include "platform/core/guarded.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/files.h"

namespace duskar {
namespace {

using Json = nlohmann::json;

/// A dragged slider changes its setting in every frame, and the disk is spared a write for each.
constexpr double SAVE_PERIOD_SECONDS = 1;

SettingsSystem::Values Parse(const Bytes& text, const std::filesystem::path& file) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) throw DamagedDataError("it is not a JSON object");

    SettingsSystem::Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && std::abs(value.get<double>()) <= FLT_MAX) {
            values[key] = value.get<float>();
        } else {
            // The rest of the file is still good.
            Log::Warning("{}: the value of \"{}\" makes no sense, so it is left out", file.string(), key);
        }
    }
    return values;
}

std::string Format(const SettingsSystem::Values& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

SettingsSystem::SettingsSystem(const EngineOptions& options) : _file(options.dataDir / "settings.json") {
    if (std::error_code error; !std::filesystem::exists(_file, error)) return;
    try {
        values = _saved = Read(_file);
    } catch (const StorageError& error) {
        SetAside(_file, error.what());
    }
}

SettingsSystem::~SettingsSystem() {
    Guarded(this, [this] {
        // Whether a save failed is known once it has been tried.
        System::Get<FileWriter>().Flush();
        Save();
    });
}

void SettingsSystem::EndFrame() {
    if (Time::RealNow() < _nextSaveTime) return;
    _nextSaveTime = Time::RealNow() + SAVE_PERIOD_SECONDS;
    Save();
}

void SettingsSystem::OnAppPause(bool paused) {
    if (!paused) return;
    Save();
    System::Get<FileWriter>().Flush();
}

SettingsSystem::Values SettingsSystem::Read(const std::filesystem::path& file) {
    return Parse(ReadFileBytes(file), file);
}

void SettingsSystem::Save() {
    // A save that failed is tried again and again; the writer reports it once.
    FileWriter& writer = System::Get<FileWriter>();
    if (values == _saved && !writer.IsFailing(_file)) return;
    const std::string text = Format(values);
    writer.Write(_file, Bytes(text.begin(), text.end()));
    _saved = values;
}

}  // namespace duskar
