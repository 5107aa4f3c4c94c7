/*
 * Ties the members of the entity records to the names used in their asset data, and works out a
 * preview sprite and a movement speed from them. Each record type lists its members in `Describe`,
 * and the boss record lists those of the plain record before its own. A name given here is part of
 * the data format, so changing one means changing the assets that use it.
 */
#include "entities/profile/entity_profile_so.h"

#include "dungeon/loot/loot_table_so.h"
#include "entities/health/boss_destroy_on_dead.h"
#include "entities/profile/entity_skin.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/weapon_list.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"

namespace duskar {

void EntityStats::Describe(Fields<EntityStats>& fields) {
    fields.Optional("maxHealth", &EntityStats::maxHealth);
    fields.Optional("maxShield", &EntityStats::maxShield);
    fields.Optional("maxMana", &EntityStats::maxMana);
    fields.Optional("maxMeleeBoost", &EntityStats::maxMeleeBoost);
}

void EntityProfileSO::Describe(Fields<EntityProfileSO>& fields) {
    fields.Optional("name", &EntityProfileSO::name);
    fields.Optional("entityGroupType", &EntityProfileSO::entityGroupType);
    // Off, an enemy or a boss whose template names this record keeps it at `Start` instead of
    // asking the phase.
    fields.Optional("setEntityAtStart", &EntityProfileSO::setEntityAtStart);

    fields.Optional("entitySkinSO", &EntityProfileSO::entitySkinSO);
    fields.Optional("animatorController", &EntityProfileSO::animatorController);
    // Used only when an enemy or a boss wins the rare colouring.
    fields.Optional("legendaryHue", &EntityProfileSO::legendaryHue);
    fields.Optional("deathClip", &EntityProfileSO::deathClip);
    fields.Optional("damageClip", &EntityProfileSO::damageClip);

    // The one field that a plain record can't do without.
    fields.Required("entityStats", &EntityProfileSO::entityStats);
    // A step rather than a number; `Speed` turns it into one, and only enemies and bosses are
    // given it.
    fields.Optional("speedType", &EntityProfileSO::speedType);
    fields.Optional("bodyMass", &EntityProfileSO::bodyMass);
    // Size and offset belong to the hit box, while the excluded layers and the switch below them
    // act on the collider that the entity walks with.
    fields.Optional("sizeCollider", &EntityProfileSO::sizeCollider);
    fields.Optional("offsetCollider", &EntityProfileSO::offsetCollider);
    fields.Optional("entityExcludeLayers", &EntityProfileSO::entityExcludeLayers);
    fields.Optional("disableEntityCollider", &EntityProfileSO::disableEntityCollider);
    fields.Optional("affectedByKnockback", &EntityProfileSO::affectedByKnockback);
    fields.Optional("affectedByDebuff", &EntityProfileSO::affectedByDebuff);

    fields.Optional("weaponList", &EntityProfileSO::weaponList);
    fields.Optional("weaponPosition", &EntityProfileSO::weaponPosition);
    fields.Optional("mirrorGunPosition", &EntityProfileSO::mirrorGunPosition);
    // Goes to any AI, whereas `behaviourCooldown` reaches only an `EnemyAI`, and only on an enemy
    // or a boss.
    fields.Optional("attackCooldown", &EntityProfileSO::attackCooldown);
    fields.Optional("customAttackBehaviour", &EntityProfileSO::customAttackBehaviour);
    // A set of flags, each of which adds one component to the entity.
    fields.Optional("behaviours", &EntityProfileSO::behaviours);
    fields.Optional("chancesBehaviour", &EntityProfileSO::chancesBehaviour);
    fields.Optional("behaviourCooldown", &EntityProfileSO::behaviourCooldown);
    fields.Optional("referenceSO", &EntityProfileSO::referenceSO);
    // Unless this is set, the two masks below have no effect and the AI keeps its own detector.
    fields.Optional("overrideDetectors", &EntityProfileSO::overrideDetectors);
    fields.Optional("raycastLayerMask", &EntityProfileSO::raycastLayerMask);
    fields.Optional("filterLayerMask", &EntityProfileSO::filterLayerMask);

    fields.Optional("lootTableSO", &EntityProfileSO::lootTableSO);
    // Taken instead of `lootTableSO` in hard mode, so a record that should drop loot in both modes
    // has to name both.
    fields.Optional("lootTableHardModeSO", &EntityProfileSO::lootTableHardModeSO);
}

// Null for a record without a skin, so callers have to allow for a missing picture.
SpritePtr EntityProfileSO::VisualizeSprite() const { return entitySkinSO ? entitySkinSO->entityBodySprite : nullptr; }

// The steps aren't even: from Slow to Normal it is 0.75, from Normal to Fast 1.5, and from
// FasterMid upwards 0.5 each.
float EntityProfileSO::Speed() const {
    switch (speedType) {
        case SpeedType::NoSpeed: return 0;
        case SpeedType::Slow: return 1.75f;
        case SpeedType::Fast: return 4;
        case SpeedType::Faster: return 5.5f;
        case SpeedType::FasterMid: return 6.5f;
        case SpeedType::FasterHigh: return 7;
        case SpeedType::FasterUltimate: return 7.5f;
        // Leaves the switch for the shared return, which also catches a value outside the
        // enumeration. With no default case, compilers can warn about an enumerator that was added
        // but not handled.
        case SpeedType::Normal: break;
    }
    return 2.5f;
}

void BossProfileSO::Describe(Fields<BossProfileSO>& fields) {
    // Without this call, a boss would load none of the fields that it shares with other kinds.
    EntityProfileSO::Describe(fields);
    // Without a rig, the boss keeps the pieces of its template.
    fields.Optional("rig", &BossProfileSO::rig);
    fields.Required("explosionDeathSO", &BossProfileSO::explosionDeathSO);
    fields.Optional("bossSubname", &BossProfileSO::bossSubname);
    fields.Optional("bossSubnameKey", &BossProfileSO::bossSubnameKey);
    fields.Optional("bossColorCard", &BossProfileSO::bossColorCard);
    fields.Optional("bossSplashArt", &BossProfileSO::bossSplashArt);
    fields.Optional("pivotSplashArt", &BossProfileSO::pivotSplashArt);
    fields.Optional("scaleSplashArt", &BossProfileSO::scaleSplashArt);
}

}  // namespace duskar
