#include "ai/behaviours/abbadon/abbadon_counter_behaviour.h"
#include "ai/behaviours/abbadon/cross_bullet_behaviour.h"
#include "ai/behaviours/abbadon/fire_patterns_behaviour.h"
#include "ai/behaviours/abbadon/laser_fireball_behaviour.h"
#include "ai/behaviours/abbadon/throwing_fire_behaviour.h"
#include "dungeon/flow/game_manager.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "framework/audio/audio_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "support/game/boss_test.h"

namespace duskar {
namespace {

class AbbadonTest : public BossTest {
protected:
    void FaceAbbadon(float health = 1, Vec2 position = {4, 0}) { FaceBoss("abbadon", health, position); }
};

TEST_F(AbbadonTest, SmokeEachAttack) {
    FaceAbbadon();
    printf("fire %f\n", Perform(*Attack<ThrowingFireBehaviour>()));
    printf("cross %f\n", Perform(*Attack<CrossBulletBehaviour>()));
    printf("laser %f\n", Perform(*Attack<LaserFireballBehaviour>()));
    printf("patterns %f\n", Perform(*Attack<FirePatternsBehaviour>()));
    SaveScreenshot("/tmp/bf-abbadon.png");
}

}  // namespace
}  // namespace duskar
