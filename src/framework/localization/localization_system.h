#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/localization/language.h"
#include "platform/ui/text/text_format.h"

/// Every text that the player reads, by key, in the language in use. The table is loaded by the first question.
namespace duskar::LocalizationSystem {

/// Never fails: an unknown key comes back as it is, and an empty key or translation gives a text that says so.
std::string GetLocalizedText(std::string_view key);
/// Switches to that language first, without saving the choice.
std::string GetLocalizedText(std::string_view key, Language language);

/// `GetLocalizedText` with a list of arguments made at run time.
std::string GetLocalizedTextWith(std::string_view key, std::span<const FormatArgument> args);

/// Fills the text's placeholders, such as "{0}" and "{1:00}".
template <class First, class... Rest>
std::string GetLocalizedText(std::string_view key, const First& first, const Rest&... rest) {
    return GetLocalizedTextWith(key, std::array{FormatArgument(first), FormatArgument(rest)...});
}

Language GetCurrentLang();
/// The player's choice: saves it and translates every `LocalizedText` again.
void SetNewLanguage(Language language);

/// Loads the saved language, or else the device's.
void SetLanguage();
/// Loads that language without saving the choice.
void SetLanguage(Language language);

/// Keeps only a key's letters, digits and underscores.
std::string FixKeyTypos(std::string_view key);

}  // namespace duskar::LocalizationSystem
