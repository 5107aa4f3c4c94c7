#pragma once

#include <filesystem>
#include <string>

/// Facts about the device that the game runs on.
namespace duskar::Device {

bool IsPhone();

/// The folder for the player's files.
const std::filesystem::path& DataDir();

/// The system's language as a lower-case code such as "es"; "en" when it names none.
std::string Language();
/// The same for a locale such as "es_ES", or for the system's when that is empty, without an engine.
std::string Language(const std::string& configuredLocale);
/// The system's region as an upper-case code such as "ES"; empty when it names none.
std::string Region();

/// Its name and version, such as "Linux 6.1.0".
std::string OperatingSystem();

/// A random GUID as 32 lower-case hexadecimal digits. It owes nothing to the gameplay seed.
std::string NewGuid();

}  // namespace duskar::Device
