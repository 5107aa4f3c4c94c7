#include <chrono>
#include <ctime>
#include <iostream>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "ai/enemy_ai.h"
#include "arena/arena.h"
#include "autoplayer.h"
#include "commands.h"
#include "driver.h"
#include "dungeon/flow/dungeon_phase.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "dungeon/generation/navmesh_manager.h"
#include "entities/health/health_system.h"
#include "entities/player/player.h"
#include "entities/projectiles/base_proyectile.h"
#include "entities/weapons/gun_behaviour.h"
#include "framework/pools/pool_manager.h"
#include "platform/assets/assets.h"
#include "platform/core/random.h"
#include "platform/layout_generator/level_generator.h"
#include "platform/render/render_system.h"
#include "platform/scene/scenes.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/settings.h"
#include "screens/cutscenes/in_game_cutscene_manager.h"
#include "screens/widgets/cloud_transition_manager.h"

namespace duskar {
namespace {

using Clock = std::chrono::steady_clock;

/// When the process began, near enough: the first static to be built.
const Clock::time_point PROCESS_START = Clock::now();

constexpr int CROWD_ROOM = 30;
constexpr int CROWD_ENEMIES = 40;
constexpr int FIGHT_ROOM = 18;
constexpr size_t FIGHT_ENEMIES = 6;
constexpr float FIGHT_DISTANCE = 6;
constexpr float BOSS_DISTANCE = 4;
/// The upper right corner that the boss runs to, as in a boss room of the fight's size.
constexpr Vec2 BOSS_ROOM_CORNER{7, 7};
constexpr float MAX_SETTLE_SECONDS = 10;
constexpr float MAX_INTRODUCTION_SECONDS = 15;
/// Shots leave within this angle of the way away from the player.
constexpr float SHOT_SPREAD_DEGREES = 60;
constexpr int WARM_UP_FRAMES = 120;
/// Each figure is the mean of the quickest of a few rounds of frames, since the machine may be busy with others.
constexpr int ROUNDS = 4;
constexpr int ROUND_FRAMES = 120;
constexpr int LEVELS = 8;
/// Plays of the whole run whose quickest time of each frame counts.
constexpr size_t WHOLE_RUN_PLAYS = 3;
constexpr float MAX_LEVEL_SECONDS = 20;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Round(double value) { return std::round(value * 1000) / 1000; }

/// The mean wall time of the frames that `frame` runs and times, in the quickest round.
double QuickestMeanMs(const std::function<double()>& frame) {
    double quickest = std::numeric_limits<double>::infinity();
    for (int round = 0; round < ROUNDS; ++round) {
        double total = 0;
        for (int i = 0; i < ROUND_FRAMES; ++i) total += frame();
        quickest = std::min(quickest, total / ROUND_FRAMES);
    }
    return quickest;
}

/// Loads a square arena of the first phase, `size` tiles across, and waits until its mesh is built and the game runs.
void LoadArena(Driver& driver, int size) {
    Assets::Define("scenes/playtest_arena", Arena::SceneText({.size = {size, size}}));
    Scenes::Load("playtest_arena");
    driver.Frames(2);
    const bool settled = driver.RunUntil(
        [] {
            return NavmeshManager::Instance && NavmeshManager::Instance->FinishGenerate() && GameManager::Instance &&
                   !GameManager::Instance->GameLogicStopped();
        },
        MAX_SETTLE_SECONDS);
    if (!settled) throw std::runtime_error("the arena did not settle");
}

void MakePlayerInvulnerable() { GameManager::Instance->GetPlayer()->GetHealthSystem()->SetInvulnerable(true); }

/// The enemies stand in a ring around the player, and so come at it from every side.
std::vector<Ref<EnemyAI>> SpawnRing(Driver& driver, int count, float radius, std::string_view kind) {
    std::vector<Ref<EnemyAI>> enemies;
    for (int i = 0; i < count; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const Vec2 place = radius * DirectionOf(angle) * (i % 2 == 0 ? 1.0f : 0.6f);
        enemies.push_back(Arena::SpawnEnemy(kind, place));
    }
    driver.Frames(2);
    return enemies;
}

std::vector<Ref<BaseProyectile>> InFlight() {
    std::vector<Ref<BaseProyectile>> flying;
    for (Ref<BaseProyectile>& shot : PoolManager::Instance->GetObject().GetComponentsInChildren<BaseProyectile>()) {
        if (shot->IsInFlight()) flying.push_back(std::move(shot));
    }
    return flying;
}

/// Launches real shots from the enemies until `count` are in flight, outward so that they cross the room.
void TopUpShots(std::span<const Ref<EnemyAI>> enemies, size_t count, RandomGenerator& random) {
    const Vec2 middle = GameManager::Instance->PlayerTransform()->Position();
    for (size_t flying = InFlight().size(), i = 0; flying < count; ++flying, ++i) {
        const Ref<EnemyAI>& enemy = enemies[i % enemies.size()];
        if (!enemy) continue;
        const Vec2 outward = Normalized(enemy->Position() - middle);
        const Vec2 direction = Rotated(outward, random.Range(-SHOT_SPREAD_DEGREES, SHOT_SPREAD_DEGREES));
        enemy->GetComponent<GunBehaviour>()->ShootBullet(direction, PoolObject::Projectile);
    }
}

/// The mean wall time of an undrawn frame, with `count` shots kept in flight.
double CrowdFrameMs(Driver& driver, size_t count) {
    LoadArena(driver, CROWD_ROOM);
    MakePlayerInvulnerable();
    const std::vector<Ref<EnemyAI>> enemies =
        SpawnRing(driver, CROWD_ENEMIES, CROWD_ROOM * 0.4f, "plains/bandit_archer");
    RandomGenerator random(count);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        TopUpShots(enemies, count, random);
        driver.Frame();
    }
    return QuickestMeanMs([&] {
        TopUpShots(enemies, count, random);
        const auto start = Clock::now();
        driver.Frame();
        return MillisecondsSince(start);
    });
}

/// An ordinary fight: a few of the first phase's enemies against the player, who holds the trigger. Each one that
/// falls is followed by another. A boss may join them.
class Fight {
public:
    explicit Fight(Driver& driver, bool withBoss = false) : _driver(driver) {
        LoadArena(driver, FIGHT_ROOM);
        MakePlayerInvulnerable();
        if (withBoss) {
            Arena::SpawnBoss("goblin", {BOSS_DISTANCE, 0}, BOSS_ROOM_CORNER);
            const bool met =
                driver.RunUntil([] { return !GameManager::Instance->GameLogicStopped(); }, MAX_INTRODUCTION_SECONDS);
            if (!met) throw std::runtime_error("the boss's introduction did not end");
        }
        driver.SetPadButton(PadButton::West, true);
        for (int i = 0; i < WARM_UP_FRAMES; ++i) Frame();
    }
    ~Fight() { _driver.SetPadButton(PadButton::West, false); }

    /// The mean wall time of a frame.
    double MeanFrameMs() {
        return QuickestMeanMs([this] { return Frame(); });
    }

private:
    double Frame() {
        constexpr std::string_view KINDS[] = {"plains/bandit", "plains/bandit_archer", "plains/troll"};
        std::erase_if(_enemies, [](const Ref<EnemyAI>& enemy) {
            return !enemy || !enemy->GetObject().IsActive() || enemy->GetComponent<HealthSystem>()->IsDead();
        });
        for (; _enemies.size() < FIGHT_ENEMIES; ++_spawned) {
            // The golden angle, so that newcomers arrive from ever new sides.
            const float angle = static_cast<float>(_spawned) * 137.5f;
            _enemies.push_back(
                Arena::SpawnEnemy(KINDS[_spawned % std::size(KINDS)], FIGHT_DISTANCE * DirectionOf(angle)));
        }
        const auto start = Clock::now();
        _driver.Frame();
        return MillisecondsSince(start);
    }

    Driver& _driver;
    std::vector<Ref<EnemyAI>> _enemies;
    size_t _spawned = 0;
};

/// Processor time from asking for a level to its mesh being built, in the real dungeon scene.
double LevelMs(Driver& driver) {
    for (int phase = 0; phase < RUN_PHASES; ++phase)
        Settings::SetInt(InGameCutsceneManager::GetPhaseCutscene(phase), 1);
    Scenes::Load("SC_DungeonTesting");
    const auto isOpen = [] {
        return Scenes::ActiveName() == "SC_DungeonTesting" && LoadingManager::Instance &&
               !LoadingManager::Instance->IsLoading() && GameManager::Instance &&
               !GameManager::Instance->GameLogicStopped() && !CloudTransitionManager::Instance->IsShowingClouds();
    };
    if (!driver.RunUntil(isOpen, MAX_LEVEL_SECONDS)) throw std::runtime_error("the first level did not open");
    const Ref<LevelGenerator> generator = Scenes::FindComponent<LevelGenerator>();
    double total = 0;
    for (int i = 0; i < LEVELS; ++i) {
        const Object* before = generator->Level().root.Get();
        const double start = ProcessorMilliseconds();
        LoadingManager::Instance->StartGenerateDungeon();
        const bool built = driver.RunUntil(
            [&] { return generator->Level().root && generator->Level().root.Get() != before; }, MAX_LEVEL_SECONDS);
        if (!built) throw std::runtime_error("a level was not built");
        total += ProcessorMilliseconds() - start;
        driver.Frames(2);
    }
    return total / LEVELS;
}

/// Whether a frame is spent loading is told by what stands before and after it: a change of scene asked for and not
/// over (the next scene is read or built between frames), a scene other than the one before (the frame that built it),
/// or the dungeon's loading overlay up (a level is being generated behind it).
struct LoadingState {
    std::string scene;
    bool loading = false;

    static LoadingState Now() {
        const bool overlay = LoadingManager::Instance && LoadingManager::Instance->IsLoading();
        return {Scenes::ActiveName(), Scenes::IsChanging() || overlay};
    }
    bool LoadsUntil(const LoadingState& after) const { return loading || after.loading || scene != after.scene; }
};

/// The bytes that the program holds on the heap, in megabytes.
double LiveHeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The wall time of each frame of a run, and nothing for one spent loading.
using FrameTimes = std::vector<std::optional<double>>;

struct WholeRuns {
    /// Of the first run.
    FrameTimes frames;
    /// Back in the lobby after each run.
    std::vector<double> heapMb;
};

/// Assisted runs one after another in one process: from the first launch through the ending to the lobby, and from
/// there through the normal door again.
WholeRuns PlayWholeRuns(const EngineOptions& options, int runs) {
    WholeRuns result;
    Driver driver({.engine = options, .drawn = false, .echoLog = false});
    LoadingState before = LoadingState::Now();
    driver.onFrameTimed = [&](double milliseconds) {
        const LoadingState after = LoadingState::Now();
        result.frames.push_back(before.LoadsUntil(after) ? std::nullopt : std::optional(milliseconds));
        before = after;
    };
    for (int run = 0; run < runs; ++run) {
        {
            Autoplayer bot(driver, {.assisted = true});
            if (!bot.Play() || !bot.IsCompleted()) throw std::runtime_error("a whole run failed: " + bot.Whereabouts());
        }
        driver.onFrameTimed = {};
        // Without the bot's own memory, or saves on their way to the disk.
        System::Get<FileWriter>().Flush();
        result.heapMb.push_back(LiveHeapMegabytes());
    }
    for (const std::string& error : driver.Errors()) std::cerr << "error: " << error << '\n';
    return result;
}

/// The slowest frame outside loading, of a few runs of one seed. Those are the same game frame by frame, and each frame
/// counts with the quickest of its times, which keeps out most of what other programs on the machine cost it.
double WorstFrameMs(const std::vector<FrameTimes>& plays) {
    double worst = 0;
    for (size_t frame = 0; frame < plays.front().size(); ++frame) {
        double quickest = std::numeric_limits<double>::infinity();
        for (const FrameTimes& play : plays) {
            if (play.size() != plays.front().size()) throw std::runtime_error("runs of one seed went different ways");
            if (play[frame]) quickest = std::min(quickest, *play[frame]);
        }
        if (std::isfinite(quickest)) worst = std::max(worst, quickest);
    }
    return worst;
}

}  // namespace

int RunBench(const EngineOptions& options) {
    nlohmann::ordered_json figures;
    {
        // Drawn first, so that the launch is the process's own.
        Driver driver({.engine = options, .drawn = true, .echoLog = false});
        driver.Frame();
        figures["launch_ms"] = Round(MillisecondsSince(PROCESS_START));

        Fight fight(driver, true);
        const double drawn = fight.MeanFrameMs();
        const int calls = System::Get<RenderSystem>().Stats().drawCalls;
        driver.SetDrawn(false);
        // What drawing adds to the same fight's simulation.
        figures["draw_ms"] = Round(drawn - fight.MeanFrameMs());
        figures["draw_calls"] = calls;
    }
    {
        Driver driver({.engine = options, .drawn = false, .echoLog = false});
        driver.Frame();
        figures["fight_ms"] = Round(Fight(driver).MeanFrameMs());
        figures["crowd_250_ms"] = Round(CrowdFrameMs(driver, 250));
        figures["crowd_1000_ms"] = Round(CrowdFrameMs(driver, 1000));
        figures["level_ms"] = Round(LevelMs(driver));
        for (const std::string& error : driver.Errors()) std::cerr << "error: " << error << '\n';
    }
    const WholeRuns runs = PlayWholeRuns(options, 3);
    std::vector<FrameTimes> plays{runs.frames};
    while (plays.size() < WHOLE_RUN_PLAYS) plays.push_back(PlayWholeRuns(options, 1).frames);
    figures["worst_frame_ms"] = Round(WorstFrameMs(plays));
    figures["heap_mb"] = Round(runs.heapMb.front());
    figures["heap_growth_mb"] = Round(runs.heapMb.back() - runs.heapMb.front());
    figures["peak_mb"] = Round(PeakMegabytes());
    std::cout << figures.dump() << '\n';
    return EXIT_SUCCESS;
}

}  // namespace duskar
