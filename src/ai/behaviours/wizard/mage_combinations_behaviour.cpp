/*
 * Casts one of four spells, each announced by three coloured hand signs. Cast starts ISpell, which
 * writes the spell's look into the shared weapon record, shows the signs, fires and adds volleys
 * according to health. OnCreate prepares the hand and its glow; Start prepares the weapon, the
 * spells and the counter-attack, and both must have run before a cast. The counter-attack is off
 * from the first sign until EndSpell, which a restart also calls.
 */
#include "ai/behaviours/wizard/mage_combinations_behaviour.h"

#include "ai/behaviours/bases/counter_behaviour.h"
#include "ai/enemy_ai.h"
#include "dungeon/flow/game_manager.h"
#include "entities/feedback/entity_damage_glow.h"
#include "entities/hazards/fireball_floor_follower.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/weapon_list.h"
#include "framework/audio/audio_manager.h"
#include "framework/pools/pool_manager.h"
#include "framework/utils/chance.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"

namespace duskar {
namespace {

using UtilsClass::GetReference;

constexpr std::string_view SHOW = "ShowHand";
constexpr int SIGN_SOUND_REFERENCE = 0;
constexpr int FIREBALL_SOUND_REFERENCE = 1;
/// The first of three.
constexpr int HAND_SPRITE_REFERENCE = 2;
constexpr int HAND_MATERIAL_REFERENCE = 5;
constexpr int GLOW_REFERENCE = 6;
constexpr int COUNTER_WEAPON_REFERENCE = 7;

// Indexed by hand, as are HAND_GLOW_POSITIONS and _handSprites: entry 2 of each belongs to the
// same sign.
constexpr std::array<std::string_view, 3> HAND_COLORS{"#34FD72", "#9F37FF", "#FFBE69"};
constexpr std::array<Vec2, 3> HAND_GLOW_POSITIONS{{{0.131f, 0.153f}, {0.056f, -0.125f}, {-0.053f, -0.1f}}};
constexpr float GLOW_SCALE = 0.42f;

constexpr float SECONDS_BETWEEN_SPELLS = 1.19f;
constexpr float SIGN_SECONDS = 0.285f;
constexpr float TIME_BTWN_HANDS = 0.19f;
constexpr float COUNTER_REACH = 2.81f;
constexpr float COUNTER_DELAY_SECONDS = 0.12f;

constexpr int MAX_PROJECTILE_COMB = 5;
constexpr float QUARTER_TURN = 90;
constexpr float FULL_TURN = 360;
constexpr int RING_PROJECTILES = 12;
constexpr float CROSS_PAUSE_SECONDS = 0.5f;
constexpr float RING_PAUSE_SECONDS = 0.25f;

// Both the chase in IFloorFireball and the boss's wait in ISpell last this long, so changing it
// keeps them in step.
constexpr float TIME_FOLLOWING_PLAYER = 3;
/// The time to step off the rune once it has stopped.
constexpr float TIME_UNTIL_INVOKE = 0.5f;

const DistanceWeaponSO& ListedWeapon(const EntityProfileSO& kind, int index) {
    // A cast to a reference throws when the weapon is of another type, so callers have no null to
    // check.
    return dynamic_cast<const DistanceWeaponSO&>(*kind.weaponList->GetItemList().at(index));
}

}  // namespace

// Kept apart from the constructor because only three of the four spells get a look. The fireball
// keeps null clips and clear lights.
void MageCombinationsBehaviour::MageHandCombination::SetExtra(std::pair<SpriteSetPtr, SpriteSetPtr> projectileSprites,
                                                              const AudioClip* shootAudio, const AudioClip* hitAudio,
                                                              Color lightPrimary, Color lightSecondary) {
    _projectileSprites = std::move(projectileSprites);
    _shootAudio = shootAudio;
    _hitAudio = hitAudio;
    _lightPrimary = lightPrimary;
    _lightSecondary = lightSecondary;
}

void MageCombinationsBehaviour::OnCreate() {
    EntityBehaviour::OnCreate();
    GetComponent<EnemyAI>()->SetTimeBetweenBehaviours(SECONDS_BETWEEN_SPELLS);

    const Ref<Object> hand = BodyAnimator().GetObject().Find("SPR_RightArm");
    hand->SetTag(std::string(EntityDamageGlow::OMIT_TAG));
    _rightHandRenderer = hand->GetComponent<SpriteRenderer>();
    _rightHandRenderer->SetMaterial(GetReference<MaterialPtr>(Kind(), HAND_MATERIAL_REFERENCE));
    _rightHandRenderer->SetEnabled(false);
    // Inside this loop `hand` is an index and hides the object of that name; the glow below is
    // again parented to the object.
    for (size_t hand = 0; hand < _handSprites.size(); ++hand) {
        // Reads references 2, 3 and 4 for the three signs.
        _handSprites[hand] = GetReference<SpritePtr>(Kind(), HAND_SPRITE_REFERENCE + static_cast<int>(hand));
    }
    _rightHandRenderer->SetSprite(_handSprites[0]);
    GetComponent<EntityDamageGlow>()->SetActiveGunRenderer(_rightHandRenderer);
    GetComponent<EntityDamageGlow>()->CheckActiveGun(true);

    const Ref<Object> glow = GetReference<const Template*>(Kind(), GLOW_REFERENCE)->Instantiate({.parent = hand});
    glow->SetLocalScale(Vec2(GLOW_SCALE));
    _glowRenderer = glow->GetComponent<SpriteRenderer>();
    // Has to follow both renderers' setup, since EnableGlow touches the hand's material and the
    // glow's object.
    EnableGlow(false);
}

void MageCombinationsBehaviour::Start() {
    EntityBehaviour::Start();
    // The record is the boss's own, and each spell writes its look and damage into it.
    _distanceWeaponSO = const_cast<DistanceWeaponSO*>(&ListedWeapon(Kind(), 0));
    Gun().EquipWeapon(_distanceWeaponSO, false);
    Gun().GunTip()->SetLocalPosition(_distanceWeaponSO->projectilePosition);
    Gun().CleanGunSprite();

    // The first three wear the looks of the weapons that follow the boss's own in its list.
    _combinations = {{MageCombination::horizontal, {0, 1, 2}, 2, StatsDebuffs::Paralysis},
                     {MageCombination::vertical, {1, 2, 0}, 2, StatsDebuffs::Poison},
                     {MageCombination::round, {2, 0, 1}, 4, StatsDebuffs::None},
                     {MageCombination::fireball, {2, 1, 0}, 0, StatsDebuffs::None}};
    for (int index = 0; index < 3; ++index) {
        // Entry 0 is the weapon being fired, so spells 0, 1 and 2 take their looks from entries 1,
        // 2 and 3.
        const DistanceWeaponSO& look = ListedWeapon(Kind(), 1 + index);
        _combinations[static_cast<size_t>(index)].SetExtra(
            {look.spriteProjectileLibraryAsset, look.spriteImpactLibraryAsset}, look.shootAudio,
            look.projectileHitAudio, look.lightColorPrimary, look.lightColorSecondary);
    }

    _counterBehaviour = GetComponent<CounterBehaviour>();
    _counterBehaviour->SetMeleeMaxDistance(COUNTER_REACH);
    _counterBehaviour->SetDelayToAttack(COUNTER_DELAY_SECONDS);
    _counterBehaviour->SetMeleeToUse(GetReference<const MeleeWeaponSO*>(Kind(), COUNTER_WEAPON_REFERENCE));
}

// The spells

void MageCombinationsBehaviour::TriggerBehaviour() { Cast(UtilsClass::PickRandom(_combinations).Combination()); }

void MageCombinationsBehaviour::Cast(MageCombination combination) {
    OnEndBehaviour = false;
    // The enum's value is the index, so _combinations must keep the enum's order. ISpell holds a
    // reference into the vector, which therefore must not be changed while a spell runs.
    StartRoutine(ISpell(_combinations.at(static_cast<size_t>(combination))));
}

// Signs come first, then the spell's own attack, then the extra volleys. OnEndBehaviour turns true
// only at the very end, after all the pauses.
Routine MageCombinationsBehaviour::ISpell(const MageHandCombination& spell) {
    _counterBehaviour->SetEnabled(false);
    _rightHandRenderer->SetEnabled(true);
    EnableGlow(true);
    // The fireball has no look of its own, so the record stays as the spell before left it.
    if (spell.Combination() != MageCombination::fireball) DressWeapon(spell);
    for (int sign = 0; sign < spell.Count(); ++sign) {
        ShowSign(spell.GetHandOrder(sign));
        // Three signs take about 0.86 seconds unhurt and 0.57 once hurt. Health is read for each
        // sign, so a blow in the middle speeds up the rest.
        co_await Seconds(IsHurt() ? TIME_BTWN_HANDS : SIGN_SECONDS);
    }

    switch (spell.Combination()) {
        case MageCombination::horizontal: co_await ICrossVolley(false); break;
        case MageCombination::vertical: co_await ICrossVolley(true); break;
        case MageCombination::round: RingVolley(); break;
        // Started on its own and not awaited, so that the hand can be put away and the
        // counter-attack return while the fire still follows the player.
        case MageCombination::fireball: StartRoutine(IFloorFireball()); break;
    }
    if (spell.Combination() != MageCombination::fireball) co_await IExtraVolleys(spell.Combination());

    // Comes before the fireball's wait, so during those three seconds the boss can already strike
    // back.
    EndSpell();
    // The floor fire is the whole of that spell: he waits while it follows the player, before he goes on.
    if (spell.Combination() == MageCombination::fireball) co_await Seconds(TIME_FOLLOWING_PLAYER);
    // After a fireball this comes before the explosion, which still has its fuse to burn.
    OnEndBehaviour = true;
}

// Each cross covers the ground that was safe from the one before.
Routine MageCombinationsBehaviour::IExtraVolleys(MageCombination after) {
    if (IsHurt()) {
        co_await Seconds(CROSS_PAUSE_SECONDS);
        // Diagonal after a horizontal spell; straight after a vertical or a round one.
        co_await ICrossVolley(after == MageCombination::horizontal);
        co_await Seconds(CROSS_PAUSE_SECONDS);
    }
    if (IsHealthLessThanPercentage(0.69f)) {
        RingVolley();
        co_await Seconds(RING_PAUSE_SECONDS);
    }
    if (IsHealthLessThanPercentage(0.35f)) {
        co_await ICrossVolley(after != MageCombination::vertical);
        co_await Seconds(CROSS_PAUSE_SECONDS);
    }
}

Routine MageCombinationsBehaviour::ICrossVolley(bool diagonal) {
    for (int volley = 0; volley < MAX_PROJECTILE_COMB; ++volley) {
        // Gives 0, 90, 180 and 270 degrees, or 45, 135, 225 and 315 when diagonal. Stopping short
        // of 360 avoids a second shot along 0. Five volleys make twenty shots.
        for (float angle = diagonal ? QUARTER_TURN / 2 : 0; angle < FULL_TURN; angle += QUARTER_TURN) {
            Gun().ShootBullet(DirectionOf(angle), PoolObject::Projectile);
        }
        // Played once for each volley, not for each of its four shots.
        AudioManager::PlaySound(_distanceWeaponSO->shootAudio);
        co_await Seconds(_distanceWeaponSO->fireRate);
    }
}

void MageCombinationsBehaviour::RingVolley() {
    // The spread and the count are written into the shared record and are not put back afterwards.
    _distanceWeaponSO->SetTotalSpreadAngle(FULL_TURN);
    _distanceWeaponSO->maxProjectile = RING_PROJECTILES;
    Gun().Shoot();
}

Routine MageCombinationsBehaviour::IFloorFireball() {
    const auto fireball =
        PoolManager::Instance->GetPooledObject<FireballFloorFollower>(PoolObject::FireballFloorFollower);
    // Listed from the start, so that a restart can give the fire back even if this coroutine is
    // stopped halfway.
    _fireFollowers.push_back(fireball);
    fireball->SetFireball(&Gun());
    for (float elapsed = 0; elapsed < TIME_FOLLOWING_PLAYER; elapsed += Time::Delta()) {
        // The player's position is read anew each frame; once the loop ends, the warning stays at
        // the last one.
        fireball->SetWarningPosition(GameManager::Instance->PlayerTransform()->Position());
        co_await NextFrame();
    }

    // Half a second, or a quarter of one below half health. With the chase, the fire goes off
    // about 3.5 or 3.25 seconds after it appears.
    const float fuse = ByHealth(TIME_UNTIL_INVOKE, {{0.5f, TIME_UNTIL_INVOKE / 2}});
    co_await Seconds(fuse);
    AudioManager::PlaySound(GetReference<const AudioClip*>(Kind(), FIREBALL_SOUND_REFERENCE));
    fireball->InvokeExplosion();
    // Taken off the list once it has gone off, so a later restart does not release it.
    std::erase(_fireFollowers, fireball);
}

// Must run before the first shot, as the volleys fire whatever the record holds. All but the
// debuff goes into the record; the debuff is set on the weapon object, and EndSpell clears it
// there.
void MageCombinationsBehaviour::DressWeapon(const MageHandCombination& spell) {
    _distanceWeaponSO->SetProjectileImpactSprite(spell.ProjectileSprites().first, spell.ProjectileSprites().second);
    _distanceWeaponSO->SetShootAudio(spell.ShootAudio());
    _distanceWeaponSO->SetProjectileHitAudio(spell.HitAudio());
    _distanceWeaponSO->SetLightColors(spell.LightPrimary(), spell.LightSecondary());
    _distanceWeaponSO->SetBaseDamage(spell.BaseDamage());
    Gun().GetWeaponObject()->SetWeaponDebuff(spell.Debuff());
}

// Undoes what ISpell switched on. It sets fixed states and toggles nothing, so a restart may call
// it with no spell under way.
void MageCombinationsBehaviour::EndSpell() {
    Gun().GetWeaponObject()->SetWeaponDebuff(StatsDebuffs::None);
    _counterBehaviour->SetEnabled(true);
    EnableGlow(false);
    _rightHandRenderer->SetEnabled(false);
}

void MageCombinationsBehaviour::GameManager_OnGameLogicRestart() {
    EntityBehaviour::GameManager_OnGameLogicRestart();
    StopAllRoutines();
    // A stopped ISpell does not reach its own EndSpell, which would leave the counter-attack off
    // and the hand showing.
    EndSpell();
    // The exchange empties the member before the loop begins, so the released fires are already
    // off the list.
    for (const Ref<FireballFloorFollower>& fireball : std::exchange(_fireFollowers, {})) {
        if (fireball) fireball->Release();
    }
}

// The hand

void MageCombinationsBehaviour::ShowSign(int hand) {
    // The number is a hand, not the sign's place in the order: the round spell, {2, 0, 1}, opens
    // with hand 2.
    _rightHandRenderer->SetSprite(_handSprites.at(static_cast<size_t>(hand)));
    // A local position, because the glow is a child of the hand and moves along with it.
    _glowRenderer->GetObject().SetLocalPosition(HAND_GLOW_POSITIONS.at(hand));
    SetGlowColor(hand);
    BodyAnimator().SetTrigger(SHOW);
    AudioManager::PlaySound(GetReference<const AudioClip*>(Kind(), SIGN_SOUND_REFERENCE));
}

void MageCombinationsBehaviour::EnableGlow(bool enable) {
    // The outline is a keyword of the hand's own material, while the glow is a separate object, so
    // the two are switched together here.
    _rightHandRenderer->EditMaterial().SetKeyword("_OUTLINE_ON", enable);
    _glowRenderer->GetObject().SetActive(enable);
}

void MageCombinationsBehaviour::SetGlowColor(int hand) {
    // The parsed colour is used unchecked, so each entry of HAND_COLORS must be a valid hex
    // colour.
    const Color color = *Color::FromHex(HAND_COLORS.at(hand));
    _rightHandRenderer->EditMaterial().SetColor("_OutlineColor", color);
    _glowRenderer->SetColor(color);
}

}  // namespace duskar
