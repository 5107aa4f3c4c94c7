/*
 * Plays the lobby and dungeon scenes for a test. Entering the lobby, starting a run and skipping a
 * level all end in the same wait, which deals with a card offer and then makes the hero
 * invulnerable. Walking goes through the gamepad stick, steered by a throwaway navigation agent,
 * while clearing or replacing a room acts on the objects directly and needs a loaded level.
 */
#include "support/game/run_test.h"

#include "dungeon/cards/buff_card.h"
#include "dungeon/cards/phase_buff_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/health/health_system.h"
#include "framework/display/game_platform.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/layout_generator/level_graph.h"
#include "platform/layout_generator/room_template.h"
#include "platform/navigation/nav_agent.h"
#include "platform/storage/settings.h"
#include "screens/cutscenes/in_game_cutscene_manager.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.3f;
// Counted in stepped frames, so about 1200 of them at 1/60 s, however long they really take.
constexpr float MAX_WALK_SECONDS = 20;

void MarkCutscenesSeen() {
    for (int phase = 0; phase < RUN_PHASES; ++phase)
        Settings::SetInt(InGameCutsceneManager::GetPhaseCutscene(phase), 1);
    Settings::SetInt("CutsceneEndGame", 1);
}

}  // namespace

void RunTest::EnterLobby() {
    MarkCutscenesSeen();
    LoadScene("SC_Lobby");
    WaitForLevel();
}

void RunTest::StartRun() {
    // The long-lived keepers have filled their tables by the time a player leaves the lobby.
    EnterLobby();
    LoadScene("SC_DungeonTesting");
    WaitForLevel();
}

void RunTest::WaitForLevel() {
    const auto isOpen = [] {
        return !LoadingManager::Instance->IsLoading() && !Game().GameLogicStopped() &&
               !CloudTransitionManager::Instance->IsShowingClouds();
    };
    // Ends on whichever comes first, the open level or a card offer. If both hold, the level
    // counts as open and no card is clicked.
    ASSERT_TRUE(RunUntil([&] { return isOpen() || Scenes::FindComponent<BuffCard>(); }));
    if (!isOpen()) {
        // Offers that are passed by count too.
        ++cardOffers;
        RunSeconds(3);
        // With no room for another buff, the offer is passed by.
        const bool isFull =
            Hero().GetComponent<BuffableEntity>()->GetBuffSOList().size() >= PhaseBuffManager::MAX_BUFFS;
        Click(isFull || passCardOffers ? "Offer/Column/Footer/Continue" : "Card 1");
        ASSERT_TRUE(RunUntil(isOpen));
    }
    // A wait that fails above returns early and does not get here.
    HeroHealth().SetInvulnerable(true);
}

void RunTest::SkipLevel() {
    Game().NextDungeonPhase();
    WaitForLevel();
}

HealthSystem& RunTest::HeroHealth() { return *Hero().GetComponent<HealthSystem>(); }

const GeneratedLevel& RunTest::Level() { return Scenes::FindComponent<LevelGenerator>()->Level(); }

RoomInstance& RunTest::Room(std::string_view displayName) {
    for (const Ref<RoomInstance>& room : Level().rooms) {
        if (room->DisplayName() == displayName) return *room;
    }
    // The caller gets a reference, so there is no null to return for a missing room.
    throw std::out_of_range(fmt::format("The level has no room named {}", displayName));
}

RoomInstance& RunTest::Beyond(const DoorInstance& door) { return *door.FarEnd().connectedRoom; }

bool RunTest::IsShut(const DoorInstance& door) {
    // The room connected to a door is its corridor, which holds the `CorridorDoor`. `Beyond`
    // therefore goes on to the far end to reach the next room.
    return door.connectedRoom->GetObject().GetComponentInChildren<CorridorDoor>()->IsClosed();
}

bool RunTest::WalkTo(Vec2 target) {
    const Ref<Object> guide = Object::Create("Guide");
    const Ref<NavAgent> agent = guide->AddComponent<NavAgent>();
    const auto isOver = [&] {
        return Game().GameLogicStopped() || Distance(Hero().Position(), target) < ARRIVAL_DISTANCE;
    };
    // Each `PushStick` runs one frame, which is why a pass adds one frame's time. The path is
    // planned afresh from where the hero now stands.
    for (float walked = 0; walked < MAX_WALK_SECONDS && !isOver(); walked += FRAME_SECONDS) {
        agent->Warp(Hero().Position());
        agent->SetDestination(target);
        // Corner 0 is the start of the path, under the hero, so corner 1 is the first to head for.
        // Without a path the stick points straight at the target.
        const Vec2 next = agent->HasPath() ? agent->Corners()[1] : target;
        PushStick(Normalized(next - Hero().Position()));
    }
    // Read before the stick is let go, since that runs another frame. Arriving on the very last
    // frame still counts.
    const bool arrived = isOver();
    guide->Destroy();
    // The stick stays where it was pushed, so the hero would otherwise walk on.
    PushStick(Vec2(0));
    return arrived;
}

void RunTest::UseStand(std::string_view name, Control control) {
    const Ref<Object> stand = FindObject(name);
    ASSERT_TRUE(WalkTo(stand->Position() + Vec2(0, -1.2f))) << name;
    RunSeconds(0.3f);
    // `WalkTo` is also true when the game logic stops on the way, so the prompt has to show that
    // the stand was reached.
    ASSERT_TRUE(stand->Find("Prompt")->IsActive()) << name << " is not the one highlighted";
    if (GamePlatform::IsMobile()) {
        Tap(FindObject("InteractButton"));
    } else {
        Press(control);
    }
    RunSeconds(1);
}

bool RunTest::WalkThrough(const DoorInstance& door) {
    // The step follows this door's facing: with a far end at (10, 4) and a facing of (1, 0), the
    // target is (11.7, 4).
    return WalkTo(door.FarEnd().position + Vec2(door.facing) * 1.7f);
}

void RunTest::Clear(RoomInstance& room) {
    ASSERT_TRUE(RunUntil([] { return !Game().GameLogicStopped(); }));
    // A copy, so the loop does not depend on the room's own list while enemies die.
    const std::vector<Ref<Object>> enemies = room.GetComponent<DetectionRoom>()->Enemies();
    for (const Ref<Object>& enemy : enemies) enemy->GetComponent<HealthSystem>()->KillEntity();
    RunFrames();
}

RoomInstance& RunTest::Build(const RoomTemplate& room) {
    // A new number for each call, `test/graph_1` and then `test/graph_2`, keeps a graph from
    // sharing its path with an earlier one.
    const std::string path = fmt::format("test/graph_{}", ++_graphs);
    Assets::Define(
        path, fmt::format("{{type: LevelGraph, paths: [[Room]], defaultSets: [{{rooms: [{}]}}]}}", room.AssetPath()));
    const auto generator = Scenes::FindComponent<LevelGenerator>();
    generator->SetLevelGraph(&Assets::Load<LevelGraph>(path));
    generator->SetTileSet(DungeonPhaseManager::GetDungeon()->GetTileSet());
    Hero().SetPosition(Vec2(100));
    // The old level is destroyed and given a frame before the generator starts on the new one.
    Level().root->Destroy();
    RunFrames();
    const RoutineHandle generation = generator->StartRoutine(generator->Generate());
    // `ASSERT_TRUE` cannot be used in a method that returns a value, so after a timeout the lookup
    // below still runs and may throw.
    EXPECT_TRUE(RunUntil([&] { return !generation.IsRunning(); }));
    return Room("Room");
}

}  // namespace duskar
