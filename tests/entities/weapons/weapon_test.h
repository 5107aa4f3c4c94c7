#pragma once

#include <fmt/format.h>

#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "framework/pools/pool_manager.h"
#include "platform/assets/assets.h"
#include "support/game/arena_test.h"

namespace duskar {

/// The arena, with ways to arm the player and to watch what flies. The player aims right.
class WeaponTest : public ArenaTest {
protected:
    PlayerGunBehaviour& Gun() const { return *PlayerPart<PlayerGunBehaviour>(); }

    /// A record of the game's, such as "melee/sword".
    static const WeaponBaseSO* Weapon(std::string_view name) {
        return &Assets::Load<WeaponBaseSO>(fmt::format("records/weapons/{}", name));
    }

    /// One of those with some fields changed, so that a test does not depend on how the weapons are tuned.
    const WeaponBaseSO* Weapon(std::string_view name, std::string_view fields) {
        const std::string path = fmt::format("records/test_weapon_{}", ++_variants);
        Assets::Define(path, fmt::format("{{use: records/weapons/{}, {}}}", name, fields));
        return &Assets::Load<WeaponBaseSO>(path);
    }

    WeaponObjectPtr Arm(const WeaponBaseSO* weapon, WeaponRarityType rarity = WeaponRarityType::Common) {
        Gun().EquipWeapon(WeaponObject::Create(weapon, rarity));
        return Gun().GetWeaponObject();
    }

    static std::vector<Ref<BaseProyectile>> InFlight() {
        return PoolManager::Instance->GetObject().GetComponentsInChildren<BaseProyectile>();
    }

    /// Takes the shooter's side against the player.
    Ref<GunBehaviour> SpawnShooter(Vec2 position, const WeaponBaseSO* weapon) {
        const Ref<Object> shooter = Spawn(R"(
use: templates/entities/enemy
components:
  EntityProfile: {setEntityAtStart: false}
  EnemyAI: {enabled: false}
  VisionSelectionTarget: {enabled: false}
  HealthSystem: {entityStats: {maxHealth: 10}}
)",
                                          {.parent = {}, .position = position, .active = {}});
        RunFrames();
        shooter->GetComponent<Entity>()->SetLookTarget(&GetPlayer()->GetObject());
        shooter->GetComponent<GunBehaviour>()->EquipWeapon(weapon, true);
        RunSeconds(0.4f);
        return shooter->GetComponent<GunBehaviour>();
    }

    int HealthAndShield() const {
        return GetPlayer()->GetHealthSystem()->Health() + GetPlayer()->GetHealthSystem()->Shield();
    }

private:
    int _variants = 0;
};

}  // namespace duskar
