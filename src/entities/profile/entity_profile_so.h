#pragma once

#include <string>
#include <vector>

#include "ai/behaviours.h"
#include "framework/utils/visualizer_so.h"
#include "platform/core/color.h"

namespace duskar {

class AnimatorController;
class AudioClip;
class EntitySkinSO;
class ExplosionDeathSO;
class LootTableSO;
class ReferenceSO;
class Template;
class WeaponList;

template <class T>
class Fields;

enum class EntityType { Pet, Enemy, Boss, NPC, Player };

/// The family under which the statistics count a kill.
enum class EntityGroupType {
    None,
    Bandit,
    Troll,
    Knight,
    Wizard,
    Vampire,
    Monkey,
    Monkey_TNT,
    Orangutan,
    Spider,
    Lizard,
    Golem,
    Skeleton,
    Demon,
    Golem_Lava,
    Boss_Dragon,
    Boss_Goblin,
    Boss_Knight,
    Boss_Wizard,
    Boss_Monko,
    Boss_Monka,
    Boss_Nigromante,
    Boss_Golem,
    Boss_Abbadon,
};

enum class SpeedType { Slow, Normal, Fast, Faster, NoSpeed, FasterMid, FasterHigh, FasterUltimate };

/// A `Shy` enemy loses a target that leaves its view while it attacks.
enum class CustomAttackBehaviour { Normal, Shy };

/// What a fighter or a prop starts with.
class EntityStats : public Record {
public:
    static void Describe(Fields<EntityStats>& fields);

    int maxHealth = 1;
    int maxShield = 0;
    int maxMana = 0;
    /// Added to the damage of every swing.
    int maxMeleeBoost = 0;
};

/// A kind of living thing: an enemy, a boss, a pet, someone in the lobby or a playable character.
class EntityProfileSO : public VisualizerSO {
public:
    static void Describe(Fields<EntityProfileSO>& fields);

    SpritePtr VisualizeSprite() const override;
    /// Units a second.
    float Speed() const;

    std::string name;
    EntityGroupType entityGroupType = EntityGroupType::None;
    /// Off, an enemy that is given this kind in its template keeps it instead of drawing one from the phase.
    bool setEntityAtStart = true;

    // Look and sound
    const EntitySkinSO* entitySkinSO = nullptr;
    const AnimatorController* animatorController = nullptr;
    /// How far the rare colouring turns the colour wheel, as a fraction of a full turn.
    float legendaryHue = 0.19f;
    const AudioClip* deathClip = nullptr;
    std::vector<const AudioClip*> damageClip;

    // Body
    const EntityStats* entityStats = nullptr;
    SpeedType speedType = SpeedType::Slow;
    float bodyMass = 1;
    /// Of the hit box.
    Vec2 sizeCollider{0.5f, 0.8f};
    Vec2 offsetCollider{0};
    /// Of the collider that it walks with.
    LayerMask entityExcludeLayers;
    bool disableEntityCollider = false;
    bool affectedByKnockback = true;
    bool affectedByDebuff = true;

    // Fighting
    const WeaponList* weaponList = nullptr;
    Vec3 weaponPosition{0, 0.5f, 0};
    /// The weapon changes sides with the facing.
    bool mirrorGunPosition = false;
    float attackCooldown = 0;
    CustomAttackBehaviour customAttackBehaviour = CustomAttackBehaviour::Normal;
    Behaviours behaviours = Behaviours::None;
    /// 0..1.
    float chancesBehaviour = 0;
    float behaviourCooldown = 2;
    const ReferenceSO* referenceSO = nullptr;
    /// Replaces the masks with which the AI finds and sees its targets.
    bool overrideDetectors = false;
    LayerMask raycastLayerMask;
    LayerMask filterLayerMask;

    const LootTableSO* lootTableSO = nullptr;
    const LootTableSO* lootTableHardModeSO = nullptr;
};

/// A kind of boss, with what its introduction and its death need.
class BossProfileSO : public EntityProfileSO {
public:
    static void Describe(Fields<BossProfileSO>& fields);

    SpritePtr VisualizeSprite() const override { return bossSplashArt; }

    /// Its children take the place of the common figure's.
    const Template* rig = nullptr;
    const ExplosionDeathSO* explosionDeathSO = nullptr;
    std::string bossSubname;
    std::string bossSubnameKey;
    Color bossColorCard;
    SpritePtr bossSplashArt;
    Vec2 pivotSplashArt{0.5f};
    Vec3 scaleSplashArt{1.427548f, 1.566347f, 1};
};

}  // namespace duskar
