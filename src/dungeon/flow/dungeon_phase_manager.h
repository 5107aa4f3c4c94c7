#pragma once

#include <string_view>
#include <vector>

#include "dungeon/flow/dungeon_phase.h"
#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class AudioSource;
class Camera;
class ChestSO;
class DungeonPhaseSO;
class EntityProfileSO;
class LevelGenerator;
class LevelGraph;
class ObjectParamsSO;

/// The scene's keeper of the current phase. It plays the phase's music, hands out its enemies, bosses, props and chest,
/// and readies a level graph for the generator before each level.
class DungeonPhaseManager : public Component {
public:
    static inline Ref<DungeonPhaseManager> Instance;

    static void Describe(Fields<DungeonPhaseManager>& fields);

    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

    DungeonPhase GetDungeonPhase() const { return _dungeonPhase; }
    /// Does nothing for the phase that is current.
    void SetDungeonPhase(DungeonPhase phase);
    /// Restarts the phase's music and applies its colour.
    void ChangePhase();
    void SetBackgroundColor();

    /// Takes a few frames; `LevelGraphSelected` tells when the generator has its graph.
    void SelectLevelGraph();
    bool LevelGraphSelected() const { return _levelGraphSelected; }

    /// The enemy kinds whose name contains the filter; all of them when none does, or the filter is empty.
    std::vector<EntityProfileSO*> GetProfilesFiltered(std::string_view filterName) const;
    std::vector<EntityProfileSO*> GetProfilesFiltered(DungeonPhase phase, std::string_view filterName) const;
    /// One of those by index, or else the phase's first kind.
    EntityProfileSO* GetProfileFiltered(std::string_view filterName, int index) const;

    static bool IsLobby();
    static DungeonPhaseSO* GetDungeon();
    /// Null when the scene has no record of that phase.
    static DungeonPhaseSO* GetDungeon(DungeonPhase phase);

    /// Random draws from a phase's records.
    static EntityProfileSO* GetEntityProfileSO(DungeonPhase phase);
    static EntityProfileSO* GetBossEntityProfileSO(DungeonPhase phase);
    static ObjectParamsSO* GetObjectSkinSO(DungeonPhase phase);
    static ChestSO* GetChestSO(DungeonPhase phase);

    /// Plays the clip from its beginning, even if it is the one playing.
    static void ChangeMusic(const AudioClip* clip, bool loop);
    static void StopMusic();
    static Ref<AudioSource> GetAudioSource();

    Event<DungeonPhase> OnPhaseChanged;

private:
    Routine ISelectLevelGraph();

    std::vector<DungeonPhaseSO*> _dungeonPhases;
    Ref<AudioSource> _musicAudioSource;
    Ref<Camera> _mainCamera;
    /// One that draws into a texture, where a scene has one.
    Ref<Camera> _renderTexCamera;
    Ref<LevelGenerator> _dungeonGenerator;
    DungeonPhase _dungeonPhase = DungeonPhase::Counter;

    LevelGraph* _curLevelGraph = nullptr;
    bool _levelGraphSelected = false;
};

}  // namespace duskar
