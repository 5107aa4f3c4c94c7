/*
 * Looks texts up in one dictionary that holds the current language only. The first question goes
 * through `GetCurrentLang`, which picks the language and loads the table; later ones reuse it
 * until a `SetLanguage` call replaces it. Language, dictionary and the flag that they are loaded
 * are shared by all the functions here.
 */
#include "framework/localization/localization_system.h"

#include <cctype>

#include <locale.h>
#include <wctype.h>

#include "framework/localization/csv_loader.h"
#include "framework/localization/localized_text.h"
#include "platform/core/app_static.h"
#include "platform/core/enum.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "platform/ui/text/utf8.h"

namespace duskar::LocalizationSystem {
namespace {

constexpr const char* LANGUAGE_SETTING = "PlayerLang";

AppStatic<Language> currentLanguage{Language::SPANISH};
AppStatic<CsvLoader::Texts> localizedDictionary;
AppStatic<bool> languageIsSet{false};

void SaveLanguage(Language language) { Settings::SetInt(LANGUAGE_SETTING, static_cast<int>(language)); }

Language LoadSavedLang() {
    // The default of -1 is no member's value, so a missing setting has no name and falls through
    // to the device's language, as does a saved number that names none.
    const auto saved = static_cast<Language>(Settings::GetInt(LANGUAGE_SETTING, -1));
    if (!EnumName(saved).empty()) return saved;

    const Language language = Device::Language() == "es" ? Language::SPANISH : Language::ENGLISH;
    SaveLanguage(language);
    return language;
}

void UpdateDictionary() {
    CsvLoader csvLoader;
    csvLoader.LoadCSV();
    const std::string_view name = EnumName(*currentLanguage);
    Log::Info("{}", name);
    // The 1 steps over the key column: SPANISH is 0 and reads column 1, ENGLISH is 1 and reads
    // column 2.
    localizedDictionary = csvLoader.GetDictionaryValues(name, static_cast<int>(*currentLanguage) + 1);
}

// Builds the result aside, so text that was just put in is not searched again. `from` must not be
// empty, or the search would never move on.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string replaced;
    size_t copied = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, copied)) {
        replaced.append(text, copied, at - copied).append(to);
        copied = at + from.size();
    }
    if (copied == 0) return;
    text = replaced.append(text, copied);
}

/// A letter of any alphabet, a digit or '_'. Past ASCII the C library's Unicode tables decide, through a locale of
/// its own, so that the user's locale has no say in which keys exist.
bool IsKeyCharacter(char32_t code) {
    if (code < 0x80) return std::isalnum(static_cast<int>(code)) || code == '_';
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (!unicode) return false;
    return iswalnum_l(static_cast<wint_t>(code), unicode) != 0;
}

}  // namespace

std::string GetLocalizedText(std::string_view key) {
    // This comes first because it loads the dictionary that the lookup below needs.
    const Language language = GetCurrentLang();
    if (key.empty()) return "NO KEY ENTERED";

    std::string cleanKey = FixKeyTypos(key);
    const auto entry = localizedDictionary->find(cleanKey);
    // An unknown key is returned in its cleaned form: "NEW GAME!" comes back as "NEWGAME".
    if (entry == localizedDictionary->end()) return cleanKey;

    std::string text = entry->second;
    // In the table "¬" stands for a comma, and a backslash with an n for a line break.
    ReplaceAll(text, "¬", ",");
    ReplaceAll(text, "\\n", "\n");
    const bool isBlank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    return isBlank ? fmt::format("NO HAY TRADUCCION PARA {} :(", EnumName(language)) : text;
}

std::string GetLocalizedText(std::string_view key, Language language) {
    // The switch outlasts this call, so later questions are answered in that language too.
    if (language != GetCurrentLang()) SetLanguage(language);
    return GetLocalizedText(key);
}

std::string GetLocalizedTextWith(std::string_view key, std::span<const FormatArgument> args) {
    try {
        return FormatTextWith(GetLocalizedText(key), args);
    } catch (const FormatError&) {
        return "ERROR EN FORMATO DE TEXTO LOCALIZADO";
    }
}

Language GetCurrentLang() {
    if (!languageIsSet) SetLanguage();
    return currentLanguage;
}

void SetNewLanguage(Language language) {
    if (language == GetCurrentLang()) return;
    // Saving must come before `SetLanguage`, which reads the choice back from the settings.
    SaveLanguage(language);
    SetLanguage();
    for (const Ref<LocalizedText>& text : LocalizedText::txts) text->Translate();
}

void SetLanguage() { SetLanguage(LoadSavedLang()); }

void SetLanguage(Language language) {
    currentLanguage = language;
    UpdateDictionary();
    // Set last, so if the first load throws, the next question tries again.
    languageIsSet = true;
}

std::string FixKeyTypos(std::string_view key) {
    std::u32string codes = Utf8::Decode(key);
    // Works on whole code points, so a letter that takes several bytes is kept or dropped as one.
    std::erase_if(codes, [](char32_t code) { return !IsKeyCharacter(code); });
    return Utf8::Encode(codes);
}

}  // namespace duskar::LocalizationSystem
