#include <iostream>

#include <fmt/format.h>

#include "autoplayer.h"
#include "commands.h"
#include "driver.h"
#include "dungeon/cards/buff_card.h"
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/game_manager.h"
#include "dungeon/props/on_trigger_action.h"
#include "entities/entity.h"
#include "entities/health/health_system.h"
#include "game_state.h"
#include "platform/scene/scenes.h"
#include "screens/boss/boss_presentation.h"

namespace duskar {
namespace {

/// A sight worth a picture: while `showing` gives a name, the game shows it, and once it has done so for `holdSeconds`
/// the picture is taken under that name. Each name is taken once.
struct Stop {
    std::function<std::optional<std::string>()> showing;
    float holdSeconds = 0;
};

bool InDungeon() { return Scenes::ActiveName() == "SC_DungeonTesting" && DungeonPhaseManager::Instance; }

std::string PhaseName() {
    const int phase = static_cast<int>(DungeonPhaseManager::Instance->GetDungeonPhase()) + 1;
    return fmt::format("phase-{}", phase);
}

Vec2 HeroPosition() { return GameManager::Instance->PlayerTransform()->Position(); }

/// The living enemies, or bosses, with their families.
std::vector<std::pair<Ref<Entity>, std::string>> Fighters(bool bosses) {
    std::vector<std::pair<Ref<Entity>, std::string>> found;
    for (Ref<Entity>& fighter : GameState::LivingEnemies()) {
        if (GameState::IsBoss(*fighter) != bosses) continue;
        std::string family = GameState::FamilyOf(fighter->GetObject());
        found.emplace_back(std::move(fighter), std::move(family));
    }
    return found;
}

/// Every stop of the tour. A new screen adds a line here.
std::vector<Stop> Stops() {
    constexpr float NEAR = 8;
    constexpr float HURT_BOSS = 0.75f;
    return {
        {[]() -> std::optional<std::string> {
             if (Scenes::ActiveName() == "SC_Lobby" && GameState::IsRunning() && Driver::ButtonNames().empty())
                 return "lobby";
             return {};
         },
         0.3f},
        {[]() -> std::optional<std::string> {
             if (Driver::FindButton("Allow") && Driver::FindButton("Refuse")) return "ad-consent";
             return {};
         },
         0.5f},
        {[]() -> std::optional<std::string> {
             if (!Scenes::FindComponents<BuffCard>().empty()) return "card-offer";
             return {};
         },
         2.5f},
        // The first room of each phase, before anything happens in it.
        {[]() -> std::optional<std::string> {
             if (InDungeon() && GameState::IsRunning() && GameManager::Instance->IsFirstRoomInDungeonPhase()) {
                 return PhaseName() + "-spawn";
             }
             return {};
         },
         1},
        {[=]() -> std::optional<std::string> {
             if (!InDungeon() || !GameState::IsRunning()) return {};
             int near = 0;
             for (const auto& [enemy, family] : Fighters(false)) {
                 near += Distance(enemy->Position(), HeroPosition()) < NEAR;
             }
             if (near >= 2) return PhaseName() + "-fight";
             return {};
         },
         0.5f},
        // The minimap, once a level has been crossed.
        {[]() -> std::optional<std::string> {
             if (!InDungeon() || !GameState::IsRunning()) return {};
             for (const Ref<OnTriggerAction>& exit : Scenes::FindComponents<OnTriggerAction>()) {
                 if (exit->GetObject().Name() == "Exit" && Distance(exit->Position(), HeroPosition()) < 4) {
                     return PhaseName() + "-exit-and-minimap";
                 }
             }
             return {};
         },
         0},
        {[]() -> std::optional<std::string> {
             if (!InDungeon() || !BossPresentation::Instance || !BossPresentation::Instance->GetObject().IsActive()) {
                 return {};
             }
             const auto bosses = Fighters(true);
             return fmt::format("boss-card-{}", bosses.empty() ? PhaseName() : bosses.front().second);
         },
         0.8f},
        // Once it is hurt, between two hits, so that it does not flash.
        {[=, lastHealth = -1]() mutable -> std::optional<std::string> {
             if (!InDungeon() || !GameState::IsRunning()) return {};
             for (const auto& [boss, family] : Fighters(true)) {
                 const HealthSystem& health = *boss->GetHealthSystem();
                 const bool unhit = std::exchange(lastHealth, health.Health()) == health.Health();
                 if (unhit && health.Health() < health.MaxHealth() * HURT_BOSS) {
                     return fmt::format("boss-{}-fight", family);
                 }
             }
             return {};
         },
         0.3f},
    };
}

}  // namespace

int RunTour(const EngineOptions& options, const TourOptions& tour) {
    EngineOptions engine = options;
    engine.locale = tour.language == "es" ? "es_ES" : "en_US";
    std::filesystem::create_directories(tour.folder);
    Driver driver({.engine = engine, .drawn = true, .echoLog = true});
    // Only the pictures are drawn.
    driver.SetDrawn(false);

    const std::vector<Stop> stops = Stops();
    std::vector<std::optional<std::string>> shown(stops.size());
    std::vector<float> since(stops.size(), 0);
    std::set<std::string> taken;
    Autoplayer bot(driver, {.hard = false, .assisted = true});
    bot.onFrame = [&] {
        for (size_t i = 0; i < stops.size(); ++i) {
            const std::optional<std::string> name = stops[i].showing();
            if (name != shown[i]) since[i] = driver.GameSeconds();
            shown[i] = name;
            if (!name || taken.contains(*name) || driver.GameSeconds() - since[i] < stops[i].holdSeconds) continue;
            const std::filesystem::path file = tour.folder / (*name + ".png");
            driver.SaveScreenshot(file);
            taken.insert(*name);
            std::cout << file.string() << '\n';
        }
    };
    const bool played = bot.Play();
    if (!played) std::cerr << "The tour stopped: " << bot.Whereabouts() << '\n';
    std::cout << fmt::format("{} pictures\n", taken.size());
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace duskar
