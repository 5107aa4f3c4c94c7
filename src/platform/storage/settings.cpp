/*
 * Reads and changes the one map of settings that `SettingsSystem` keeps in memory; no change is
 * marked here, since the system compares the map with what it last handed to the writer.
 */
#include "platform/storage/settings.h"

#include <cmath>
#include <stdexcept>

#include "platform/storage/settings_system.h"

namespace duskar::Settings {
namespace {

SettingsSystem::Values& Values() { return System::Get<SettingsSystem>().values; }

template <class T>
T Get(const std::string& key, const T& fallback) {
    // Types are not converted: after `SetInt(key, 3)`, `GetFloat(key, 0.5f)` gives 0.5.
    const auto found = Values().find(key);
    return found != Values().end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

}  // namespace

bool Has(const std::string& key) { return Values().contains(key); }

int GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

void SetInt(const std::string& key, int value) { Values()[key] = value; }
void SetString(const std::string& key, std::string value) { Values()[key] = std::move(value); }

void SetFloat(const std::string& key, float value) {
    // JSON cannot hold it, so it would cost the player every other setting at the next launch.
    if (!std::isfinite(value)) throw std::invalid_argument("The setting " + key + " must be finite");
    // A refused value never gets here, so the old one stays in place.
    Values()[key] = value;
}

void Delete(const std::string& key) { Values().erase(key); }
void DeleteAll() { Values().clear(); }
// Hands nothing over while the map equals what was last saved, unless that write is failing.
void Save() { System::Get<SettingsSystem>().Save(); }

}  // namespace duskar::Settings
