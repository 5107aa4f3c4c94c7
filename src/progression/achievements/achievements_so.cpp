/*
 * Reads the authored achievements, checks each one as it is added, and can log the whole list as
 * JSON. The text keys derive from steamId, so the id ties together the definition, its
 * translations and the exported entry.
 */
#include "progression/achievements/achievements_so.h"

#include <set>

#include "framework/localization/localization_system.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "progression/shops/item_shop_so.h"

namespace duskar {
namespace {

// English comes first and Spanish second, matching the "locales" array that ExportToJson writes;
// the two orders must change together.
std::string JsonTranslations(const std::string& key) {
    const std::string english = LocalizationSystem::GetLocalizedText(key, Language::ENGLISH);
    const std::string spanish = LocalizationSystem::GetLocalizedText(key, Language::SPANISH);
    return fmt::format("[{},{}]", JsonString(english), JsonString(spanish));
}

// Doubled braces are literal ones in the format string. An image named "Boss" gives "Boss.png" and
// "Boss_Unachieved.png".
std::string JsonEntry(const AchievementDefinition& definition) {
    const std::string& icon = definition.image->name;
    return fmt::format(R"({{"id":{},"icon":{},"iconLocked":{},"name":{},"desc":{}}})", JsonString(definition.steamId),
                       JsonString(icon + ".png"), JsonString(icon + "_Unachieved.png"),
                       JsonTranslations(definition.NameKey()), JsonTranslations(definition.DescriptionKey()));
}

}  // namespace

void AchievementDefinition::Describe(Fields<AchievementDefinition>& fields) {
    fields.Required("steamId", &AchievementDefinition::steamId);
    fields.Optional("neededValue", &AchievementDefinition::neededValue);
    fields.Required("image", &AchievementDefinition::image);
    fields.Optional("isSecret", &AchievementDefinition::isSecret);
    fields.Optional("disableOnMobile", &AchievementDefinition::disableOnMobile);
    fields.Optional("reward", &AchievementDefinition::reward);
    fields.Optional("hasReward", &AchievementDefinition::hasReward);
    fields.Optional("rewardAmount", &AchievementDefinition::rewardAmount);
}

void AchievementsSO::Describe(Fields<AchievementsSO>& fields) {
    fields.Required("achievements", &AchievementsSO::ReadAchievements);
}

void AchievementsSO::ReadAchievements(const DataNode& list) {
    std::set<std::string> ids;
    for (const DataNode& item : list.Items()) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // contents.
        const AchievementDefinition& definition = _achievements.emplace_back(Decoded<AchievementDefinition>(item));
        // The insertion reports false when the id is already in the set, which is how a duplicate
        // is noticed.
        if (!ids.insert(definition.steamId).second) item.Fail("another achievement has this id");
        if (definition.neededValue < 1) item.Fail("neededValue must be at least 1");
    }
}

void AchievementsSO::ExportToJson() const {
    // Read before the lookups in other languages and set again after them, so the export ends in
    // the language it began with.
    const Language playersLanguage = LocalizationSystem::GetCurrentLang();
    std::vector<std::string> entries;
    for (const AchievementDefinition& definition : _achievements) entries.push_back(JsonEntry(definition));
    LocalizationSystem::SetLanguage(playersLanguage);

    Log::Info(R"({{"locales":["en","es"],"data":[{}]}})", fmt::join(entries, ","));
}

}  // namespace duskar
