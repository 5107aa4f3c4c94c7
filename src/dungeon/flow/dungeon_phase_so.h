#pragma once

#include <vector>

#include "dungeon/flow/dungeon_phase.h"
#include "platform/assets/assets.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace duskar {

class AudioClip;
class ChestSO;
class DungeonRooms;
class EntityProfileSO;
class ObjectParamsSO;
class TileSet;

/// All that makes one phase what it is: its rooms and their dress, who lives in them, and its music.
class DungeonPhaseSO : public Record {
public:
    /// A group of prop kinds, and how often it is drawn.
    struct ObjectWeights {
        static void Describe(Fields<ObjectWeights>& fields);

        std::vector<ObjectParamsSO*> objectSkinsList;
        float chances = 0.5f;
    };

    static void Describe(Fields<DungeonPhaseSO>& fields);

    DungeonPhase GetDungeonPhase() const { return _dungeonPhase; }
    /// Both are null for the lobby, which is not generated.
    DungeonRooms* GetDungeonRooms() const { return _dungeonRooms; }
    TileSet* GetTileSet() const { return _tileSet; }

    const std::vector<EntityProfileSO*>& EnemiesProfiles() const { return _enemiesProfiles; }
    void SetEnemiesProfiles(std::vector<EntityProfileSO*> profiles) { _enemiesProfiles = std::move(profiles); }
    const std::vector<EntityProfileSO*>& BossesProfiles() const { return _bossesProfiles; }
    const std::vector<ObjectWeights>& ObjWeights() const { return _objectWeights; }
    ChestSO* ChestPhase() const { return _chestPhase; }

    const AudioClip* MusicClip() const { return _musicClip; }
    const AudioClip* IntroMusic() const { return _introMusicClip; }
    const AudioClip* BossMusic() const { return _bossMusicClip; }
    /// Seconds from the start of the boss's introduction.
    float TimeToStartBossMusic() const { return _timeToStartBossMusic; }

    Color ShadowColor() const { return _shadowColor; }
    Color BackgroundColor() const { return _backgroundColor; }
    /// Null where nothing drifts overhead.
    const SpritePtr& CloudsSprite() const { return _cloudsSprite; }
    void SetCloudsSprite(SpritePtr sprite) { _cloudsSprite = std::move(sprite); }

private:
    DungeonPhase _dungeonPhase = DungeonPhase::Phase_1;
    DungeonRooms* _dungeonRooms = nullptr;
    TileSet* _tileSet = nullptr;
    std::vector<EntityProfileSO*> _enemiesProfiles;
    std::vector<EntityProfileSO*> _bossesProfiles;
    std::vector<ObjectWeights> _objectWeights;
    ChestSO* _chestPhase = nullptr;
    const AudioClip* _musicClip = nullptr;
    const AudioClip* _introMusicClip = nullptr;
    const AudioClip* _bossMusicClip = nullptr;
    float _timeToStartBossMusic = 0;
    Color _shadowColor = Color::Clear();
    Color _backgroundColor = Color::Black();
    SpritePtr _cloudsSprite;
};

}  // namespace duskar
