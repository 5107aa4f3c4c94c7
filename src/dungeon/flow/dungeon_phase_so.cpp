/*
 * Binds the names used in the data to the members of a phase's record, which `DungeonPhaseManager`
 * then looks up by `dungeonPhase` and reads through the getters.
 */
#include "dungeon/flow/dungeon_phase_so.h"

#include "dungeon/flow/dungeon_rooms.h"
#include "dungeon/loot/chest_so.h"
#include "dungeon/props/object_params.h"
#include "entities/profile/entity_profile_so.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/layout_generator/tile_set.h"

namespace duskar {

void DungeonPhaseSO::ObjectWeights::Describe(Fields<ObjectWeights>& fields) {
    fields.Required("objectSkinsList", &ObjectWeights::objectSkinsList);
    // A weight, not a share of one: `GetObjectSkinSO` draws against the sum, so groups of 0.5 and
    // 1.5 come up one time in four and three times in four.
    fields.Optional("chances", &ObjectWeights::chances);
}

void DungeonPhaseSO::Describe(Fields<DungeonPhaseSO>& fields) {
    fields.Required("dungeonPhase", &DungeonPhaseSO::_dungeonPhase);
    // `ISelectLevelGraph` throws for a phase that has none.
    fields.Optional("dungeonRooms", &DungeonPhaseSO::_dungeonRooms);
    fields.Optional("tileSet", &DungeonPhaseSO::_tileSet);
    fields.Optional("enemiesProfiles", &DungeonPhaseSO::_enemiesProfiles);
    fields.Optional("bossesProfiles", &DungeonPhaseSO::_bossesProfiles);
    fields.Optional("objectWeights", &DungeonPhaseSO::_objectWeights);
    fields.Optional("chestPhase", &DungeonPhaseSO::_chestPhase);
    // Required even for the lobby, because `ChangePhase` plays it for whichever phase is current.
    fields.Required("musicClip", &DungeonPhaseSO::_musicClip);
    fields.Optional("introMusicClip", &DungeonPhaseSO::_introMusicClip);
    fields.Optional("bossMusicClip", &DungeonPhaseSO::_bossMusicClip);
    fields.Optional("timeToStartBossMusic", &DungeonPhaseSO::_timeToStartBossMusic);
    fields.Optional("shadowColor", &DungeonPhaseSO::_shadowColor);
    fields.Required("backgroundColor", &DungeonPhaseSO::_backgroundColor);
    fields.Optional("cloudsSprite", &DungeonPhaseSO::_cloudsSprite);
}

}  // namespace duskar
