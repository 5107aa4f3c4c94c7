#include "autoplayer.h"

#include <iostream>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "ai/behaviours/abbadon/fire_patterns_behaviour.h"
#include "driver.h"
#include "dungeon/cards/buff_card.h"
#include "dungeon/cards/phase_buff_manager.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "dungeon/loot/potion_so.h"
#include "dungeon/pickups/interactable_chest.h"
#include "dungeon/pickups/interactable_potion.h"
#include "dungeon/pickups/interactable_weapon.h"
#include "dungeon/props/on_trigger_action.h"
#include "dungeon/rooms/detection_room.h"
#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/hazards/drop_bullet.h"
#include "entities/health/health_system.h"
#include "entities/player/player.h"
#include "entities/player/player_mana_system.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "framework/pools/pool_manager.h"
#include "game_state.h"
#include "platform/animation/animator.h"
#include "platform/core/enum.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/room_template.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "quarry.h"
#include "screens/cutscenes/cutscene_manager.h"
#include "screens/menus/menu_manager.h"
#include "screens/windows/congratulations_layout_manager.h"
#include "screens/windows/revive_manager.h"
#include "services/ads/ads_management.h"

namespace duskar {
namespace {

/// The entry of that enemy, in a list kept from the frame before.
template <class Value>
auto FindOf(const std::vector<std::pair<Ref<Entity>, Value>>& entries, const Ref<Entity>& enemy) {
    return std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == enemy; });
}

using GameState::FamilyOf;
using GameState::Hero;
using GameState::HeroHealth;
using GameState::IsBoss;
using GameState::IsRunning;
using GameState::LivingEnemies;

/// Of game time, in which the bot must have entered a level, cleared a waypoint, or hurt or felled an enemy.
constexpr float MAX_SECONDS_WITHOUT_PROGRESS = 120;
/// The card offer deals its cards before they can be taken.
constexpr float CARD_DEALING_SECONDS = 3;
/// Back in the lobby after a run won, the camera first goes over to the hard door that opens.
constexpr float LOBBY_SETTLE_SECONDS = 5;
/// How long a window is looked at before it is answered.
constexpr float READING_SECONDS = 1;
constexpr float ARRIVAL_DISTANCE = 0.4f;
/// Into a room past the end of its corridor, so that the player is wholly inside.
constexpr float STEP_INTO_ROOM = 1.7f;
constexpr float STEP_BEFORE_DOOR = 0.8f;
constexpr float MELEE_REACH = 1.1f;
constexpr float RANGED_REACH = 4.5f;
constexpr float RANGED_TOO_CLOSE = 2.2f;
constexpr float BOSS_RANGED_REACH = 6;
constexpr float BOSS_TOO_CLOSE = 3.5f;
constexpr float BACK_OFF_SECONDS = 0.8f;
/// An enemy attacked this long without harm, behind another one's shield or a wall, is circled round for a clear line,
/// a way each this long.
constexpr float UNHURT_SECONDS = 3;
constexpr float CIRCLING_SECONDS = 2;
/// After this long without progress, an enemy that no way leads to, such as one beyond a gate that stays shut, is left
/// alone; whether a way has opened to it is looked at again this often.
constexpr float GIVE_UP_SECONDS = 10;
constexpr float OUT_OF_REACH_CHECK_SECONDS = 1;
/// A player this near the middle of a line that a boss marks across the floor, to burn soon after, stands in it: half
/// a beam and the body. Floor to step out to lies this far from every line, and is looked for at these steps out to
/// this far, in this many ways round, with room for the body short of a wall. A step is looked at this far ahead.
constexpr float BEAM_CLEARANCE = 0.7f;
constexpr float BEAM_SAFE = 1.1f;
constexpr float BEAM_STEP = 0.3f;
constexpr float BEAM_SEARCH = 4;
constexpr int BEAM_WAYS = 16;
constexpr float BEAM_WALL = 0.4f;
constexpr float BEAM_LOOKAHEAD = 0.5f;
/// A potion within this reach is fetched once health, shield or mana is below this share, and a weapon lying within it
/// is taken when it does this much more harm a second than the one in hand. Whatever lies on the floor is gone on the
/// next level, so a player takes it with the room cleared.
constexpr float POTION_REACH = 10;
constexpr float BETTER_WEAPON = 1.1f;
constexpr float POTION_WANTED_BELOW = 0.8f;
constexpr float MAX_FETCH_SECONDS = 4;
/// After a swap the player looks at the weapon in hand for this long before swapping again.
constexpr float SWAP_PAUSE_SECONDS = 1;
/// A newcomer acts on what they saw this long ago.
constexpr float NEWCOMER_REACTION_SECONDS = 0.25f;
constexpr float STUCK_SECONDS = 1.5f;
constexpr float STUCK_DISTANCE = 0.3f;
constexpr float UNSTICK_SECONDS = 0.5f;
constexpr int STICK_FINGER = 0;
constexpr int SHOOT_FINGER = 1;
constexpr int INTERACT_FINGER = 2;
constexpr int CUTSCENE_FINGER = 3;
constexpr std::string_view COMPLETED_STATISTIC = "Game_Completed_Total";
/// Buttons that move a menu or a screen on, in the order the bot prefers them. To a question it gives the answer that
/// gives least away.
constexpr std::string_view GO_ON_BUTTONS[] = {"Play", "Start", "Continue", "Skip", "Accept", "Next", "Lobby", "Refuse"};
/// The summary's offers of the coins once more, of which the first shown is taken.
constexpr std::string_view DOUBLE_COINS_BUTTONS[] = {"CoinsGained/Silver/Offer", "CoinsGained/Gold/Offer"};

int CompletedGames() {
    if (!StatisticsManager::Instance || !StatisticsManager::Instance->IsStatisticsLoaded()) return -1;
    StatisticsContainer* games =
        StatisticsManager::Instance->GetStatistics(StatisticGroupType::General, std::string(COMPLETED_STATISTIC));
    return games && games->statistic ? games->statistic->StatisticCount() : 0;
}

/// Clicks the first button of the known ones that is shown.
bool PressOn(Driver& driver) {
    for (const std::string_view name : GO_ON_BUTTONS) {
        if (const Ref<Object> button = Driver::FindButton(name); button && driver.Click(*button)) return true;
    }
    return false;
}

/// What a weapon does to one enemy in a second, as a player would judge it from its stats.
float HarmPerSecond(const WeaponObject& weapon) {
    const auto* ranged = weapon.StatsAs<DistanceWeaponSO>();
    const int shots = std::max(1, (ranged ? ranged->maxProjectile : 1) + weapon.GetRarityChanges().addProjectiles);
    return static_cast<float>((weapon.Damage() + weapon.DamageIncreaser()) * shots) / std::max(weapon.FireRate(), 0.1f);
}

uint64_t Fnv(uint64_t hash, std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

Autoplayer::Autoplayer(Driver& driver, const BotOptions& options)
    : _driver(driver),
      _options(options),
      _sight({.reactionSeconds = options.newcomer ? NEWCOMER_REACTION_SECONDS : 0, .onScreenOnly = options.newcomer}) {}

float Autoplayer::Seconds() const { return _driver.GameSeconds(); }

bool Autoplayer::PlayUntil(const std::function<bool()>& stop) {
    _driver.Frame();
    if (_options.hard) {
        // The record of a player who has completed the game once.
        PlayerLoadedManager::Instance->GetPlayerData().SetHardModeUnlocked(true);
        PlayerLoadedManager::Instance->SavePlayerData(true);
    }
    for (;;) {
        if (stop && stop()) break;
        Step();
        _driver.Frame();
        if (onFrame) onFrame();
        if (!_driver.Errors().empty() || _finished) break;
        if (Seconds() - _lastProgress > MAX_SECONDS_WITHOUT_PROGRESS) {
            _stall = fmt::format("no progress for {:.0f} s of game time", MAX_SECONDS_WITHOUT_PROGRESS);
            break;
        }
    }
    ReleaseControls();
    return _driver.Errors().empty() && _stall.empty();
}

void Autoplayer::Step() {
    if (_completionsAtStart < 0) _completionsAtStart = CompletedGames();
    if (_achievementsAtStart.empty() && AchievementManager::Instance &&
        AchievementManager::Instance->IsDictionaryCreated()) {
        for (const AchievementContainer& achievement : AchievementManager::Instance->GetAchievementDictionary()) {
            _achievementsAtStart[achievement.AchievementId()] = achievement.Data().currentValue;
        }
    }
    _intent = {};
    const std::string& scene = Scenes::ActiveName();
    if (scene != _scene) {
        _scene = scene;
        _windowSince = -1;
        std::cerr << fmt::format("scene {} at {:.0f} s\n", scene, Seconds());
        NoteProgress();
    }
    if (AdsManagement::instance && AdsManagement::instance->IsRequestUnderWay()) {
        // The ad plays to its end.
        ReleaseControls();
        NoteProgress();
        return;
    }
    if (InCutscene()) {
        // The intro, a boss's story or the ending.
    } else if (scene == "SC_Lobby") {
        InLobby();
    } else if (scene == "SC_DungeonTesting") {
        InDungeon();
    } else {
        InMenu();
    }
    if (_lettingDie && HeroHealth() && HeroHealth()->IsDead()) _lettingDie = false;
    if (_options.assisted && !_lettingDie) TopUp();
    Apply(_intent);
}

void Autoplayer::InMenu() {
    // The launch screen, then the menu's Play.
    ReleaseControls();
    AnswerWindow();
}

bool Autoplayer::InCutscene() {
    const Ref<CutsceneManager>& cutscene = CutsceneManager::Instance;
    const bool playing = cutscene && cutscene->GetObject().IsActive() && cutscene->DialogueStarted();
    // Each letter typed is progress, so that a long story is no stall.
    if (playing && cutscene->CutsceneText()->GetText() != _caption) {
        _caption = cutscene->CutsceneText()->GetText();
        NoteProgress();
    }
    const bool hurry = playing && Scenes::ActiveName() == MenuManager::INTRO_SCENE;
    if (playing && !hurry) ReleaseControls();
    if (_driver.IsPhone()) {
        const Ref<Object> screen = hurry ? cutscene->GetObject().Find("Black") : Ref<Object>();
        const Vec2 point = screen ? RectTransform::Of(*screen).ScreenRect().Center() : Vec2(0);
        if (screen && !_fingerOnCutscene) {
            _driver.Send(TouchEvent{CUTSCENE_FINGER, TouchEvent::Phase::Down, point});
            _fingerOnCutscene = true;
        } else if (!screen && _fingerOnCutscene) {
            _driver.Send(TouchEvent{CUTSCENE_FINGER, TouchEvent::Phase::Up, point});
            _fingerOnCutscene = false;
        }
    } else if (hurry) {
        _intent.attack = true;
    }
    return playing;
}

bool Autoplayer::PressAfterReading(std::string_view name) {
    const Ref<Object> button = Driver::FindButton(name);
    if (!button) return false;
    if (_windowSince < 0) _windowSince = Seconds();
    if (Seconds() - _windowSince < READING_SECONDS || !_driver.Click(*button)) return false;
    NoteProgress();
    _windowSince = -1;
    return true;
}

bool Autoplayer::AnswerWindow() {
    if (Driver::ButtonNames().empty()) {
        _windowSince = -1;
        return false;
    }
    if (_windowSince < 0) _windowSince = Seconds();
    if (Seconds() - _windowSince > READING_SECONDS && PressOn(_driver)) {
        NoteProgress();
        _windowSince = -1;
    }
    return true;
}

void Autoplayer::InLobby() {
    if (!IsRunning() || !Hero()) {
        _windowSince = -1;
        return;
    }
    if (_runOver) {
        // The run is over: won, it has opened the hard door.
        ReleaseControls();
        if (_windowSince < 0) _windowSince = Seconds();
        if (Seconds() - _windowSince < LOBBY_SETTLE_SECONDS) return;
        const Ref<Object> hardDoor = Scenes::FindPath("Doors/Hard Door");
        _completed = _won && hardDoor && hardDoor->IsActive();
        _finished = true;
        return;
    }
    // A window that the lobby opens by itself, such as the question about advertising.
    if (AnswerWindow()) {
        ReleaseControls();
        return;
    }
    const Ref<Object> door = Scenes::FindPath(_options.hard ? "Doors/Hard Door" : "Doors/Door");
    if (!door || !door->IsActive()) return;
    _intent.move = WayTo(door->Position());
}

bool Autoplayer::HandleWindows() {
    const std::vector<Ref<BuffCard>> cards = Scenes::FindComponents<BuffCard>();
    if (cards.empty()) {
        _windowSince = -1;
        return false;
    }
    if (_windowSince < 0) _windowSince = Seconds();
    if (Seconds() - _windowSince < CARD_DEALING_SECONDS) return true;
    ReleaseControls();
    const bool isFull =
        Hero() && Hero()->GetComponent<BuffableEntity>()->GetBuffSOList().size() >= PhaseBuffManager::MAX_BUFFS;
    const Ref<Object> choice = isFull ? Driver::FindButton("Footer/Continue") : Driver::FindButton("Card 1");
    if (choice && _driver.Click(*choice)) {
        NoteProgress();
        _windowSince = -1;
    }
    return true;
}

void Autoplayer::InDungeon() {
    if (_runOver) return;
    if (!_won && _completionsAtStart >= 0 && CompletedGames() > _completionsAtStart) {
        _won = true;
        NoteProgress();
    }
    if (_won) {
        InSummary();
        return;
    }
    if (HeroHealth() && HeroHealth()->IsDead()) {
        if (!std::exchange(_wasDead, true)) NoteDeath(LivingEnemies());
        Died();
        return;
    }
    _wasDead = false;
    if (std::exchange(_reviveAsked, false)) ++_revives;
    if (HandleWindows()) return;
    if (!IsRunning() || !Hero()) {
        if (!IsRunning() && GameManager::Instance && !LoadingManager::Instance->IsLoading()) PressOn(_driver);
        return;
    }
    const Ref<LevelGenerator> generator = Scenes::FindComponent<LevelGenerator>();
    if (generator && generator->Level().root && generator->Level().root.Get() != _plannedLevel) {
        _plannedLevel = generator->Level().root.Get();
        ++_levels;
        PlanLevel();
        _sight.Forget();
        std::cerr << fmt::format("level {} at {:.0f} s: {}\n", _levels, Seconds(), Whereabouts());
        NoteProgress();
    }

    // Bosses are counted as their rooms are cleared.
    for (const Ref<RoomInstance>& room : generator->Level().rooms) {
        const auto detection = room->GetComponent<DetectionRoom>();
        if (!detection || !detection->IsBossRoom()) continue;
        for (const Ref<Object>& enemy : detection->Enemies()) _bossesInSight.insert(FamilyOf(*enemy));
        if (detection->RoomCompleted() && !_bossesInSight.empty()) {
            _bosses.insert(_bossesInSight.begin(), _bossesInSight.end());
            if (_bossFightSince >= 0) {
                _bossFights.push_back(
                    {fmt::format("{}", fmt::join(_bossesInSight, "+")), Seconds() - _bossFightSince, true});
                std::cerr << fmt::format("{} beaten in {:.0f} s\n", _bossFights.back().boss,
                                         _bossFights.back().seconds);
                _bossFightSince = -1;
            }
            _bossesInSight.clear();
        }
    }

    const Vec2 here = Hero()->Position();
    const std::vector<Ref<Entity>> enemies = LivingEnemies();
    Observe(enemies);
    const int heroHealth = HeroHealth()->Health() + HeroHealth()->Shield();
    const int previousHealth = std::exchange(_heroHealth, heroHealth);
    const std::string phase(EnumName(DungeonPhaseManager::Instance->GetDungeonPhase()));
    _phaseSeconds[phase] += Driver::FRAME_SECONDS;
    if (heroHealth < previousHealth) {
        _heroHurtAt = Seconds();
        _damageTaken[phase] += previousHealth - heroHealth;
    }
    if (static_cast<int>(enemies.size()) < _aliveEnemies) NoteProgress();
    _aliveEnemies = static_cast<int>(enemies.size());
    // A blow that takes an enemy's health lower than it has been is progress too, so that a long boss fight is no
    // stall. Its shield comes back, and is not counted.
    std::vector<std::pair<Ref<Entity>, int>> lowestHealth;
    for (const Ref<Entity>& enemy : enemies) {
        const int health = enemy->GetHealthSystem()->Health();
        const auto before = FindOf(_lowestHealth, enemy);
        if (before != _lowestHealth.end() && health < before->second) NoteProgress();
        lowestHealth.emplace_back(enemy, before == _lowestHealth.end() ? health : std::min(health, before->second));
    }
    _lowestHealth = std::move(lowestHealth);
    std::erase_if(_outOfReach, [](const Ref<const Entity>& enemy) {
        return !enemy || !enemy->GetObject().IsActive() || enemy->GetHealthSystem()->IsDead();
    });
    if (!_outOfReach.empty() && Seconds() - _outOfReachCheckedAt >= OUT_OF_REACH_CHECK_SECONDS) {
        _outOfReachCheckedAt = Seconds();
        std::erase_if(_outOfReach, [this](const Ref<const Entity>& enemy) { return CanGetTo(enemy->Position()); });
    }
    _sight.Look(Seconds());
    const Perception::Enemy* nearest = ChooseQuarry(_sight.Known().enemies, here, _outOfReach);

    if (nearest && _lettingDie) {
        // Goes to meet the blows, without a blow of its own. Each one taken is progress.
        if (heroHealth < previousHealth) NoteProgress();
        if (Distance(here, nearest->position) > MELEE_REACH) _intent.move = WayTo(nearest->position);
        return;
    } else if (nearest) {
        Fight(*nearest);
    } else if (const Perception::Enemy* marked = NearestMarked()) {
        // Out of view, it is sought where its marker points, and left alone once no way leads there.
        if (Seconds() - _lastProgress > GIVE_UP_SECONDS && !CanGetTo(marked->position)) {
            _outOfReach.emplace_back(marked->entity.Get());
        } else {
            _intent.move = WayTo(marked->position);
        }
    } else if (const Ref<InteractableObject> pickUp = WantedPickUp()) {
        if (Distance(here, pickUp->Position()) < ARRIVAL_DISTANCE) {
            _intent.interact = true;
        } else {
            _intent.move = WayTo(pickUp->Position());
        }
    } else if (_nextWaypoint < _waypoints.size()) {
        const Waypoint& waypoint = _waypoints[_nextWaypoint];
        if (Distance(here, waypoint.position) < ARRIVAL_DISTANCE) {
            _intent.interact = waypoint.interact;
            ++_nextWaypoint;
            NoteProgress();
        } else {
            _intent.move = WayTo(waypoint.position);
        }
    }
    if (const std::optional<Vec2> aside = _sight.WayAside(here)) _intent.move = *aside;
    _intent.move = OutOfBeams(_intent.move);

    // Out of a corner that the path runs into.
    if (Seconds() < _unstickUntil) {
        _intent.move = _unstickDirection;
    } else if (Length(_intent.move) < 0.1f || Distance(here, _lastPosition) > STUCK_DISTANCE) {
        _lastPosition = here;
        _stuckSince = Seconds();
    } else if (Seconds() - _stuckSince > STUCK_SECONDS) {
        _unstickDirection = Rotated(_intent.move, _driver.FrameCount() % 2 == 0 ? 90.0f : -90.0f);
        _unstickUntil = Seconds() + UNSTICK_SECONDS;
        _stuckSince = Seconds();
    }
}

void Autoplayer::Observe(const std::vector<Ref<Entity>>& enemies) {
    const auto note = [this](std::string_view kind, const Record* record) {
        if (record) _occurred[std::string(kind)].insert(record->AssetPath());
    };
    const auto gun = GameManager::Instance->GetPlayer()->GetComponent<PlayerGunBehaviour>();
    for (const WeaponObjectPtr* weapon : {&gun->GetWeaponObject(), &gun->InactiveWeaponObject()}) {
        if (*weapon) note("weapons", (*weapon)->Stats());
    }
    for (const Ref<InteractableWeapon>& floor : Scenes::FindComponents<InteractableWeapon>()) {
        if (floor->GetObject().IsActive() && floor->GetWeaponObject())
            note("weapons", floor->GetWeaponObject()->Stats());
    }
    for (const BuffSO* buff : Hero()->GetComponent<BuffableEntity>()->GetBuffSOList()) note("buffs", buff);
    for (const Ref<BuffCard>& card : Scenes::FindComponents<BuffCard>()) note("buffs", card->GetBuffSO());
    const Vec2 here = Hero()->Position();
    bool bossInSight = false;
    for (const Ref<Entity>& enemy : enemies) {
        const auto profile = enemy->GetComponent<EntityProfile>();
        if (!profile) continue;
        const bool boss = IsBoss(*enemy);
        note(boss ? "bosses" : "enemies", profile->GetEntityProfileSO());
        bossInSight |= boss && Distance(enemy->Position(), here) < SIGHT;
    }
    // A boss fight runs from the boss's first showing to its room's completion.
    if (bossInSight && _bossFightSince < 0 && IsRunning()) _bossFightSince = Seconds();
}

void Autoplayer::NoteDeath(const std::vector<Ref<Entity>>& enemies) {
    Death death{.seconds = Seconds()};
    if (DungeonPhaseManager::Instance && GameManager::Instance) {
        death.where = fmt::format("{} level {}", EnumName(DungeonPhaseManager::Instance->GetDungeonPhase()),
                                  GameManager::Instance->CurrentTimesToChangePhase());
    }
    const Vec2 here = Hero() ? Hero()->Position() : Vec2(0);
    for (const Ref<Entity>& enemy : enemies) {
        if (Distance(enemy->Position(), here) >= SIGHT) continue;
        if (IsBoss(*enemy)) {
            death.boss = FamilyOf(enemy->GetObject());
        } else {
            death.near.insert(FamilyOf(enemy->GetObject()));
        }
    }
    if (_bossFightSince >= 0) {
        _bossFights.push_back({death.boss.empty() ? "unknown" : death.boss, Seconds() - _bossFightSince, false});
        _bossFightSince = -1;
    }
    std::cerr << fmt::format("the player fell at {:.0f} s in {}{}{}\n", death.seconds, death.where,
                             death.boss.empty() ? "" : " fighting " + death.boss,
                             death.near.empty() ? "" : fmt::format(" near {}", fmt::join(death.near, ", ")));
    _deaths.push_back(std::move(death));
}

bool Autoplayer::WalkTo(Vec2 place, float maxSeconds) {
    const float until = Seconds() + maxSeconds;
    while (Hero() && Distance(Hero()->Position(), place) > ARRIVAL_DISTANCE && Seconds() < until) {
        Apply({.move = WayTo(place)});
        _driver.Frame();
        if (onFrame) onFrame();
    }
    ReleaseControls();
    return Hero() && Distance(Hero()->Position(), place) <= ARRIVAL_DISTANCE;
}

void Autoplayer::Interact() { Apply({.interact = true}); }

void Autoplayer::Died() {
    ReleaseControls();
    if (!ReviveManager::Instance || !ReviveManager::Instance->IsOpen()) return;
    if (PressAfterReading("Buttons/Revive")) {
        _reviveAsked = true;
        std::cerr << fmt::format("a revive asked for at {:.0f} s: {}\n", Seconds(), Whereabouts());
    } else if (!Driver::FindButton("Buttons/Revive") && PressAfterReading("Buttons/Lobby")) {
        _dead = true;
        _runOver = true;
    }
}

void Autoplayer::InSummary() {
    ReleaseControls();
    const Ref<CongratulationsLayoutManager>& summary = CongratulationsLayoutManager::Instance;
    // Its buttons come once all of it has been shown.
    if (!summary || !summary->IsShown() || !Driver::FindButton("Continue")) return;
    if (!_doubleAsked) {
        for (const std::string_view offer : DOUBLE_COINS_BUTTONS) {
            if (Driver::FindButton(offer)) {
                _doubleAsked = PressAfterReading(offer);
                return;
            }
        }
    }
    if (PressAfterReading("Continue")) {
        _doubled = CoinsManager::Instance->HasClaimedCoins();
        _runOver = true;
    }
}

const Perception::Enemy* Autoplayer::NearestMarked() const {
    return ChooseQuarry(_sight.Known().marked, Hero()->Position(), _outOfReach);
}

Ref<InteractableObject> Autoplayer::WantedPickUp() {
    Player& player = *GameManager::Instance->GetPlayer();
    const HealthSystem& health = *HeroHealth();
    const PlayerManaSystem& mana = *player.ManaSystem();
    const auto isWanted = [&](BasicStatEnum stat) {
        switch (stat) {
            case BasicStatEnum::Health: return health.IsLessThanPercentage(POTION_WANTED_BELOW);
            case BasicStatEnum::Shield: return health.IsShieldLessThanPercentage(POTION_WANTED_BELOW);
            case BasicStatEnum::Energy: return mana.Mana() < mana.MaxMana() * POTION_WANTED_BELOW;
        }
        return false;
    };
    const auto gun = player.GetComponent<PlayerGunBehaviour>();
    const float inHand = gun->GetWeaponObject() ? HarmPerSecond(*gun->GetWeaponObject()) : 0;
    const Vec2 here = Hero()->Position();
    Ref<InteractableObject> nearest;
    const auto consider = [&](Ref<InteractableObject> pickUp, bool wanted) {
        const float distance = Distance(pickUp->Position(), here);
        if (wanted && distance < POTION_REACH && _sight.Sees(pickUp->Position()) &&
            std::ranges::find(_unreachable, pickUp) == _unreachable.end() && pickUp->CanBeSelected(player) &&
            (!nearest || distance < Distance(nearest->Position(), here))) {
            nearest = std::move(pickUp);
        }
    };
    for (const Ref<InteractablePotion>& potion : Scenes::FindComponents<InteractablePotion>()) {
        const bool wanted = potion->GetPotionSO() && isWanted(potion->GetPotionSO()->PotionType());
        consider(potion, wanted);
    }
    for (const Ref<InteractableWeapon>& weapon : Scenes::FindComponents<InteractableWeapon>()) {
        const bool wanted = weapon->GetObject().IsActive() && weapon->GetWeaponObject() &&
                            weapon->GetWeaponObject()->HasStats() &&
                            HarmPerSecond(*weapon->GetWeaponObject()) > inHand * BETTER_WEAPON;
        consider(weapon, wanted);
    }
    // Taken, a weapon takes the place of the one in hand: the weaker of the two carried goes.
    if (nearest && nearest->GetComponent<InteractableWeapon>() && gun->HasInactiveWeapon() &&
        Distance(nearest->Position(), here) < ARRIVAL_DISTANCE * 2 &&
        HarmPerSecond(*gun->InactiveWeaponObject()) < inHand) {
        SwapWeapons();
    }
    // One that lies where the player cannot stand, against a wall, is given up.
    if (!nearest || nearest != _fetching) {
        _fetching = nearest;
        _fetchingSince = Seconds();
    } else if (nearest && Seconds() - _fetchingSince > MAX_FETCH_SECONDS) {
        _unreachable.push_back(nearest);
        return {};
    }
    return nearest;
}

void Autoplayer::SwapWeapons() {
    if (_driver.IsPhone()) {
        if (const Ref<Object> swap = Scenes::FindNamed("SwapButton")) _driver.Click(*swap);
    } else {
        _driver.SetPadButton(PadButton::North, true);
        _driver.Frame();
        _driver.SetPadButton(PadButton::North, false);
    }
}

void Autoplayer::Fight(const Perception::Enemy& target) {
    const auto gun = GameManager::Instance->GetPlayer()->GetComponent<PlayerGunBehaviour>();
    const WeaponObjectPtr& weapon = gun->GetWeaponObject();
    const bool melee = !weapon || weapon->StatsAs<MeleeWeaponSO>();
    const auto mana = GameManager::Instance->GetPlayer()->ManaSystem();
    // A ranged weapon found short of the mana for a shot is put away for the other one, if that one can be used: a
    // melee weapon, or one whose shots the mana pays for. The player notices it a reaction time late, and looks
    // again a moment after a swap.
    const WeaponObjectPtr& other = gun->InactiveWeaponObject();
    const bool otherUsable = other && (other->StatsAs<MeleeWeaponSO>() || mana->HasEnoughMana(other->ManaToUse()));
    if (!melee && mana && !mana->HasEnoughMana(weapon->ManaToUse()) && otherUsable) {
        if (_shortOfManaSince < 0) _shortOfManaSince = Seconds();
        if (Seconds() - _shortOfManaSince >= _sight.ReactionSeconds() && Seconds() - _swappedAt >= SWAP_PAUSE_SECONDS) {
            _intent.interact = false;
            SwapWeapons();
            _swappedAt = Seconds();
            _shortOfManaSince = -1;
        }
    } else {
        _shortOfManaSince = -1;
    }
    const Vec2 here = Hero()->Position();
    const float distance = Distance(target.position, here);
    // A boss is shot from further off, on the move, out of the reach of its blows.
    const float tooClose = target.boss ? BOSS_TOO_CLOSE : RANGED_TOO_CLOSE;
    const Vec2 away = distance > 1e-3f ? Normalized(here - target.position) : Vec2(1, 0);
    const Vec2 round = Rotated(away, static_cast<int>(Seconds() / CIRCLING_SECONDS) % 2 == 0 ? 90.0f : -90.0f);
    // With a ranged weapon it keeps its distance. Hit back by a boss at close quarters, a player with a melee weapon
    // steps out of its reach for a moment, once the blow has been felt, before going in again.
    const float sinceFelt = Seconds() - _heroHurtAt - _sight.ReactionSeconds();
    const bool backsOff = melee ? target.boss && sinceFelt >= 0 && sinceFelt < BACK_OFF_SECONDS : distance < tooClose;
    if (distance > (melee ? MELEE_REACH : target.boss ? BOSS_RANGED_REACH : RANGED_REACH)) {
        _intent.move = WayTo(target.position);
    } else if (backsOff) {
        // Backing off round it, not straight into a corner.
        _intent.move = Normalized(away + round * 0.8f);
    } else if (!melee && target.boss) {
        _intent.move = round;
    }
    if (Seconds() - _lastProgress > GIVE_UP_SECONDS && !CanGetTo(target.position)) {
        _outOfReach.emplace_back(target.entity.Get());
        return;
    }
    if (_target.Get() != target.entity.Get() || target.health < _targetHealth) {
        _target = Ref<const Entity>(target.entity.Get());
        _targetHealth = target.health;
        _targetHurtAt = Seconds();
    } else if (target.health > _targetHealth) {
        // A shield that grows back.
        _targetHealth = target.health;
    } else if (const float unhurt = Seconds() - _targetHurtAt;
               unhurt > UNHURT_SECONDS && distance > 0.1f && (melee || distance >= RANGED_TOO_CLOSE)) {
        const float way = static_cast<int>(unhurt / CIRCLING_SECONDS) % 2 == 0 ? 90.0f : -90.0f;
        const Vec2 toTarget = Normalized(target.position - here);
        _intent.move = Normalized(Rotated(toTarget, way) + toTarget * (melee ? 0.5f : 0.0f));
    }
    _intent.attack = true;
}

Vec2 Autoplayer::OutOfBeams(Vec2 move) {
    const std::vector<std::pair<Vec2, Vec2>>& beams = _sight.Known().beams;
    if (beams.empty()) {
        _outOfBeams.reset();
        return move;
    }
    const auto inBeam = [&](Vec2 place, float clearance) {
        return std::ranges::any_of(beams, [&](const auto& beam) {
            const Vec2 along = beam.second - beam.first;
            const float t =
                std::clamp(glm::dot(place - beam.first, along) / std::max(glm::dot(along, along), 1e-6f), 0.0f, 1.0f);
            return Distance(place, beam.first + along * t) < clearance;
        });
    };
    const Vec2 here = Hero()->Position();
    const auto isWayTo = [&](Vec2 place) {
        return !inBeam(place, BEAM_SAFE) &&
               !Physics::Raycast(here, Normalized(place - here), Distance(place, here) + BEAM_WALL,
                                 LayerMask::Named({"Obstacle"}));
    };
    // Out of a line, the player goes on to clear floor and stands there; a step that would lead into one is not made.
    if (_outOfBeams && (Distance(here, *_outOfBeams) < ARRIVAL_DISTANCE || inBeam(*_outOfBeams, BEAM_CLEARANCE))) {
        _outOfBeams.reset();
    }
    if (!_outOfBeams && inBeam(here, BEAM_CLEARANCE)) {
        // The nearest clear floor round the player that no wall stands before.
        for (float step = BEAM_STEP; step <= BEAM_SEARCH && !_outOfBeams; step += BEAM_STEP) {
            for (int i = 0; i < BEAM_WAYS; ++i) {
                const Vec2 place = here + Rotated(Vec2(1, 0), 360.0f * static_cast<float>(i) / BEAM_WAYS) * step;
                if (isWayTo(place)) {
                    _outOfBeams = place;
                    break;
                }
            }
        }
    }
    if (_outOfBeams) return Normalized(*_outOfBeams - here);
    if (inBeam(here, BEAM_CLEARANCE) || !inBeam(here + move * BEAM_LOOKAHEAD, BEAM_CLEARANCE)) return move;
    return Vec2(0);
}

Vec2 Autoplayer::WayTo(Vec2 target) {
    const Vec2 here = Hero()->Position();
    if (!_guide) _guide = Object::Create("Bot Guide")->AddComponent<NavAgent>();
    _guide->Warp(here);
    _guide->SetDestination(target);
    const Vec2 next = _guide->HasPath() && _guide->Corners().size() > 1 ? _guide->Corners()[1] : target;
    return Distance(next, here) > 1e-4f ? Normalized(next - here) : Vec2(0);
}

bool Autoplayer::CanGetTo(Vec2 target) {
    WayTo(target);
    // Without a path the guide stands already as near as it can get.
    const bool path = _guide->HasPath() && !_guide->Corners().empty();
    return Distance(path ? _guide->Corners().back() : Hero()->Position(), target) < MELEE_REACH;
}

void Autoplayer::PlanLevel() {
    _waypoints.clear();
    _outOfReach.clear();
    _nextWaypoint = 0;
    _unreachable.clear();
    _bossesInSight.clear();
    _bossFightSince = -1;
    const GeneratedLevel& level = Scenes::FindComponent<LevelGenerator>()->Level();
    const RoomInstance* spawn = nullptr;
    const RoomInstance* end = nullptr;
    std::vector<const RoomInstance*> goals;
    for (const Ref<RoomInstance>& room : level.rooms) {
        _occurred["rooms"].insert(room->Template().AssetPath());
        if (room->DisplayName() == "Spawn") spawn = room.Get();
        if (room->DisplayName() == "End") end = room.Get();
        if (room->DisplayName().starts_with("Chest")) goals.push_back(room.Get());
    }
    if (!spawn || !end) return;
    goals.push_back(end);

    const RoomInstance* current = spawn;
    for (const RoomInstance* goal : goals) {
        for (const DoorInstance& door : current->RouteTo(*goal)) {
            _waypoints.push_back({door.position - Vec2(door.facing) * STEP_BEFORE_DOOR});
            _waypoints.push_back({door.FarEnd().position + Vec2(door.facing) * STEP_INTO_ROOM});
        }
        current = goal;
        if (const auto chest = goal->GetObject().GetComponentInChildren<InteractableChest>()) {
            _waypoints.push_back({chest->Position() + Vec2(0, -0.9f), true});
        }
    }
    if (const auto exit = end->GetObject().GetComponentInChildren<OnTriggerAction>()) {
        _waypoints.push_back({exit->Position()});
    }
}

void Autoplayer::Apply(const Intent& intent) {
    if (_driver.IsPhone()) {
        const Ref<Object> stick = Scenes::FindNamed("Joystick");
        const Ref<Object> base = stick ? stick->Find("Base") : Ref<Object>();
        if (base && base->IsActive()) {
            const Rect area = RectTransform::Of(*base).ScreenRect();
            const Vec2 middle = area.Center();
            const float reach = area.Size().x / 2;
            if (Length(intent.move) > 0.1f) {
                if (!std::exchange(_fingerOnStick, true)) {
                    _driver.Send(TouchEvent{STICK_FINGER, TouchEvent::Phase::Down, middle});
                }
                _driver.Send(TouchEvent{STICK_FINGER, TouchEvent::Phase::Move, middle + intent.move * reach});
            } else if (std::exchange(_fingerOnStick, false)) {
                _driver.Send(TouchEvent{STICK_FINGER, TouchEvent::Phase::Up, middle});
            }
        }
        // A finger on the shoot button is lifted even when a window has hidden the button since, or the next touch
        // of that finger would not be a new one.
        if (!intent.attack && _fingerOnShoot) {
            _driver.Send(TouchEvent{SHOOT_FINGER, TouchEvent::Phase::Up, *std::exchange(_fingerOnShoot, {})});
        } else if (const Ref<Object> shoot = Scenes::FindNamed("ShootButton");
                   shoot && intent.attack && !_fingerOnShoot) {
            _fingerOnShoot = RectTransform::Of(*shoot).ScreenRect().Center();
            _driver.Send(TouchEvent{SHOOT_FINGER, TouchEvent::Phase::Down, *_fingerOnShoot});
        }
        const Ref<Object> interact = Scenes::FindNamed("InteractButton");
        if (interact && intent.interact) {
            const Vec2 point = RectTransform::Of(*interact).ScreenRect().Center();
            _driver.Send(TouchEvent{INTERACT_FINGER, TouchEvent::Phase::Down, point});
            _driver.Frame();
            _driver.Send(TouchEvent{INTERACT_FINGER, TouchEvent::Phase::Up, point});
        }
    } else {
        if (intent.move != _applied.move) _driver.SetPadStick(intent.move);
        if (intent.attack != _applied.attack) _driver.SetPadButton(PadButton::West, intent.attack);
        if (intent.interact) {
            _driver.SetPadButton(PadButton::South, true);
            _driver.Frame();
            _driver.SetPadButton(PadButton::South, false);
        }
    }
    _applied = intent;
    _applied.interact = false;
}

void Autoplayer::ReleaseControls() {
    if (_applied.attack || Length(_applied.move) > 0 || _fingerOnStick || _fingerOnShoot) Apply({});
}

void Autoplayer::TopUp() {
    HealthSystem* health = HeroHealth();
    if (!health || health->IsDead()) return;
    health->SetHealth(health->MaxHealth());
    const auto& mana = GameManager::Instance->GetPlayer()->ManaSystem();
    if (mana && mana->Mana() < mana->MaxMana()) mana->AddMana(mana->MaxMana() - mana->Mana());
}

std::string Autoplayer::Whereabouts() const {
    std::string where = fmt::format("scene {}, {:.0f} s of game time", Scenes::ActiveName(), Seconds());
    if (!_stall.empty()) where = _stall + "; " + where;
    if (!_driver.Errors().empty()) where = "an error was logged; " + where;
    if (DungeonPhaseManager::Instance && GameManager::Instance && Scenes::ActiveName() == "SC_DungeonTesting") {
        where += fmt::format(", {} level {} (level {} of the run)",
                             EnumName(DungeonPhaseManager::Instance->GetDungeonPhase()),
                             GameManager::Instance->CurrentTimesToChangePhase(), _levels);
    }
    if (Object* hero = Hero()) {
        where += fmt::format(", player at ({:.1f}, {:.1f})", hero->Position().x, hero->Position().y);
        where += fmt::format(" with health {} and shield {}", HeroHealth()->Health(), HeroHealth()->Shield());
        const auto gun = GameManager::Instance->GetPlayer()->GetComponent<PlayerGunBehaviour>();
        for (const WeaponObjectPtr* weapon : {&gun->GetWeaponObject(), &gun->InactiveWeaponObject()}) {
            if (*weapon && (*weapon)->Stats()) {
                where +=
                    fmt::format(", {} {}", EnumName((*weapon)->GetWeaponRarityType()), (*weapon)->Stats()->AssetName());
            }
        }
        if (GameManager::Instance->GameLogicStopped()) where += ", game frozen";
    }
    if (_nextWaypoint < _waypoints.size()) {
        where +=
            fmt::format(", heading for waypoint {} of {} at ({:.1f}, {:.1f})", _nextWaypoint + 1, _waypoints.size(),
                        _waypoints[_nextWaypoint].position.x, _waypoints[_nextWaypoint].position.y);
    }
    where += fmt::format(", {} enemies alive", _aliveEnemies);
    if (Hero()) {
        for (const Ref<Entity>& enemy : LivingEnemies()) {
            where += fmt::format(", {} at ({:.1f}, {:.1f}) with {}{}", FamilyOf(enemy->GetObject()),
                                 enemy->Position().x, enemy->Position().y, enemy->GetHealthSystem()->Health(),
                                 enemy->GetHealthSystem()->Invulnerable() ? " behind a shield" : "");
        }
    }
    const std::vector<std::string> buttons = Driver::ButtonNames();
    if (!buttons.empty()) where += fmt::format(", buttons shown: {}", fmt::join(buttons, ", "));
    return where;
}

std::string Autoplayer::Summary() const {
    uint64_t hash = 14695981039346656037ull;
    hash = Fnv(hash, Scenes::ActiveName());
    hash = Fnv(hash, fmt::format("{} {} {} {}", _levels, fmt::join(_bosses, ","), _driver.FrameCount(), _completed));
    if (Object* hero = Hero()) {
        hash = Fnv(hash, fmt::format("{:.4f} {:.4f} {} {}", hero->Position().x, hero->Position().y,
                                     HeroHealth()->Health(), HeroHealth()->Shield()));
    }
    if (GameManager::Instance) hash = Fnv(hash, fmt::format("{}", GameManager::Instance->CurrentTimesToChangePhase()));
    if (DungeonPhaseManager::Instance) hash = Fnv(hash, EnumName(DungeonPhaseManager::Instance->GetDungeonPhase()));

    nlohmann::ordered_json summary;
    summary["completed"] = _completed;
    summary["scene"] = Scenes::ActiveName();
    summary["levels"] = _levels;
    summary["bosses"] = _bosses;
    summary["revives"] = _revives;
    summary["coins_doubled"] = _doubled;
    summary["frames"] = _driver.FrameCount();
    summary["errors"] = _driver.Errors().size();
    summary["digest"] = fmt::format("{:016x}", hash);
    summary["seconds"] = std::round(Seconds());
    for (const Death& death : _deaths) {
        summary["deaths"].push_back({{"where", death.where},
                                     {"boss", death.boss},
                                     {"near", death.near},
                                     {"seconds", std::round(death.seconds)}});
    }
    for (const BossFight& fight : _bossFights) {
        summary["boss_fights"].push_back(
            {{"boss", fight.boss}, {"seconds", std::round(fight.seconds)}, {"won", fight.won}});
    }
    // Health and shield lost a minute in each phase, and the minutes played there.
    for (const auto& [phase, seconds] : _phaseSeconds) {
        const auto damage = _damageTaken.find(phase);
        summary["damage_per_minute"][phase] =
            std::round((damage == _damageTaken.end() ? 0 : damage->second) / (static_cast<double>(seconds) / 60) * 10) /
            10;
        summary["minutes"][phase] = std::round(static_cast<double>(seconds) / 60 * 100) / 100;
    }
    summary["occurred"] = _occurred;
    if (AchievementManager::Instance && AchievementManager::Instance->IsDictionaryCreated()) {
        std::vector<std::string> advanced;
        for (const AchievementContainer& achievement : AchievementManager::Instance->GetAchievementDictionary()) {
            const auto before = _achievementsAtStart.find(achievement.AchievementId());
            if (achievement.Data().currentValue > (before == _achievementsAtStart.end() ? 0 : before->second)) {
                advanced.push_back(achievement.AchievementId());
            }
        }
        summary["achievements"] = advanced;
    }
    return summary.dump();
}

int RunBot(const EngineOptions& options, const BotOptions& botOptions) {
    Driver driver({.engine = options, .drawn = false, .echoLog = true});
    Autoplayer bot(driver, botOptions);
    const bool played = bot.Play();
    if (!played) std::cerr << "The bot stopped: " << bot.Whereabouts() << '\n';
    if (bot.IsDead()) std::cerr << "The player died: " << bot.Whereabouts() << '\n';
    for (const std::string& error : driver.Errors()) std::cerr << "logged error: " << error << '\n';
    std::cout << bot.Summary() << '\n';
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace duskar
