/*
 * Keeps the current phase and answers for it: the phase's record supplies music, background
 * colour, enemies, bosses, props and chest, and the static getters reach it through `Instance`. A
 * change of phase stores the new value, restarts the music, applies the colour and then raises
 * `OnPhaseChanged`. Before a level, `SelectLevelGraph` starts a routine that picks a graph, writes
 * the phase's room sets into it and hands it to the generator. The sets are cleared from the last
 * graph picked when the component is disabled.
 */
#include "dungeon/flow/dungeon_phase_manager.h"

#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/dungeon_rooms.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/rooms/room_names.h"
#include "entities/profile/entity_profile_so.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/utils_class.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/level_graph.h"
#include "platform/render/camera/camera.h"

namespace duskar {
namespace {

// Applied again at each `ChangeMusic`, so a volume set on the source in between does not outlive
// the clip.
constexpr float MUSIC_VOLUME = 0.6f;

/// Null for a room that is built from the graph's default sets.
RoomTemplateSet* OwnSetOf(const DungeonRooms& rooms, std::string_view displayName) {
    // The display name alone ties a graph's room to its special set. The comparison is exact, so a
    // graph must spell these names as `RoomNames` does.
    if (displayName == RoomNames::CHEST) return rooms.ChestTemplate();
    if (displayName == RoomNames::END) return rooms.EndTemplate();
    if (displayName == RoomNames::SPAWN) return rooms.SpawnTemplate();
    if (displayName == RoomNames::BOSS) return rooms.BossTemplate();
    return nullptr;
}

// The test matters for `OnDisable`, which can run when there is no sound service to ask.
void StopWindAfterBoss() {
    if (AudioManager::Instance) AudioManager::StopSound(ActionType::WindAfterBoss);
}

}  // namespace

void DungeonPhaseManager::Describe(Fields<DungeonPhaseManager>& fields) {
    fields.Required("dungeonPhases", &DungeonPhaseManager::_dungeonPhases);
    fields.Required("musicAudioSource", &DungeonPhaseManager::_musicAudioSource);
    fields.Optional("mainCamera", &DungeonPhaseManager::_mainCamera);
    fields.Optional("renderTexCamera", &DungeonPhaseManager::_renderTexCamera);
    fields.Optional("dungeonGenerator", &DungeonPhaseManager::_dungeonGenerator);
    fields.Required("dungeonPhase", &DungeonPhaseManager::_dungeonPhase);
}

// The static getters read the phase through `Instance`, and so does `ChangePhase`, so this must be
// set before `Start` runs.
void DungeonPhaseManager::OnCreate() { Instance = this; }

// Not at creation: the music source cannot play before it is enabled.
void DungeonPhaseManager::Start() { ChangePhase(); }

void DungeonPhaseManager::OnDisable() {
    // The wind plays on the sound service, and would follow the player into the menu.
    StopWindAfterBoss();

    // The graph comes from the phase's records and is not owned here, so the sets that
    // `ISelectLevelGraph` wrote into it are taken out again.
    if (!_curLevelGraph) return;
    _curLevelGraph->defaultSets.clear();
    _curLevelGraph->corridorSets.clear();
    for (LevelGraph::Room& room : _curLevelGraph->rooms) room.templateSets.clear();
}

void DungeonPhaseManager::SetDungeonPhase(DungeonPhase phase) {
    if (phase == _dungeonPhase) return;
    // Stored before `ChangePhase`, which looks up the record by this field. The event goes last,
    // so listeners find the new phase and its music in place.
    _dungeonPhase = phase;
    ChangePhase();
    OnPhaseChanged.Raise(phase);
}

void DungeonPhaseManager::ChangePhase() {
    // The current phase must have a record: the result of `GetDungeon` is used without a null
    // test.
    ChangeMusic(GetDungeon()->MusicClip(), true);
    SetBackgroundColor();
}

void DungeonPhaseManager::SetBackgroundColor() {
    // Without a main camera the texture camera keeps its colour too.
    if (!_mainCamera) return;
    const Color color = GetDungeon()->BackgroundColor();
    if (_renderTexCamera) _renderTexCamera->SetBackgroundColor(color);
    _mainCamera->SetBackgroundColor(color);
}

void DungeonPhaseManager::SelectLevelGraph() {
    // Lowered before the routine starts, or a caller that waits on the flag would see the `true`
    // left by the previous level.
    _levelGraphSelected = false;
    StartRoutine(ISelectLevelGraph());
}

Routine DungeonPhaseManager::ISelectLevelGraph() {
    const DungeonPhaseSO* phase = GetDungeon();
    const DungeonRooms* rooms = phase->GetDungeonRooms();
    // The lobby's record has no rooms, so asking for a graph there ends here.
    if (!rooms) throw DataError(phase->AssetPath() + ": the phase has no rooms");

    // `GameManager` is asked when the routine runs, so it must already stand at the coming level.
    LevelGraph* graph =
        GameManager::Instance->IsInBossLevel() ? rooms->RandomBossLevelGraph() : rooms->RandomLevelGraph();
    _curLevelGraph = graph;
    // Assigned, not appended, so a graph that is picked twice does not gather sets from both
    // times.
    graph->defaultSets = {rooms->RoomTemplate()};
    graph->corridorSets = {rooms->CorridorTemplate()};
    for (LevelGraph::Room& room : graph->rooms) {
        if (RoomTemplateSet* set = OwnSetOf(*rooms, room.DisplayName())) room.templateSets = {set};
        // One room a frame, whether or not it has a set of its own: a graph of 12 rooms is spread
        // over 12 frames.
        co_await NextFrame();
    }

    if (_dungeonGenerator) {
        _dungeonGenerator->SetLevelGraph(graph);
        _dungeonGenerator->SetTileSet(phase->GetTileSet());
    }
    // Raised last, when the generator has both graph and tiles. It is raised without a generator
    // as well, so that nobody waits for ever.
    _levelGraphSelected = true;
}

std::vector<EntityProfileSO*> DungeonPhaseManager::GetProfilesFiltered(std::string_view filterName) const {
    return filterName.empty() ? GetDungeon()->EnemiesProfiles() : GetProfilesFiltered(_dungeonPhase, filterName);
}

std::vector<EntityProfileSO*> DungeonPhaseManager::GetProfilesFiltered(DungeonPhase phase,
                                                                       std::string_view filterName) const {
    const std::vector<EntityProfileSO*>& all = GetDungeon(phase)->EnemiesProfiles();
    std::vector<EntityProfileSO*> matches;
    std::ranges::copy_if(all, std::back_inserter(matches), [filterName](const EntityProfileSO* profile) {
        // The filter may sit anywhere in the name, and case counts: "bat" finds "cave_bat" but not
        // "Bat".
        return profile->name.find(filterName) != std::string::npos;
    });
    // With no match the whole list goes back, so the result is empty just when the phase has no
    // enemies.
    if (!matches.empty()) return matches;

    Log::Info("No se encontró perfiles que empiecen con: {}", filterName);
    return all;
}

EntityProfileSO* DungeonPhaseManager::GetProfileFiltered(std::string_view filterName, int index) const {
    if (!filterName.empty()) {
        const std::vector<EntityProfileSO*> matches = GetProfilesFiltered(_dungeonPhase, filterName);
        // An index past the matches does not wrap: with two matches, index 2 gives the phase's
        // first enemy, which need not match the filter. If nothing matched, the index counts
        // through all the enemies.
        if (index >= 0 && index < std::ssize(matches)) return matches[index];
    }
    return GetDungeon()->EnemiesProfiles().at(0);
}

bool DungeonPhaseManager::IsLobby() { return Instance && Instance->_dungeonPhase == DungeonPhase::Counter; }

DungeonPhaseSO* DungeonPhaseManager::GetDungeon() { return GetDungeon(Instance->_dungeonPhase); }

DungeonPhaseSO* DungeonPhaseManager::GetDungeon(DungeonPhase phase) {
    const std::vector<DungeonPhaseSO*>& records = Instance->_dungeonPhases;
    // If two records name the same phase, the first in the list is used.
    const auto found = std::ranges::find(records, phase, &DungeonPhaseSO::GetDungeonPhase);
    return found == records.end() ? nullptr : *found;
}

EntityProfileSO* DungeonPhaseManager::GetEntityProfileSO(DungeonPhase phase) {
    return UtilsClass::PickRandom(GetDungeon(phase)->EnemiesProfiles());
}

EntityProfileSO* DungeonPhaseManager::GetBossEntityProfileSO(DungeonPhase phase) {
    return UtilsClass::PickRandom(GetDungeon(phase)->BossesProfiles());
}

ObjectParamsSO* DungeonPhaseManager::GetObjectSkinSO(DungeonPhase phase) {
    const DungeonPhaseSO* record = GetDungeon(phase);
    // A weighted draw, in which a negative chance counts as zero. With chances 1, 0 and 3 the
    // total is 4; a draw of 2.5 is not below 1, so 1.5 is left, the zero group is skipped, and 1.5
    // is below 3, which picks the third.
    float total = 0;
    for (const DungeonPhaseSO::ObjectWeights& group : record->ObjWeights()) total += std::max(group.chances, 0.0f);

    float draw = Random::Range(0.0f, total);
    const DungeonPhaseSO::ObjectWeights* picked = nullptr;
    for (const DungeonPhaseSO::ObjectWeights& group : record->ObjWeights()) {
        if (group.chances <= 0) continue;
        // Set before the comparison, so a draw that equals the total, or is off by rounding, still
        // ends on the last group that has a chance.
        picked = &group;
        if (draw < group.chances) break;
        draw -= group.chances;
    }
    if (!picked) throw DataError(record->AssetPath() + ": no group of props has a chance");
    return UtilsClass::PickRandom(picked->objectSkinsList);
}

ChestSO* DungeonPhaseManager::GetChestSO(DungeonPhase phase) { return GetDungeon(phase)->ChestPhase(); }

void DungeonPhaseManager::ChangeMusic(const AudioClip* clip, bool loop) {
    StopWindAfterBoss();
    AudioSource& source = *GetAudioSource();
    source.Stop();
    source.SetVolume(MUSIC_VOLUME);
    source.SetClip(clip);
    source.SetLoop(loop);
    source.Play();
}

void DungeonPhaseManager::StopMusic() { GetAudioSource()->Stop(); }

Ref<AudioSource> DungeonPhaseManager::GetAudioSource() { return Instance->_musicAudioSource; }

}  // namespace duskar
