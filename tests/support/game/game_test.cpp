/*
 * Starts the game in place of the bare engine and gives tests ways to sit through an ad, count
 * sounding clips and probe the navigation mesh. The waits step `engine`, so a launch has to come
 * first.
 */
#include "support/game/game_test.h"

#include <algorithm>

#include "app/application.h"
#include "framework/audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "services/ads/ads_management.h"

namespace duskar {

void GameTest::Launch() { LaunchApplication(); }

void GameTest::LaunchApplication() {
    // Assigning alone would build the second engine while the first still lived.
    Close();
    engine = LaunchGame(options);
}

void GameTest::WatchAd() {
    // A failed assertion returns from this method only; the calling test runs on.
    ASSERT_TRUE(RunUntil([] { return *AdsManagement::IsAdShowingNow; })) << "no ad was shown";
    ASSERT_TRUE(RunUntil([] { return !AdsManagement::instance->IsRequestUnderWay(); })) << "the ad did not end";
}

int GameTest::Playing(ActionType action) {
    const auto& bank = AudioManager::GetAudioClips(action);
    int playing = 0;
    for (const Ref<AudioSource>& source : AudioManager::Instance->GetObject().GetComponentsInChildren<AudioSource>())
        playing += source->IsPlaying() && std::ranges::find(bank, source->Clip()) != bank.end();
    return playing;
}

bool GameTest::CanWalk(Vec2 from, Vec2 to, float within) {
    const Ref<Object> walker = Object::Create("Walker");
    const auto agent = walker->AddComponent<NavAgent>();
    agent->Warp(from);
    agent->SetDestination(to);
    // A path may stop short of `to`, so its last corner is measured.
    const Vec2 end = agent->HasPath() ? agent->Corners().back() : agent->NextPosition();
    walker->Destroy();
    return Distance(end, to) <= within;
}

}  // namespace duskar
