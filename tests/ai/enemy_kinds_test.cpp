/*
 * Pits enemies against a player in a small arena. One test loads a new arena for each kind and
 * start position, wakes the enemy with a hit and waits until the player is hurt. The other runs
 * seven enemies at once through 30 seeded layouts and stops as soon as one runs without getting
 * anywhere or leaves the walkable floor.
 */
#include <set>

#include "ai/bodies/bot.h"
#include "ai/enemy_ai.h"
#include "entities/profile/entity_profile.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_surface.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

constexpr std::string_view FOLDER = "records/enemies/";

/// Such as "plains/bandit".
std::vector<std::string> AllKinds() {
    std::vector<std::string> kinds;
    for (const std::string& path : Assets::ListRecords("records/enemies")) {
        // FOLDER ends with a slash, so "records/enemies/plains/bandit" is cut to "plains/bandit".
        // Records under a bases folder are left out.
        if (path.find("/bases/") == std::string::npos) kinds.push_back(path.substr(FOLDER.size()));
    }
    return kinds;
}

TEST_F(ArenaTest, EveryKindOfEnemyFindsAndHurtsAPlayerWhoStandsStill) {
    std::set<EntityGroupType> families;
    // Declared outside the loops because the subscribed lambda keeps a reference to it, which must
    // stay valid after an iteration ends.
    int hits = 0;
    for (const std::string& kind : AllKinds()) {
        for (const Vec2 start : {Vec2(4, 0), Vec2(-3, -2), Vec2(0, 4), Vec2(0, -4)}) {
            LoadArena();
            hits = 0;
            GetPlayer()->GetHealthSystem()->OnDamage.Subscribe(GetPlayer().Get(), [&hits] { ++hits; });
            const Ref<EnemyAI> enemy = SpawnEnemy(kind, start);
            const Ref<Bot> body = enemy->GetBot();
            families.insert(body->GetEntityProfile()->GetEntityProfileSO()->entityGroupType);
            EXPECT_THAT(body->EntityAnimator()->MissingTargets(), testing::IsEmpty()) << kind;

            RunFrames();
            body->GetHealthSystem()->Damage(1, {});
            EXPECT_TRUE(RunUntil([&] { return hits > 0; })) << kind << " from " << start.x << ", " << start.y;
        }
    }
    // Every family that is not a boss's.
    std::set<EntityGroupType> enemyFamilies;
    // Comparing whole sets fails both when a family has no kind in the records and when a kind
    // belongs to None or to a boss family.
    for (const EntityGroupType family : EnumValues<EntityGroupType>()) {
        if (family != EntityGroupType::None && !EnumName(family).starts_with("Boss_")) enemyFamilies.insert(family);
    }
    EXPECT_EQ(families, enemyFamilies);
}

/// Notices a body whose feet run for a whole second while it gets nowhere.
class TreadmillWatch {
public:
    explicit TreadmillWatch(const Ref<Bot>& body) : _body(body) {}

    /// Call each frame.
    bool IsWalkingOnTheSpot() {
        // Distance is taken from the anchor and not from the last frame, so slow progress adds up:
        // at 0.01 a frame the anchor moves on after about 21 frames, while trembling within 0.2
        // lets the second run out.
        if (!_body->EntityAnimator()->GetBool(Entity::IS_RUNNING) || Distance(_body->Position(), _anchor) > 0.2f) {
            _anchor = _body->Position();
            _since = Time::Now();
        }
        return Time::Now() - _since > 1;
    }

private:
    Ref<Bot> _body;
    Vec2 _anchor{0};
    double _since = Time::Now();
};

TEST_F(ArenaTest, GroupsGetRoundCoverWithoutStickingOrWalkingOnTheSpot) {
    const std::string kinds[] = {"plains/bandit",        "plains/troll",  "dungeon/spider", "castle/knight_archer",
                                 "castle/vampire_feral", "dungeon/golem", "inferno/demon"};
    std::set<size_t> attackers;
    for (int seed = 1; seed <= 30; ++seed) {
        RandomGenerator dice(seed);
        // A pocket, a wall with a gap of one tile, and scattered blocks.
        arenaCover = {{3, 1}, {4, 1}, {5, 1}, {5, 0}, {5, -1}, {4, -2}, {5, -2}, {-4, 3}, {-4, 2}, {-4, 1}, {-4, -1}};
        // Loose blocks land in row 3 or -4, clear of the band from -2.5 to 2.5 in which free spots
        // are drawn.
        for (int i = 0; i < 6; ++i) arenaCover.push_back({dice.Range(-9, 9), dice.Range(0, 2) ? 3 : -4});
        LoadArena();
        // Seeded after LoadArena, so numbers drawn while loading cannot shift the fight.
        Random::Generator() = RandomGenerator(seed);
        GetPlayer()->GetHealthSystem()->SetInvulnerable(true);

        const auto freeSpot = [&] {
            const float x = dice.Range(-8.0f, 8.0f);
            return *NavSurface::SamplePosition({x, dice.Range(-2.5f, 2.5f)}, 3);
        };
        std::vector<Ref<EnemyAI>> enemies;
        std::vector<TreadmillWatch> watches;
        attackers.clear();
        for (const std::string& kind : kinds) {
            const size_t index = enemies.size();
            // Indices 2 and 5, the spider and the golem, take turns.
            enemies.push_back(SpawnEnemy(kind, freeSpot(), {.takesTurns = index % 3 == 2}));
            watches.emplace_back(enemies.back()->GetBot());
            enemies.back()->OnAttackPressed.Subscribe(GetPlayer().Get(),
                                                      [&attackers, index] { attackers.insert(index); });
        }

        for (int frame = 0; frame < 25 * 60; ++frame) {
            // The player turns up somewhere else every five seconds, and everyone hears of it.
            if (frame % (5 * 60) == 0) {
                GetPlayer()->GetObject().SetPosition(freeSpot());
                // Raising the event directly skips Damage, so the five alarms of a run do not wear
                // the enemies down.
                for (const auto& enemy : enemies) enemy->GetBot()->GetHealthSystem()->OnDamage.Raise(0);
            }
            RunFrames();
            for (size_t i = 0; i < enemies.size(); ++i) {
                const Vec2 at = enemies[i]->Position();
                ASSERT_FALSE(watches[i].IsWalkingOnTheSpot())
                    << kinds[i] << " at " << at.x << ", " << at.y << ", seed " << seed << ", frame " << frame;
                ASSERT_TRUE(NavSurface::SamplePosition(at, 0.4f)) << kinds[i] << " left the floor, seed " << seed;
            }
        }
        // The set counts an enemy once however often it attacks, so at most two of the seven may
        // fail to attack in a run.
        EXPECT_GE(attackers.size(), 5u) << "seed " << seed;
    }
}

}  // namespace
}  // namespace duskar
