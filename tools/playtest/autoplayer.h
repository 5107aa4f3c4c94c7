#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "commands.h"
#include "perception.h"
#include "platform/layout_generator/generated_level.h"

namespace duskar {

class Driver;
class Entity;
class InteractableObject;
class InteractablePotion;
class NavAgent;
class RoomInstance;

/// Plays the game from launch as a player would, only through the devices: it presses Play on the menu, hurries the
/// cutscenes, walks to the lobby's door, clears each room, dodges shots, opens the chests, takes a card and leaves by
/// the exit, level after level. A death is revived for an ad when that is offered; after the last boss it watches the
/// ending, takes the doubled coins in the summary and goes on to the lobby, where the hard door stands open.
class Autoplayer {
public:
    Autoplayer(Driver& driver, const BotOptions& options);

    /// Until it is back in the lobby after the run, won or lost, an error is logged, or nothing moves on for too long.
    /// False for the last two.
    bool Play() { return PlayUntil({}); }
    /// Plays as `Play` does, but stops before the first frame on which `stop` holds.
    bool PlayUntil(const std::function<bool()>& stop);
    bool IsDead() const { return _dead; }
    /// A run won that has ended in the lobby with the hard door open.
    bool IsCompleted() const { return _completed; }
    /// Where it stands, for a human.
    std::string Whereabouts() const;
    /// The last line of `run`.
    std::string Summary() const;

    /// Walks the player to `place` along the navigation mesh, frame by frame. False if it is not there in time.
    bool WalkTo(Vec2 place, float maxSeconds);
    /// Presses the interact control once, as at a stand.
    void Interact();
    /// Stands still among the enemies, unassisted, until the player falls: to see the death window once.
    void LetDie() { _lettingDie = true; }
    bool IsLettingDie() const { return _lettingDie; }

    /// Called after each frame of play, for whoever watches.
    std::function<void()> onFrame;

private:
    /// What the bot does with the devices in one frame.
    struct Intent {
        Vec2 move{0};
        bool attack = false;
        bool interact = false;
    };

    void Step();
    void InMenu();
    void InLobby();
    void InDungeon();
    /// Watches a cutscene; the intro it hurries, holding the button or a finger on the screen that types faster, as a
    /// player who has seen it before would. True while one plays.
    bool InCutscene();
    /// The death window: the revive for an ad when it is offered, the lobby otherwise.
    void Died();
    /// The summary of a run won: the doubled coins for an ad, then Continue.
    void InSummary();
    /// True once a window shown for long enough has had the button of that name pressed.
    bool PressAfterReading(std::string_view name);
    /// True while a window is up, which the bot deals with instead of playing.
    bool HandleWindows();
    /// Reads a window that offers buttons for a moment, then presses the one that goes on. True while there is one.
    bool AnswerWindow();
    void Fight(const Perception::Enemy& target);
    /// The nearest enemy within sight that a marker at the edge of the screen points at, unless it is out of reach.
    const Perception::Enemy* NearestMarked() const;
    /// The nearest pick-up worth fetching: a potion that the player needs, or a weapon better than the one in hand.
    Ref<InteractableObject> WantedPickUp();
    /// Puts the weapon in hand away for the other one.
    void SwapWeapons();
    /// The move, or the way out of the lines of fire that a boss marks across the floor while the player stands in
    /// one, or none while a step would lead into one.
    Vec2 OutOfBeams(Vec2 move);
    /// Along the navigation mesh.
    Vec2 WayTo(Vec2 target);
    /// A way along the navigation mesh leads to within a blow of it.
    bool CanGetTo(Vec2 target);
    void PlanLevel();
    void Apply(const Intent& intent);
    void ReleaseControls();
    void TopUp();
    void NoteProgress() { _lastProgress = Seconds(); }
    /// Notes what this frame of a level shows: weapons, buffs, enemies, bosses and the start and end of a boss fight.
    void Observe(const std::vector<Ref<Entity>>& enemies);
    /// Where the player fell, and who stood near.
    void NoteDeath(const std::vector<Ref<Entity>>& enemies);
    float Seconds() const;

    Driver& _driver;
    BotOptions _options;
    Intent _intent;
    Intent _applied;
    bool _fingerOnStick = false;
    /// Where the finger on the shoot button went down.
    std::optional<Vec2> _fingerOnShoot;
    bool _fingerOnCutscene = false;
    std::string _scene;
    std::string _caption;

    Ref<NavAgent> _guide;
    /// Where to go on this level, in order, and what to do there.
    struct Waypoint {
        Vec2 position{0};
        /// Open the chest that stands here.
        bool interact = false;
    };
    std::vector<Waypoint> _waypoints;
    size_t _nextWaypoint = 0;
    const Object* _plannedLevel = nullptr;

    float _lastProgress = 0;
    float _windowSince = -1;
    Vec2 _lastPosition{0};
    float _stuckSince = 0;
    float _unstickUntil = 0;
    Vec2 _unstickDirection{0};
    int _aliveEnemies = 0;
    /// The player's health and shield last frame, and when they last went down.
    int _heroHealth = 0;
    float _heroHurtAt = -100;
    /// What the player has seen of the fight, a reaction time late.
    Perception _sight;
    /// Since when the ranged weapon in hand has lacked the mana for a shot, and when the weapons were last swapped.
    float _shortOfManaSince = -1;
    float _swappedAt = -100;
    /// Where the player goes to be out of the boss's lines of fire.
    std::optional<Vec2> _outOfBeams;
    /// The enemy fought, its health when last hurt, and since when it has not been.
    Ref<const Entity> _target;
    int _targetHealth = 0;
    float _targetHurtAt = 0;
    /// Enemies given up: not harmed for long, with no way to them. They are fought again once a way leads there.
    std::vector<Ref<const Entity>> _outOfReach;
    float _outOfReachCheckedAt = 0;
    /// The least health that each living enemy has had.
    std::vector<std::pair<Ref<Entity>, int>> _lowestHealth;
    Ref<InteractableObject> _fetching;
    float _fetchingSince = 0;
    /// Pick-ups of this level given up. Pooled ones come back as others only on a later level.
    std::vector<Ref<InteractableObject>> _unreachable;

    int _levels = 0;
    /// Health and shield lost in each phase, and the game time played there with the player standing, by phase.
    std::map<std::string, int> _damageTaken;
    std::map<std::string, float> _phaseSeconds;
    /// What the run has met, by record: weapons held or lying on the floor, buffs offered or held, enemies, bosses
    /// and room templates.
    std::map<std::string, std::set<std::string>> _occurred;
    /// The achievements' progress when the run began, by id.
    std::map<std::string, int> _achievementsAtStart;
    struct BossFight {
        std::string boss;
        float seconds = 0;
        bool won = false;
    };
    std::vector<BossFight> _bossFights;
    /// Since when the boss of this level has been fought; negative while none is.
    float _bossFightSince = -1;
    struct Death {
        std::string where;
        std::string boss;
        std::set<std::string> near;
        float seconds = 0;
    };
    std::vector<Death> _deaths;
    bool _wasDead = false;
    std::set<std::string> _bosses;
    std::set<std::string> _bossesInSight;
    int _completionsAtStart = -1;
    /// The game's count of completions has gone up.
    bool _won = false;
    /// The summary's offer of the coins once more has been pressed, and it has paid.
    bool _doubleAsked = false;
    bool _doubled = false;
    /// Revive has been pressed on the death window, and is counted once the player stands again.
    bool _reviveAsked = false;
    /// Continue on the summary, or Lobby on the death window, has been pressed.
    bool _runOver = false;
    bool _completed = false;
    bool _dead = false;
    bool _lettingDie = false;
    int _revives = 0;
    bool _finished = false;
    std::string _stall;
};

}  // namespace duskar
