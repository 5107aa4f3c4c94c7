#pragma once

#include <string>

/// Small values that last from one launch to the next, kept in settings.json in the data folder. Changes are written
/// within a second, and when the application is paused or ends. A key that holds another type reads as absent.
namespace duskar::Settings {

bool Has(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);

void Delete(const std::string& key);
void DeleteAll();

/// Writes any changes now. A failure is logged, and leaves the old file whole.
void Save();

}  // namespace duskar::Settings
