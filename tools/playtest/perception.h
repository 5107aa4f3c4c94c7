#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/object.h"

namespace duskar {

class Entity;
class BaseProyectile;
class Camera;

/// What the bot knows of a fight: the enemies, their shots, the bullets of a boss's cross and the lines of fire marked
/// on the floor. Each frame it takes a glimpse of the level, and it knows the one taken a reaction time before: a
/// player acts on what they saw a moment ago, and a shot fired since is not yet known. A newcomer's eyes see only what
/// the camera shows, and nothing that the HUD covers.
class Perception {
public:
    struct Options {
        /// How long after a glimpse the bot acts on it.
        float reactionSeconds = 0;
        /// Only what lies in the camera's view, outside the HUD's panels, is seen.
        bool onScreenOnly = false;
    };

    struct Enemy {
        /// Held by handle, never by address: one that dies can leave its address to the next, which would tie the
        /// bot's play to the heap.
        Ref<Entity> entity;
        Vec2 position{0};
        /// From the glimpse before.
        Vec2 velocity{0};
        /// Health and shield: a blow on either is harm.
        int health = 0;
        bool shielded = false;
        bool boss = false;
        bool dashing = false;
        /// Its animator shows the wind-up of a charge, or the run.
        bool charging = false;
    };
    struct Shot {
        Ref<BaseProyectile> shot;
        Vec2 position{0};
        Vec2 direction{1, 0};
    };
    struct Glimpse {
        float seconds = 0;
        std::vector<Enemy> enemies;
        /// Out of view, but pointed at by their markers at the edge of the screen.
        std::vector<Enemy> marked;
        std::vector<Shot> shots;
        /// The bullets of a boss's cross, armed.
        std::vector<Vec2> crossBullets;
        /// The marks on the floor where bullets fall from the sky.
        std::vector<Vec2> landings;
        /// The lines of fire that a boss marks across the floor, end to end.
        std::vector<std::pair<Vec2, Vec2>> beams;
    };

    explicit Perception(Options options) : _options(options) {}

    /// Takes this frame's glimpse of the level.
    void Look(float seconds);
    /// What the bot knows now: the latest glimpse a reaction time old, or nothing yet.
    const Glimpse& Known() const { return _known; }
    /// The enemy as last known, if it is known.
    const Enemy* Find(const Entity& enemy) const;
    /// Which way a player at `here` steps, from what is known: across the way of an enemy that winds up a charge or
    /// rushes in, away from the bullets of a boss's cross and off the marks where bullets fall, or aside from a shot
    /// about to hit. None when nothing is
    /// coming.
    std::optional<Vec2> WayAside(Vec2 here) const;
    /// Forgets all it has seen, as on a new level, where nothing of the last one is left.
    void Forget();

    /// A place in the world that the player sees: anywhere for an old hand, and for a newcomer in the camera's view
    /// and under none of the HUD's panels.
    bool Sees(Vec2 place) const;
    float ReactionSeconds() const { return _options.reactionSeconds; }

private:
    /// Notes where the camera looks and the HUD's panels in screen pixels, as they stand this frame.
    void LookAtScreen();

    Options _options;
    Ref<Camera> _camera;
    std::vector<Rect> _covered;
    std::deque<Glimpse> _glimpses;
    Glimpse _known;
};

}  // namespace duskar
