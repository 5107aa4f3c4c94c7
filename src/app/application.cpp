/*
 * Builds the game's engine from the caller's options, and words the message for a copy started on
 * a data folder that is in use. A title or scene list set by the caller is overwritten, while its
 * class registration is kept beside the game's own. The message falls back step by step: from the
 * saved language to the system's, and from the translated text to a fixed sentence.
 */
#include "app/application.h"

#include <fmt/format.h>

#include "ai/components.h"
#include "dungeon/components.h"
#include "entities/components.h"
#include "framework/components.h"
#include "framework/localization/csv_loader.h"
#include "framework/localization/language.h"
#include "framework/ui_toolkit/components.h"
#include "platform/assets/asset_store.h"
#include "platform/core/enum.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/settings_system.h"
#include "progression/components.h"
#include "screens/components.h"
#include "services/components.h"

namespace duskar {

std::unique_ptr<Engine> LaunchGame(EngineOptions options) {
    options.title = "Duskar";
    options.scenes = {"Level_Menu", "SC_Lobby", "SC_DungeonTesting", "SC_SkinEditor", "SC_IntroGame"};
    // The caller's function is moved into the lambda before the lambda takes its place in
    // `options`, so it still runs, after the game's own classes are registered.
    options.registerClasses = [registerOthers = std::move(options.registerClasses)](Registry& registry) {
        RegisterFramework(registry);
        RegisterUiToolkit(registry);
        RegisterEntities(registry);
        RegisterAi(registry);
        RegisterDungeon(registry);
        RegisterScreens(registry);
        RegisterProgression(registry);
        RegisterServices(registry);
        if (registerOthers) registerOthers(registry);
    };

    auto engine = std::make_unique<Engine>(std::move(options));
    // Index 0 is the first entry of the scene list above, `Level_Menu`.
    Scenes::Load(0);
    return engine;
}

std::string DataFolderInUseText(const EngineOptions& options) {
    Language language = Device::Language(options.locale) == "es" ? Language::SPANISH : Language::ENGLISH;
    try {
        // Read only: the folder belongs to the copy that runs.
        const SettingsSystem::Values settings = SettingsSystem::Read(options.dataDir / "settings.json");
        const auto saved = settings.find("PlayerLang");
        if (saved != settings.end() && std::holds_alternative<int>(saved->second)) {
            const auto savedLanguage = static_cast<Language>(std::get<int>(saved->second));
            // A saved number that stands for no language has an empty name and leaves the system's
            // choice in place.
            if (!EnumName(savedLanguage).empty()) language = savedLanguage;
        }
    } catch (const StorageError&) {
    }

    const std::string folder = options.dataDir.string();
    try {
        const CsvLoader table(AssetStore().ReadText("Localization/Langs.csv"));
        const auto texts = table.GetDictionaryValues(EnumName(language), static_cast<int>(language) + 1);
        if (const auto text = texts.find("_ALREADY_RUNNING"); text != texts.end()) {
            return fmt::format("{} ({})", text->second, folder);
        }
    } catch (const std::exception&) {
    }
    // Reached when the table cannot be read or lacks the text; this sentence is English whatever
    // the language.
    return fmt::format("Duskar is already running on this data folder ({}).", folder);
}

}  // namespace duskar
