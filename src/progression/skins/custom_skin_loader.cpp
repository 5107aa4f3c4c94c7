/*
 * Holds the painted skins in memory, filled from the skin files in Start and extended by Add. The
 * list has to stay sorted by itemName, because Add finds the place by binary search and the
 * settings store the worn skin as an index into it.
 */
#include "progression/skins/custom_skin_loader.h"

#include <algorithm>

#include "entities/player/player_entity_profile.h"
#include "framework/long_lived.h"
#include "platform/assets/fields.h"
#include "platform/storage/settings.h"
#include "progression/skins/skin_exporter.h"

namespace duskar {

void CustomSkinLoader::Describe(Fields<CustomSkinLoader>& fields) {
    fields.Required("defaultBodySprite", &CustomSkinLoader::_defaultBodySprite);
    fields.Required("defaultFootSprite", &CustomSkinLoader::_defaultFootSprite);
}

void CustomSkinLoader::OnCreate() { KeepFirstInstance(Instance, this); }

void CustomSkinLoader::Start() {
    _customSkins = SkinExporter::ImportAllInternalSkinsData(_defaultBodySprite, _defaultFootSprite);
}

void CustomSkinLoader::Add(const std::shared_ptr<EntitySkinData>& entitySkinData) {
    if (std::ranges::find(_customSkins, entitySkinData) != _customSkins.end()) return;
    const auto sameName = std::ranges::find(_customSkins, entitySkinData->itemName, &EntitySkinData::itemName);
    // Replacing in place moves no other skin, so the stored index needs no change.
    if (sameName != _customSkins.end()) {
        *sameName = entitySkinData;
        return;
    }

    const auto place = std::ranges::upper_bound(_customSkins, entitySkinData->itemName, {}, &EntitySkinData::itemName);
    const int index = static_cast<int>(place - _customSkins.begin());
    const std::string wornKey = PlayerEntityProfile::CUSTOM_SKIN_INDEX;
    const int worn = Settings::GetInt(wornKey);
    // Tested against the size before the insertion, so an index past the list is left alone. With
    // skin 2 worn, a new skin at place 1 makes the stored index 3, while one at place 3 leaves it
    // at 2.
    if (Settings::Has(wornKey) && worn >= index && worn < static_cast<int>(_customSkins.size())) {
        Settings::SetInt(wornKey, worn + 1);
    }
    _customSkins.insert(place, entitySkinData);
}

}  // namespace duskar
