/*
 * Plays whole runs, from the lobby door through five phases of three levels to the unlocking of
 * hard mode, and checks what the game shows, plays, saves and rewards on the way. Some cases walk
 * and fight through each level, others skip levels and look only at the outcome. Achievements and
 * the saved loadout carry over between runs within a case, so what must still be locked is checked
 * before the play that may unlock it. The last cases check the phase data and that a seed repeats
 * a run exactly.
 */
#include "ai/bodies/boss_entity.h"
#include "ai/enemy_ai.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/phase_name_manager.h"
#include "dungeon/minimap/minimap_manager.h"
#include "dungeon/props/destroyable_object.h"
#include "dungeon/props/object_params.h"
#include "dungeon/props/on_trigger_action.h"
#include "dungeon/rooms/detection_room.h"
#include "entities/health/health_system.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "entities/profile/entity_profile.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_object.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/camera/camera.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/boss/boss_presentation.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

using testing::Contains;

// Adds the lobby doors, the walk through a level and the boss card to the inherited run fixture.
// The walking helpers use fatal assertions, which end only the helper itself, so callers wrap them
// in ASSERT_NO_FATAL_FAILURE to stop as well.
class RunFlowTest : public RunTest {
protected:
    static PlayerData& Saved() { return PlayerLoadedManager::Instance->GetPlayerData(); }
    static bool IsUnlocked(const std::string& id) {
        return AchievementManager::Instance->GetAchievement(id)->IsUnlocked();
    }
    // The name of the clip is what the cases compare, so the phase's audio source must already
    // have one.
    static std::string Music() { return DungeonPhaseManager::GetAudioSource()->Clip()->Name(); }

    // Walks to the named door, waits for the dungeon scene to become the active one and then for
    // its level. Waiting for the level alone could begin while the lobby is still active.
    void WalkIntoDoor(const char* name) {
        ASSERT_TRUE(WalkTo(Scenes::FindNamed(name)->Position()));
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "SC_DungeonTesting"; }));
        WaitForLevel();
    }

    // Takes the route from the spawn room to the end, clearing each room so that the next door
    // opens, and finishes on the exit trigger, which stops the game logic.
    void WalkToTheExit() {
        for (const DoorInstance& door : Room("Spawn").RouteTo(Room("End"))) {
            ASSERT_TRUE(WalkThrough(door)) << "into " << Beyond(door).GetObject().Name();
            if (Beyond(door).DisplayName() == "Boss") {
                // The card must be watched before the room is cleared, because the name expected
                // on it is read from the living boss.
                ASSERT_NO_FATAL_FAILURE(WatchTheBossCard(Beyond(door)));
            }
            Clear(Beyond(door));
        }
        ASSERT_TRUE(WalkTo(Room("End").GetObject().GetComponentInChildren<OnTriggerAction>()->Position()));
        ASSERT_TRUE(Game().GameLogicStopped());
    }

    /// Every boss of a run is introduced by its own card, under the name of its kind, and
    /// the card then gives the fight back.
    void WatchTheBossCard(RoomInstance& arena) {
        std::string name;
        for (const Ref<Object>& enemy : arena.GetComponent<DetectionRoom>()->Enemies()) {
            // A boss may have company in its arena. Only the enemy that is a BossEntity has its
            // name on the card.
            if (!enemy->GetComponent<BossEntity>()) continue;
            // A cast to a reference throws if the profile is of another type, so a boss with an
            // ordinary profile fails the test here.
            const auto& boss =
                dynamic_cast<const BossProfileSO&>(*enemy->GetComponent<EntityProfile>()->GetEntityProfileSO());
            name = boss.name;
        }
        const Object& card = BossPresentation::Instance->GetObject();
        ASSERT_TRUE(RunUntil([&] { return card.IsActive(); }));
        EXPECT_THAT(ShownTexts(), Contains(name));
        // The card disappearing is not enough: the game logic must be running again too, or the
        // fight could not go on.
        ASSERT_TRUE(RunUntil([&] { return !card.IsActive() && !Game().GameLogicStopped(); }));
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(RunFlowTest, FifteenLevelsLeadFromTheLobbyDoorToHardMode) {
    EnterLobby();
    EXPECT_FALSE(Scenes::FindNamed("Hard Door"));
    EXPECT_FALSE(MinimapManager::Instance->GetObject().IsActive());
    ASSERT_NO_FATAL_FAILURE(WalkIntoDoor("Door"));

    // The name shown in the banner and the music clip, in the order of the phases. The loop below
    // uses the phase as the index, so there must be an entry for each of RUN_PHASES.
    const std::vector<std::pair<const char*, const char*>> places{{"The Plains", "plains"},
                                                                  {"The Castle", "castle"},
                                                                  {"The Jungle", "jungle"},
                                                                  {"The Dungeon", "dungeon"},
                                                                  {"The Inferno", "inferno"}};
    for (int phase = 0; phase < RUN_PHASES; ++phase) {
        for (int level = 1; level <= 3; ++level) {
            const std::string banner = fmt::format("Phase {} - {}\n{}", phase + 1, level, places[phase].first);
            SCOPED_TRACE(banner);
            ASSERT_NO_FATAL_FAILURE(WaitForLevel());
            EXPECT_THAT(ShownTexts(), Contains(banner));
            EXPECT_EQ(Music(), places[phase].second);
            // Cards are offered once in a phase, before its third level. In the second phase
            // (index 1) the total is 1 on levels one and two and 2 on level three.
            EXPECT_EQ(cardOffers, phase + (level == 3));
            // Only the third level of a phase has a boss room.
            EXPECT_EQ(static_cast<bool>(Scenes::FindComponent<FindBossRoom>()), level == 3);
            EXPECT_EQ(static_cast<bool>(Scenes::FindNamed("Jungle")), Phase() == DungeonPhase::Phase_3);
            ASSERT_NO_FATAL_FAILURE(WalkToTheExit());
        }
    }

    ASSERT_TRUE(RunUntil([] { return Saved().HardModeUnlocked(); }));
    // The fifteenth exit ends the run, so no further level may be loading.
    EXPECT_FALSE(LoadingManager::Instance->IsLoading());
    EXPECT_TRUE(IsUnlocked("CG_NO_REVIVE"));
    // This run let the card offers stand instead of passing them, so it does not count as one
    // without buffs. The last assertion after that concerns hard mode, which this run was not.
    EXPECT_FALSE(IsUnlocked("CG_NO_BUFFS"));
    EXPECT_FALSE(IsUnlocked("CH_DUNGEON_FIVE"));

    Game().Lobby();
    // At this moment the news is on the screen and the camera shows the new door. The two further
    // seconds below let that pass before the player walks.
    RunSeconds(3.5f);
    EXPECT_THAT(ShownTexts(), Contains("Hard mode unlocked!"));
    EXPECT_TRUE(Camera::Main()->ViewRect().Contains(Scenes::FindNamed("Hard Door")->Position()));
    EXPECT_TRUE(IsUnlocked("CG_NORMAL"));
    RunSeconds(2);

    ASSERT_NO_FATAL_FAILURE(WalkIntoDoor("Hard Door"));
    // In a hard run the minimap stays hidden in the dungeon as well, not just in the lobby.
    EXPECT_FALSE(MinimapManager::Instance->GetObject().IsActive());
    // Three levels make one phase, which is what the first hard mode achievement asks for.
    for (int level = 0; level < 3; ++level) SkipLevel();
    EXPECT_TRUE(IsUnlocked("CH_DUNGEON_ONE"));
}

TEST_F(RunFlowTest, TheLobbysPathsGoRoundEveryPieceOfFurnitureThatStopsThePlayer) {
    EnterLobby();
    int furniture = 0;
    for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>()) {
        // Triggers do not stop the player and other layers are not furniture, so neither has to be
        // cut out of the mesh.
        if (collider->IsTrigger() || collider->GetObject().GetLayer() != Layer::Named("Prop")) continue;
        ++furniture;
        EXPECT_FALSE(NavSurface::SamplePosition(collider->Bounds().Center(), 0.05f)) << collider->GetObject().Path();
    }
    // Keeps the test from passing because the filter above found nothing to check.
    EXPECT_GT(furniture, 10);
}

TEST_F(RunFlowTest, TheFirstExitSpendsTheSavedLoadoutButNotTheCarriedOne) {
    EnterLobby();
    // The save keeps the rarity as a number, and 2 is Epic, as the check on the carried weapon
    // shows.
    Saved().SetWeaponActive("_LIGHTSWORD", 2);
    StartRun();
    // This request and the one made by SkipLevel come close together, and the count below shows
    // that they must not both take effect.
    Game().NextDungeonPhase();
    SkipLevel();
    EXPECT_EQ(Game().CurrentTimesToChangePhase(), 2) << "an exit is ignored while the curtain moves";

    EXPECT_EQ(Game().GetPlayer()->GetGunBehaviour()->GetWeaponObject()->GetWeaponRarityType(), WeaponRarityType::Epic);
    // A fresh launch reads the save again, so the plain sword found afterwards is what was written
    // and not what was left in memory.
    Launch();
    EnterLobby();
    EXPECT_EQ(Saved().GetActiveWeaponId(), "_SWORD");
}

TEST_F(RunFlowTest, LevelAchievementsTakeEveryPropAndNoHit) {
    StartRun();
    // Collected before the first one breaks, so that the list does not change under the loop.
    const std::vector<Ref<DestroyableObject>> props = Scenes::FindComponents<DestroyableObject>();
    for (const Ref<DestroyableObject>& prop : props) {
        // Checked ahead of every blow, so the achievement may come with the last prop and no
        // earlier.
        ASSERT_FALSE(IsUnlocked("DESTROY_ALL_PHASE"));
        prop->KillEntity();
    }
    EXPECT_TRUE(IsUnlocked("DESTROY_ALL_PHASE"));

    // The hero is invulnerable until this is lifted, and the hit would not count. A single point
    // of damage is enough to spoil the level.
    HeroHealth().SetInvulnerable(false);
    HeroHealth().Damage(1, {});
    SkipLevel();
    EXPECT_FALSE(IsUnlocked("NO_HIT_PHASE"));

    StartRun();
    SkipLevel();
    EXPECT_TRUE(IsUnlocked("NO_HIT_PHASE"));
}

TEST_F(RunFlowTest, TheGamesLastExitRewardsTheWayItWasPlayed) {
    // The count can already be above zero when a second run is played, so each run waits for it to
    // rise instead of for a fixed number.
    const auto completions = [] {
        return StatisticsManager::Instance->GetStatistics(StatisticGroupType::General, "Game_Completed_Total")
            ->statistic->StatisticCount();
    };
    // From the lobby to the last exit with that loadout, standing still in each level's first room.
    const auto play = [&](const char* active, const char* inactive, WeaponRarityType rarity, int pet) {
        EnterLobby();
        Saved().SetWeaponActive(active, static_cast<int>(rarity));
        Saved().SetWeaponInactive(inactive, static_cast<int>(rarity));
        // Pet 0 is a real pet. Having none is marked by the separate value NO_PET.
        Saved().SetPet(pet);
        // Loaded directly, without the walk to the door, so that the player has not moved when the
        // run begins.
        LoadScene("SC_DungeonTesting");
        WaitForLevel();
        if (pet != PlayerData::NO_PET) {
            // The pet appears some time after the level does, and skipping ahead too soon would
            // leave it out of the run.
            ASSERT_TRUE(RunUntil([] { return static_cast<bool>(PlayerPet::Instance->GetBotPet()); }));
        }
        const int before = completions();
        // Starting at 1 gives 5 * 3 - 1 = 14 skips, which lead to the fifteenth level. Its exit is
        // then called directly, as there is no next level to arrive in.
        for (int level = 1; level < RUN_PHASES * 3; ++level) SkipLevel();
        Game().NextDungeonPhase();
        ASSERT_TRUE(RunUntil([&] { return completions() > before; }));
    };

    passCardOffers = true;
    // Two legendary melee weapons, a pet, no cards and no steps: one run that meets the conditions
    // of all the achievements listed below.
    play("_LIGHTSWORD", "_BATTLE_AXE", WeaponRarityType::Legendary, 0);
    for (const char* id : {"CG_TWO_LEGENDARY", "CG_NO_BUFFS", "CG_PET", "CG_NO_REVIVE", "ONLY_MELEE", "CG_NO_MOVEMENT",
                           "PET_PHASE_FIVE", "PET_SURVIVED"}) {
        EXPECT_TRUE(IsUnlocked(id)) << id;
    }
    EXPECT_FALSE(IsUnlocked("ONLY_DISTANCE"));
    EXPECT_FALSE(IsUnlocked("EQUIP_LEGENDARY_WEAPON")) << "the legendaries were not found in the dungeon";

    passCardOffers = false;
    // The opposite loadout: two ranged weapons and no pet. ONLY_DISTANCE was still locked after
    // the first run, so this run is what unlocks it.
    play("_BOW", "_STAR_WAND", WeaponRarityType::Common, PlayerData::NO_PET);
    EXPECT_TRUE(IsUnlocked("ONLY_DISTANCE"));
}

TEST_F(RunFlowTest, DeathFreezesTheGameAndARevivalGivesFiveSecondsOfGrace) {
    StartRun();
    HeroHealth().SetInvulnerable(false);
    HeroHealth().Damage(1000, {});
    const Vec2 place = Hero().Position();
    // The stick stays pushed through death and revival. The hero must not move at all while the
    // game is frozen, but does so once revived.
    PushStick({1, 0});
    RunSeconds(0.5f);
    EXPECT_TRUE(Game().GameLogicStopped());
    EXPECT_EQ(Hero().Position(), place);

    Game().Revive();
    RunSeconds(4.8f);
    EXPECT_GT(Hero().Position().x, place.x + 1);
    // 4.8 seconds after the revival the hit is still refused and health is full. At 5.2 seconds
    // the same hit goes through, so the grace ends between the two.
    EXPECT_FALSE(HeroHealth().Damage(1, {}));
    EXPECT_EQ(HeroHealth().Health(), HeroHealth().MaxHealth());
    RunSeconds(0.4f);
    EXPECT_TRUE(HeroHealth().Damage(1, {}));
}

TEST_F(RunFlowTest, TheWindAfterABossDoesNotBlowInTheMenu) {
    StartRun();
    // A looping sound never ends by itself, so only the change to the menu can have silenced it.
    AudioManager::PlaySound(ActionType::WindAfterBoss, {.looping = true, .removeClip = false});
    Game().MainMenu();
    RunFrames(2);
    EXPECT_FALSE(AudioManager::Instance->GetAudioSourceByClip(AudioManager::GetAudioClip(ActionType::WindAfterBoss)));
}

TEST_F(RunFlowTest, AFilterThatFindsNoEnemyKindFallsBack) {
    StartRun();
    const DungeonPhaseManager& phases = *DungeonPhaseManager::Instance;
    const std::vector<EntityProfileSO*>& all = DungeonPhaseManager::GetDungeon()->EnemiesProfiles();
    const std::vector<EntityProfileSO*> trolls = phases.GetProfilesFiltered("Troll");
    ASSERT_EQ(trolls.size(), 2u);
    EXPECT_EQ(phases.GetProfileFiltered("Troll", 1), trolls[1]);
    // The index is past the two trolls, so the answer is the first of all the phase's profiles and
    // not the first troll.
    EXPECT_EQ(phases.GetProfileFiltered("Troll", 5), all[0]);
    // The filter minds capitals: no name begins with a small troll, so the whole list comes back
    // and the miss is logged once.
    EXPECT_EQ(phases.GetProfilesFiltered("troll"), all);
    EXPECT_EQ(TakeLogged(LogLevel::Info, "No se encontró perfiles que empiecen con: troll"), 1);
}

TEST_F(RunFlowTest, APhaseColoursTheBackgroundOfTheScreenAndOfACameraThatDrawsIntoATexture) {
    EnterLobby();
    // A manager with two cameras of its own, one for the screen and one for the texture, so that
    // both backgrounds can be read.
    const Ref<Object> phases = Spawn(R"(
components:
  DungeonPhaseManager:
    dungeonPhase: Phase_2
    dungeonPhases: [records/phases/plains, records/phases/castle]
    musicAudioSource: ./Music
    mainCamera: ./Screen
    renderTexCamera: ./Texture
children:
  - {name: Music, components: {AudioSource: {output: Music}}}
  - {name: Screen, components: {Camera: {targetSize: 8}}}
  - {name: Texture, components: {Camera: {targetSize: 8}}}
)");
    // Lets the new manager start, so that the calls through Instance below reach it and its
    // cameras.
    RunFrames();
    const Camera& screen = *phases->Find("Screen")->GetComponent<Camera>();
    const Camera& texture = *phases->Find("Texture")->GetComponent<Camera>();
    for (const DungeonPhase phase : {DungeonPhase::Phase_2, DungeonPhase::Phase_1}) {
        DungeonPhaseManager::Instance->SetDungeonPhase(phase);
        const Color color = DungeonPhaseManager::GetDungeon(phase)->BackgroundColor();
        EXPECT_EQ(screen.BackgroundColor(), color) << static_cast<int>(phase);
        EXPECT_EQ(texture.BackgroundColor(), color) << static_cast<int>(phase);
    }
    // If both phases had the same colour, the loop above would pass even with cameras that never
    // change.
    EXPECT_NE(DungeonPhaseManager::GetDungeon(DungeonPhase::Phase_1)->BackgroundColor(),
              DungeonPhaseManager::GetDungeon(DungeonPhase::Phase_2)->BackgroundColor());
}

TEST_F(RunFlowTest, PropKindsAreDrawnByWeight) {
    // Replaces the lobby's record before the lobby is entered, so that the weights below are the
    // ones in use.
    Assets::Define("records/phases/lobby", R"(
type: DungeonPhaseSO
dungeonPhase: Counter
musicClip: music/lobby
backgroundColor: "#000"
objectWeights:
  - {chances: 1, objectSkinsList: [records/props/crate]}
  - {chances: 3, objectSkinsList: [records/props/barrel]}
  - {chances: 0, objectSkinsList: [records/props/pot]}
)");
    EnterLobby();
    std::map<std::string_view, int> draws;
    for (int i = 0; i < 2000; ++i) ++draws[DungeonPhaseManager::GetObjectSkinSO(DungeonPhase::Counter)->AssetName()];
    // The weights add up to 4, so the crate should come in a quarter of 2000 draws. The margin of
    // 70 is more than three and a half standard deviations of about 19.
    EXPECT_NEAR(draws["crate"], 500, 70);
    // Crates and barrels make up all the draws, so a weight of 0 means that the pot is never
    // drawn.
    EXPECT_EQ(draws["crate"] + draws["barrel"], 2000);
}

TEST_F(RunFlowTest, OneSeedAndOneHandOfInputGiveOneRunDrawnOrNot) {
    // The level, where the player and every enemy stand after a fight, and the generator's next draw.
    const auto play = [&](unsigned seed, DisplayMode display) {
        Close();  // so that no save of the last play is still being written while its folder goes
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
        options.seed = seed;
        options.display = display;
        Launch();
        StartRun();
        std::string story;
        const auto at = [](const Object& object) {
            // Four decimals bring out even small drifts in movement.
            return fmt::format("{:.4f},{:.4f}", object.Position().x, object.Position().y);
        };
        for (const Ref<RoomInstance>& room : Level().rooms) {
            story += fmt::format("{} {}; ", room->DisplayName(), at(room->GetObject()));
        }
        Hold(PadButton::West);
        EXPECT_TRUE(WalkThrough(Room("Spawn").RouteTo(Room("End")).front()));
        RunSeconds(4);
        Release(PadButton::West);
        story += fmt::format("hero {}; ", at(Hero()));
        for (const Ref<EnemyAI>& enemy : Scenes::FindComponents<EnemyAI>()) {
            story += fmt::format("{} {} {}; ", enemy->GetObject().Name(), at(enemy->GetObject()),
                                 enemy->GetComponent<HealthSystem>()->Health());
        }
        // The next draw shows whether both plays used the generator equally often, even if
        // everything visible agrees.
        return story + std::to_string(Random::Range(0, 1'000'000));
    };
    const std::string undrawn = play(7, DisplayMode::None);
    // Makes sure that enemies are part of the story, or the comparisons would say nothing about
    // the fight.
    EXPECT_THAT(undrawn, testing::HasSubstr("Enemy"));
    EXPECT_EQ(play(7, DisplayMode::Offscreen), undrawn);
    // A different seed must change the story, which proves that the string is able to tell runs
    // apart.
    EXPECT_NE(play(8, DisplayMode::None), undrawn);
}

}  // namespace
}  // namespace duskar
