/*
 * Plays a range of seeds, each in a child process of this same executable, and gathers their
 * results into one report. Each child's standard output comes back through a pipe, and its last
 * line is parsed as JSON and stored by seed. Once all children have ended, the stored results are
 * walked in seed order to print a table and add up totals by boss, by phase and by kind of thing
 * met. Those totals are then held against the catalogue of the game's records to list what never
 * occurred. The closing line is a JSON summary, and the exit code tells whether a run failed.
 */
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "commands.h"
#include "driver.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "entities/buffs/buff_so.h"
#include "entities/profile/entity_profile_so.h"
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_list.h"
#include "platform/assets/assets.h"
#include "progression/achievements/achievements_so.h"
#include "sweep_line.h"

extern char** environ;

namespace duskar {
namespace {

constexpr const char* PHASES[] = {"records/phases/plains", "records/phases/jungle", "records/phases/castle",
                                  "records/phases/dungeon", "records/phases/inferno"};

/// One `run` in a process of its own, whose last line of output is its summary.
struct Child {
    int seed = 0;
    pid_t pid = 0;
    FILE* output = nullptr;
};

Child Start(const SweepOptions& sweep, const std::filesystem::path& gameData, int seed) {
    std::vector<std::string> arguments = {"duskar-playtest",    "run",        "--seed",
                                          std::to_string(seed), "--platform", sweep.platform};
    if (sweep.bot.hard) arguments.emplace_back("--hard");
    if (sweep.bot.assisted) arguments.emplace_back("--assisted");
    if (sweep.bot.newcomer) arguments.emplace_back("--newcomer");
    if (!gameData.empty()) arguments.insert(arguments.end(), {"--data", gameData.string()});
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into the strings of `arguments`, which must neither change nor go away
    // before the spawn. The null after them marks the end of the list.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for a run");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, while its error output is dropped
    // so that it can't mix with the summary.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    Child child{.seed = seed};
    // `/proc/self/exe` starts the binary now running, wherever it lies, so the first argument is
    // only a name. The call returns its error number, with zero for success.
    const int failed = posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed != 0) throw std::runtime_error("a run cannot be started");
    // The stream now owns the read end, and `Finish` closes both with `fclose`. The parent's own
    // write end had to be closed above, or reading would never come to an end.
    child.output = fdopen(pipe[0], "r");
    return child;
}

/// Its summary, or null when it printed none.
nlohmann::json Finish(Child& child) {
    // Output is read to its end before the wait: a child that fills the pipe would block on
    // writing and never exit if it were waited for first.
    std::string output;
    char buffer[4096];
    while (const size_t read = fread(buffer, 1, sizeof buffer, child.output)) output.append(buffer, read);
    fclose(child.output);
    int status = 0;
    // The wait collects the ended process. Its status isn't looked at, as a run is judged by its
    // summary alone.
    waitpid(child.pid, &status, 0);
    while (output.ends_with('\n')) output.pop_back();
    const size_t lastLine = output.rfind('\n');
    // With exceptions off, text that isn't JSON gives a discarded value, which is no object and so
    // counts as no summary. For "log\n{...}\n" the final newline is already stripped, and the cut
    // falls after the one behind "log".
    return nlohmann::json::parse(output.substr(lastLine == std::string::npos ? 0 : lastLine + 1), nullptr, false);
}

/// Every thing of each kind that a run can meet, by the names the runs report.
std::map<std::string, std::set<std::string>> Catalogue() {
    std::map<std::string, std::set<std::string>> all;
    for (const WeaponBaseSO* weapon : Assets::Load<WeaponList>("records/weapons/lists/all").GetItemList()) {
        all["weapons"].insert(weapon->AssetPath());
    }
    for (const BuffSO* buff : Assets::Load<AllowedBuffsSO>("records/buffs/allowed").buffs) {
        all["buffs"].insert(buff->AssetPath());
    }
    for (const char* path : PHASES) {
        const DungeonPhaseSO& phase = Assets::Load<DungeonPhaseSO>(path);
        for (const EntityProfileSO* enemy : phase.EnemiesProfiles()) all["enemies"].insert(enemy->AssetPath());
        for (const EntityProfileSO* boss : phase.BossesProfiles()) all["bosses"].insert(boss->AssetPath());
    }
    for (const std::string& file : Assets::ListFiles("rooms")) {
        // What the rooms are built from, which is no room itself.
        if (file == "rooms/legends") continue;
        for (const DataNode& room : Assets::Node(file).Entries()) all["rooms"].insert(file + "/" + room.Key());
    }
    for (const AchievementDefinition& achievement :
         Assets::Load<AchievementsSO>("records/achievements").Achievements()) {
        all["achievements"].insert(achievement.steamId);
    }
    return all;
}

}  // namespace

int RunSweep(const EngineOptions& options, const SweepOptions& sweep) {
    // Indexed by distance from the first seed: with `from` at 10, seed 12 goes to slot 2. The
    // table thus keeps seed order.
    std::vector<nlohmann::json> runs(sweep.seeds);
    std::vector<Child> running;
    int next = 0;
    while (next < sweep.seeds || !running.empty()) {
        while (next < sweep.seeds && static_cast<int>(running.size()) < sweep.jobs)
            running.push_back(Start(sweep, options.gameData, sweep.from + next++));
        // The oldest child is waited for first, even if a later one has ended, so its place is
        // filled only once it is done.
        Child child = running.front();
        running.erase(running.begin());
        runs[child.seed - sweep.from] = Finish(child);
    }

    // The table: one line a run.
    const std::string mode =
        fmt::format("{}{}", sweep.bot.hard ? "hard" : "normal", sweep.bot.newcomer ? "/newcomer" : "");
    std::map<std::string, std::vector<double>> fights;
    std::map<std::string, int> lost;
    std::map<std::string, std::map<std::string, int>> occurred;
    // Over all runs, by phase: health and shield lost, and minutes played.
    std::map<std::string, std::pair<double, double>> damage;
    int completed = 0;
    int firstBoss = 0;
    int failed = 0;
    fmt::print("seed mode platform levels bosses seconds end\n");
    for (int seed = sweep.from; seed < sweep.from + sweep.seeds; ++seed) {
        const nlohmann::json& run = runs[seed - sweep.from];
        if (!run.is_object()) {
            fmt::print("{} {} {} - - - no summary\n", seed, mode, sweep.platform);
            // A run without a summary counts as failed and adds nothing to the other totals,
            // though it stays in the number of runs.
            ++failed;
            continue;
        }
        const auto bosses = run["bosses"].get<std::vector<std::string>>();
        completed += run.value("completed", false);
        firstBoss += !bosses.empty();
        // However many errors a run reports, it counts as one failure.
        failed += run.value("errors", 0) > 0;
        fmt::print("{} {} {} {} {} {} {}\n", seed, mode, sweep.platform, run.value("levels", 0),
                   bosses.empty() ? "-" : fmt::format("{}", fmt::join(bosses, "+")), run.value("seconds", 0.0),
                   DeathCauses(run));
        const nlohmann::json bossFights = run.value("boss_fights", nlohmann::json::array());
        for (const nlohmann::json& fight : bossFights) {
            if (fight.value("won", false)) {
                fights[fight.value("boss", "")].push_back(fight.value("seconds", 0.0));
            } else {
                ++lost[fight.value("boss", "")];
            }
        }
        // Held in a named value because `items()` only refers to its object, and a temporary could
        // be gone before the loop reads it.
        const nlohmann::json minutes = run.value("minutes", nlohmann::json::object());
        for (const auto& [phase, played] : minutes.items()) {
            // Rates are turned back into amounts so that long runs weigh more: 10 a minute over 3
            // minutes and 40 over 1 make 70 in 4, or 17.5, where a plain mean of the rates gives
            // 25.
            damage[phase].first += run["damage_per_minute"].value(phase, 0.0) * played.get<double>();
            damage[phase].second += played.get<double>();
        }
        const nlohmann::json kinds = run.value("occurred", nlohmann::json::object());
        for (const auto& [kind, names] : kinds.items()) {
            for (const nlohmann::json& name : names) ++occurred[kind][name.get<std::string>()];
        }
        for (const std::string& id : run.value("achievements", std::vector<std::string>()))
            ++occurred["achievements"][id];
    }
    fmt::print("{} runs: {} beat the first boss, {} completed, {} failed\n", sweep.seeds, firstBoss, completed, failed);
    // A boss enters `fights` only with a won fight, so the division and the shortest and longest
    // times always have a value.
    for (const auto& [boss, seconds] : fights) {
        double sum = 0;
        for (const double s : seconds) sum += s;
        fmt::print("boss {}: won {} in {:.0f} s on average ({:.0f} to {:.0f}), lost {}\n", boss, seconds.size(),
                   sum / seconds.size(), *std::ranges::min_element(seconds), *std::ranges::max_element(seconds),
                   lost[boss]);
    }
    for (const auto& [boss, count] : lost) {
        // Bosses with a win already have their line, and reading `lost[boss]` there added a zero
        // entry for those never lost. This check keeps them from being printed twice.
        if (!fights.contains(boss)) fmt::print("boss {}: won 0, lost {}\n", boss, count);
    }
    nlohmann::ordered_json damagePerMinute;
    for (const auto& [phase, taken] : damage) {
        const double perMinute = taken.second > 0 ? taken.first / taken.second : 0;
        fmt::print("{}: {:.1f} health and shield lost a minute over {:.1f} minutes\n", phase, perMinute, taken.second);
        // Kept to one decimal, as in the printed line: 17.46 becomes 174.6, then 175, then 17.5.
        damagePerMinute[phase] = std::round(perMinute * 10) / 10;
    }

    // What occurred in how many runs, and what never did.
    Driver driver({.engine = options, .drawn = false});
    for (const auto& [kind, names] : Catalogue()) {
        std::vector<std::string> never;
        for (const std::string& name : names) {
            // Looking up a kind that no run reported adds it empty, so it still appears in the
            // summary below.
            if (!occurred[kind].contains(name)) never.push_back(name);
        }
        fmt::print("{}: {} of {} occurred; never: {}\n", kind, names.size() - never.size(), names.size(),
                   never.empty() ? "-" : fmt::format("{}", fmt::join(never, ", ")));
    }
    nlohmann::ordered_json summary;
    summary["runs"] = sweep.seeds;
    summary["first_boss"] = firstBoss;
    summary["completed"] = completed;
    summary["failed"] = failed;
    summary["damage_per_minute"] = damagePerMinute;
    summary["occurred"] = occurred;
    // Dumped without indentation, the summary stays on one line, the same form that `Finish` reads
    // from a run.
    std::cout << summary.dump() << '\n';
    // Only failed runs decide the exit code; one that ends in a defeat without errors doesn't.
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace duskar
