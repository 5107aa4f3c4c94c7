#pragma once

#include <array>
#include <functional>
#include <set>
#include <string_view>

#include "ai/behaviours/bases/counter_behaviour.h"
#include "ai/enemy_ai.h"
#include "dungeon/flow/game_manager.h"
#include "entities/player/player.h"
#include "framework/audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "support/game/boss_test.h"

namespace duskar {

/// A boss fight that can be cut short in each of the ways that the game cuts one short.
class InterruptedBossTest : public BossTest {
protected:
    /// A restart of the game logic, the player's death and revival a second later, and the boss's own death.
    static constexpr std::array<std::string_view, 3> INTERRUPTIONS{"restart", "player's death", "boss's death"};

    void Interrupt(std::string_view how) {
        if (how == "restart") {
            // As a transition's clouds do: the logic stops for a frame, then starts again.
            GameManager::Instance->StopGameLogic(true);
            RunFrames();
            GameManager::Instance->StopGameLogic(false);
        } else if (how == "player's death") {
            GetPlayer()->GetHealthSystem()->KillEntity();
            RunSeconds(1);
            GameManager::Instance->Revive();
        } else {
            boss->GetHealthSystem()->KillEntity();
        }
    }

    /// Interrupts, and leaves the boss, if it lives, idle: whatever it would do next on its own is not the test's
    /// business. One frame passes.
    void CutShort(std::string_view how) {
        Interrupt(how);
        if (boss && !boss->GetHealthSystem()->IsDead()) boss->GetEntityAI()->SetIdle();
        RunFrames();
    }

    /// The boss, if it lives, is left as it stands between attacks: free to move, open to hits, each attack ready to
    /// be picked again or resting.
    void ExpectLeftClean(const Ref<BossEntity>& survivor, const std::string& context) const {
        if (!survivor || survivor->GetHealthSystem()->IsDead()) return;
        EXPECT_FALSE(survivor->IsStopped()) << context;
        EXPECT_TRUE(survivor->UpdateDirection()) << context;
        EXPECT_FALSE(survivor->GetHealthSystem()->Invulnerable()) << context;
        // A counter is never waited for, and a restart leaves it unended.
        for (const auto& behaviour : survivor->GetObject().GetComponents<EntityBehaviour>())
            EXPECT_TRUE(behaviour->OnEndBehaviour || dynamic_cast<CounterBehaviour*>(behaviour.Get())) << context;
    }

    /// Starts the attack, and gives the sounds that began from then until `until` held.
    std::set<const AudioClip*> HeardUntil(EntityBehaviour& attack, const std::function<bool()>& until) {
        const auto playing = [] {
            std::set<const AudioClip*> clips;
            for (const Ref<AudioSource>& source : Scenes::FindComponents<AudioSource>())
                if (source->IsPlaying()) clips.insert(source->Clip());
            return clips;
        };
        std::set<const AudioClip*> heard;
        const std::set<const AudioClip*> before = playing();
        attack.TriggerBehaviour();
        for (float seconds = 0; !until() && seconds < 10; seconds += Time::Delta()) {
            heard.merge(playing());
            RunFrames();
        }
        heard.merge(playing());
        for (const AudioClip* clip : before) heard.erase(clip);
        return heard;
    }

    static bool IsHeard(const AudioClip* clip) {
        const Ref<AudioSource> source = AudioManager::Instance->GetAudioSourceByClip(clip);
        return source && source->IsPlaying();
    }
};

}  // namespace duskar
