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
#include "entities/projectiles/base_proyectile.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "game_state.h"
#include "platform/render/camera/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "progression/record/coins_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/shops/purchase.h"
#include "screens/boss/boss_presentation.h"
#include "screens/cutscenes/cutscene_manager.h"
#include "screens/hud/weapon_comparator.h"
#include "screens/lobby/iap_shop_ui.h"
#include "screens/lobby/shop_lobby_ui.h"
#include "screens/windows/congratulations_layout_manager.h"
#include "screens/windows/revive_manager.h"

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
std::vector<Stop> Stops(const Driver& driver) {
    static const std::string END_GAME_SEEN = "CutsceneEndGame";
    constexpr float NEAR = 8;
    constexpr float HURT_BOSS = 0.75f;
    return {
        {[]() -> std::optional<std::string> {
             const Ref<Object> screen = Scenes::FindPath("Launch/LaunchScreen");
             if (screen && screen->IsActive()) return "launch";
             return {};
         },
         0.5f},
        // Each slide of the opening, of each phase's story and of the ending, once its caption is written out. Each
        // slide starts from an empty caption; what the caption holds from the cutscene before is not counted.
        {[playing = false, cleared = false, slide = 0,
          caption = std::string()]() mutable -> std::optional<std::string> {
             const Ref<CutsceneManager>& cutscene = CutsceneManager::Instance;
             if (!cutscene || !cutscene->GetObject().IsActive()) {
                 playing = false;
                 return {};
             }
             const std::string& text = cutscene->CutsceneText()->GetText();
             if (!std::exchange(playing, true)) {
                 slide = 0;
                 cleared = false;
             }
             if (text.empty()) cleared = true;
             if (!text.empty() && std::exchange(cleared, false)) ++slide;
             if (slide == 0 || text.empty() || std::exchange(caption, text) != text) return {};
             if (!InDungeon()) return fmt::format("intro-slide-{}", slide);
             // The ending is marked as seen as soon as it begins.
             if (Settings::GetInt(END_GAME_SEEN) == 1) return fmt::format("ending-slide-{}", slide);
             return fmt::format("{}-cutscene-slide-{}", PhaseName(), slide);
         },
         0.5f},
        {[]() -> std::optional<std::string> {
             if (Scenes::ActiveName() == "SC_Lobby" && GameState::IsRunning() && Driver::ButtonNames().empty())
                 return "lobby";
             return {};
         },
         0.3f},
        // Once it is in sight: it may be asked while the launch screen still covers it.
        {[&driver]() -> std::optional<std::string> {
             const Ref<Object> allow = Driver::FindButton("Allow");
             if (allow && Driver::FindButton("Refuse") && driver.PointOf(*allow)) return "ad-consent";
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
        // The hero in each phase as a hit lands: his flash and the vignette at their strongest.
        {[]() -> std::optional<std::string> {
             if (!InDungeon() || !GameState::IsRunning() || !GameState::Hero()) return {};
             for (const Ref<SpriteRenderer>& renderer : GameState::Hero()->GetComponentsInChildren<SpriteRenderer>()) {
                 const MaterialPtr& material = renderer->GetMaterial();
                 if (material && material->white) return PhaseName() + "-hero-hit";
             }
             return {};
         },
         0.07f},
        // Enemy shots in flight round the hero, over each phase's floor, once they have spread out.
        {[=]() -> std::optional<std::string> {
             if (!InDungeon() || !GameState::IsRunning()) return {};
             int near = 0;
             for (const Ref<BaseProyectile>& shot : Scenes::FindComponents<BaseProyectile>()) {
                 near += shot->ProyectileTeam() == TeamEnum::Enemy && Distance(shot->Position(), HeroPosition()) < NEAR;
             }
             if (near >= 3) return PhaseName() + "-enemy-shots";
             return {};
         },
         0.3f},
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
        // Each boss as it winds up an attack, with the warning over its weapon hand.
        {[]() -> std::optional<std::string> {
             if (!InDungeon() || !GameState::IsRunning()) return {};
             for (const auto& [boss, family] : Fighters(true)) {
                 const Ref<Object> warning = boss->GetObject().Find("Gun/Warning");
                 const Ref<SpriteRenderer> renderer = warning ? warning->GetComponent<SpriteRenderer>() : nullptr;
                 if (renderer && renderer->IsEnabled()) return fmt::format("boss-{}-wind-up", family);
             }
             return {};
         },
         0.2f},
        // The pop-up that compares a weapon on the floor with the one in hand, once it has slid in.
        {[]() -> std::optional<std::string> {
             const Ref<WeaponComparator>& comparator = WeaponComparator::Instance;
             if (comparator && comparator->State() == WeaponComparator::PopUpState::Visible) return "weapon-comparator";
             return {};
         },
         0.2f},
        // The summary of the run won, with its offer of the coins once more, and again once the ad has paid it.
        {[]() -> std::optional<std::string> {
             const Ref<CongratulationsLayoutManager>& summary = CongratulationsLayoutManager::Instance;
             if (!summary || !summary->IsShown() || !Driver::FindButton("Continue")) return {};
             return CoinsManager::Instance->HasClaimedCoins() ? "summary-coins-doubled" : "summary";
         },
         0.6f},
    };
}

/// The pictures of a tour, each taken once.
class Album {
public:
    Album(Driver& driver, std::filesystem::path folder) : _driver(driver), _folder(std::move(folder)) {}

    bool Has(const std::string& name) const { return _taken.contains(name); }

    void Take(const std::string& name) {
        if (!_taken.insert(name).second) return;
        const std::filesystem::path file = _folder / (name + ".png");
        _driver.SaveScreenshot(file);
        std::cout << file.string() << '\n';
    }

    size_t Size() const { return _taken.size(); }

private:
    Driver& _driver;
    std::filesystem::path _folder;
    std::set<std::string> _taken;
};

/// What a player opens by themselves before the first run: the menu's windows, the opening, every stand of the lobby
/// and the skin editor. It presses only what is on screen, by name, and walks to the stands.
class Errands {
public:
    Errands(Driver& driver, Autoplayer& bot, Album& album) : _driver(driver), _bot(bot), _album(album) {}

    /// False, with the reason in `failure`, if a screen did not come.
    bool Run() { return Menu() && Opening() && Lobby() && SkinEditor() && Painted() && Fall(); }
    /// Back in the lobby after the run: the achievements screen and its tabs, from the pause window.
    bool AfterRun() { return NoWindow() && OpenPause() && Achievements() && Press("Resume") && NoWindow(); }

    std::string failure;

private:
    static constexpr float WAIT_SECONDS = 30;
    /// Long enough for a window's opening tween and for its texts to settle.
    static constexpr float LOOK_SECONDS = 1;

    void Frame() {
        _driver.Frame();
        if (_bot.onFrame) _bot.onFrame();
    }

    void Look(float seconds = LOOK_SECONDS) {
        for (float until = _driver.GameSeconds() + seconds; _driver.GameSeconds() < until;) Frame();
    }

    bool Until(std::string_view what, const std::function<bool()>& condition, float seconds = WAIT_SECONDS) {
        for (float until = _driver.GameSeconds() + seconds; !condition(); Frame()) {
            if (_driver.GameSeconds() > until) {
                failure = fmt::format("{} did not come", what);
                return false;
            }
        }
        return true;
    }

    bool Shown(std::string_view button) { return static_cast<bool>(Driver::FindButton(button)); }

    bool Reachable(std::string_view button) {
        const Ref<Object> found = Driver::FindButton(button);
        return found && _driver.PointOf(*found);
    }

    /// Presses a shown button, waiting for it if it is on its way or still covered.
    bool Press(std::string_view button) {
        if (!Until(button, [&] { return Reachable(button); })) return false;
        _driver.Click(*Driver::FindButton(button));
        return true;
    }

    /// Opens what `button` leads to, where `shows` names a button that it has, and takes its picture.
    bool Open(std::string_view button, std::string_view shows, const std::string& picture) {
        if (!Press(button) || !Until(shows, [&] { return Shown(shows); })) return false;
        Look();
        _album.Take(picture);
        return true;
    }

    bool PopupGone() {
        return Until("the end of the popup", [this] {
            const bool hidden =
                !Varnis::MessagePopupUIBase::Instance || !Varnis::MessagePopupUIBase::Instance->IsShown();
            return hidden && !Shown("Positive") && !Shown("Negative");
        });
    }

    bool NoWindow() {
        return Until("the closing of every window", [] { return Driver::ButtonNames().empty(); });
    }

    bool Menu() {
        if (!Until(
                "the main menu", [&] { return Shown("Title/Buttons/Play"); }, 2 * WAIT_SECONDS))
            return false;
        if (!Consent()) return false;
        Look();
        _album.Take("main-menu");
        return Open("Title/Buttons/Options", "Erase", "options") && Open("Erase", "Positive", "erase-data-question") &&
               Press("Negative") && PopupGone() && Press("Close") && Press("Title/Buttons/Play");
    }

    bool Opening() {
        return Until("the opening", [] { return Scenes::ActiveName() == "SC_IntroGame"; }) &&
               Until(
                   "the lobby", [] { return Scenes::ActiveName() == "SC_Lobby" && GameState::IsRunning(); },
                   4 * WAIT_SECONDS);
    }

    /// Walks up to a stand and uses it; its window shows `shows`.
    bool Visit(std::string_view stand, Vec2 offset, std::string_view shows, const std::string& picture) {
        const Ref<Object> found = Scenes::FindPath(fmt::format("Stands/{}", stand));
        if (!found) {
            failure = fmt::format("the lobby has no {}", stand);
            return false;
        }
        if (!_bot.WalkTo(found->Position() + offset, WAIT_SECONDS)) {
            failure = fmt::format("the player did not reach the {}", stand);
            return false;
        }
        Look(0.3f);
        _bot.Interact();
        if (!Until(shows, [&] { return Shown(shows); })) return false;
        Look();
        _album.Take(picture);
        return true;
    }

    bool CloseWindow() { return Press("Close") && NoWindow(); }

    /// The question about advertising, which the game asks once, in the menu or in the lobby as the region wants.
    bool Consent() {
        Look(2 * LOOK_SECONDS);
        if (!Shown("Refuse")) return true;
        return Press("Refuse") && Until("the end of the question", [&] { return !Shown("Refuse"); });
    }

    /// The offers of the shop wholly in sight, where a click reaches them.
    std::vector<Ref<ItemShopUI>> Offers() const {
        std::vector<Ref<ItemShopUI>> shown;
        for (Ref<ItemShopUI>& offer : Scenes::FindComponents<ItemShopUI>()) {
            Object* items = offer->GetObject().RawParent();
            Object* viewport = items ? items->RawParent() : nullptr;
            if (!offer->GetItemShopSO() || !viewport || !_driver.PointOf(offer->GetObject())) continue;
            const Rect cell = RectTransform::Of(offer->GetObject()).ScreenRect();
            const Rect sight = RectTransform::Of(*viewport).ScreenRect();
            if (sight.Contains(cell.min) && sight.Contains(cell.max)) shown.push_back(std::move(offer));
        }
        return shown;
    }

    /// At the alchemist: a buff too dear leads to the coins shop.
    bool Purchases() {
        std::vector<Ref<ItemShopUI>> offers = Offers();
        const auto dearest = std::ranges::max_element(
            offers, {}, [](const Ref<ItemShopUI>& offer) { return offer->GetItemShopSO()->cost; });
        if (dearest == offers.end()) {
            failure = "the alchemist has nothing in sight";
            return false;
        }
        _driver.Click((*dearest)->GetObject());
        if (!Until("the coins question", [&] { return Shown("Positive"); })) return false;
        Look();
        _album.Take("not-enough-coins");
        if (!Press("Positive") || !PopupGone() ||
            !Until("the coins shop", [] { return IAPShopUI::Instance->IsOpen(); }))
            return false;
        Look();
        _album.Take("coins-shop");
        // The first offer is coins for an ad, enough for the cheapest buff.
        std::vector<Ref<ItemCoinsShopUI>> exchanges = Scenes::FindComponents<ItemCoinsShopUI>();
        if (exchanges.empty() || !_driver.Click(exchanges.front()->GetObject())) {
            failure = "the coins shop has no ad to watch";
            return false;
        }
        if (!Until("the coins of the ad", [] { return CoinsManager::Instance->GetSilverCoins() > 0; }) ||
            !Press("Close") || !NoWindow()) {
            return false;
        }
        _bot.Interact();
        if (!Until("the alchemist's shop again", [&] { return Shown("Close"); })) return false;
        Look();
        offers = Offers();
        const auto cheapest = std::ranges::min_element(
            offers, {}, [](const Ref<ItemShopUI>& offer) { return offer->GetItemShopSO()->cost; });
        if (cheapest == offers.end() ||
            !Purchase::CanPay((*cheapest)->GetItemShopSO()->coinType, (*cheapest)->GetItemShopSO()->cost)) {
            failure = "the ad did not pay for a buff";
            return false;
        }
        _driver.Click((*cheapest)->GetObject());
        if (!Until("the confirmation", [&] { return Shown("Positive"); })) return false;
        Look();
        _album.Take("purchase-confirmation");
        return Press("Negative") && PopupGone() && CloseWindow();
    }

    bool Lobby() {
        constexpr Vec2 COUNTER{0, -1.2f};
        constexpr Vec2 PAINTER{-0.5f, -0.5f};
        return Consent() && NoWindow() && Visit("Smith", COUNTER, "Close", "shop-smith") && CloseWindow() &&
               Visit("Merchant", COUNTER, "Close", "shop-merchant") && CloseWindow() &&
               Visit("Alchemist", COUNTER, "Close", "shop-alchemist") && Purchases() &&
               Visit("Scholar", {0, -0.8f}, "Close", "book") && CloseWindow() &&
               Visit("Closet", {0.6f, -0.6f}, "Close", "closet") && CloseWindow() &&
               Visit("Rowan Podium", {0, 0}, "Close", "character-stand") && CloseWindow() &&
               Visit("Pup Bed", {0, -0.4f}, "Close", "pet-stand") && CloseWindow() &&
               Visit("Painter", PAINTER, "Positive", "painter-no-skins") && Press("Positive");
    }

    bool SkinEditor() {
        return Until("the skin editor", [] { return Scenes::ActiveName() == "SC_SkinEditor"; }) &&
               Until("the editor's tools", [&] { return Reachable("Tools/Fill"); }) && Paint() &&
               Type("Top/Name", "TOUR") && Open("Top/Save", "Positive", "skin-editor-save-question") &&
               Open("Positive", "Positive", "skin-editor-saved") && Press("Positive") && PopupGone() &&
               Type("Top/LoadName", "TOUR") && Open("Top/Load", "Positive", "skin-editor-loaded") &&
               Press("Positive") && PopupGone() && Type("Top/LoadName", "X") &&
               Open("Top/Load", "Positive", "skin-editor-not-found") && Press("Positive") && PopupGone() &&
               Open("Top/Export", "Positive", "skin-editor-export-question") &&
               Open("Positive", "Positive", "skin-editor-exported") && Press("Positive") && PopupGone() &&
               Press("Top/Back");
    }

    /// Back in the lobby, the painter lists the skin just saved.
    bool Painted() {
        constexpr Vec2 PAINTER{-0.5f, -0.5f};
        return Until("the lobby after the editor",
                     [] { return Scenes::ActiveName() == "SC_Lobby" && GameState::IsRunning(); }) &&
               Visit("Painter", PAINTER, "SkinEditor", "painter") && CloseWindow() && Pause();
    }

    /// A first run, lost on purpose in its first fight: the death window, and back to the lobby by its button. Where
    /// the window offers a revive for an ad, as on a phone the first time, the player takes it and falls once more.
    bool Fall() {
        if (!FallOnce()) return false;
        if (Shown("Buttons/Revive")) {
            _album.Take("death-revive-offer");
            if (!Press("Buttons/Revive") ||
                !Until("the revive",
                       [] { return !ReviveManager::Instance->IsOpen() && !GameState::HeroHealth()->IsDead(); }) ||
                !FallOnce()) {
                return false;
            }
        }
        _album.Take("death");
        return Press("Buttons/Lobby") && Until("the lobby after the fall", [] {
                   return Scenes::ActiveName() == "SC_Lobby" && GameState::IsRunning();
               });
    }

    /// Lets the enemies win, until the death window can be used.
    bool FallOnce() {
        _bot.LetDie();
        const auto deathWindow = [] { return ReviveManager::Instance && ReviveManager::Instance->IsOpen(); };
        if (!_bot.PlayUntil(deathWindow)) {
            failure = "the death window did not come";
            return false;
        }
        if (!Until("the death window's buttons", [&] { return Reachable("Buttons/Lobby"); })) return false;
        Look();
        return true;
    }

    /// The pause window, by the pad's start button or the touch pause button.
    bool OpenPause() {
        if (_driver.IsPhone()) {
            if (!Press("TouchPause")) return false;
        } else {
            _driver.SetPadButton(PadButton::Start, true);
            Frame();
            _driver.SetPadButton(PadButton::Start, false);
        }
        return Until("the pause window", [&] { return Shown("Resume"); });
    }

    /// The pause window, and on again.
    bool Pause() {
        if (!OpenPause()) return false;
        Look();
        _album.Take("pause");
        return Press("Resume") && NoWindow();
    }

    /// Each tab of the achievements screen, then back to the pause window.
    bool Achievements() {
        if (!Open("Achievements", "Tabs/All", "achievements")) return false;
        return Open("Tabs/Unlocked", "Tabs/All", "achievements-unlocked") &&
               Open("Tabs/Locked", "Tabs/All", "achievements-locked") && Press("Tabs/All") &&
               Open("Return", "Resume", "achievements-back-to-pause");
    }

    /// A few cells of the body in a colour of the palette, by pointer.
    bool Paint() {
        // The brush is the tool at the start, and its button is then pressed already.
        if (Shown("Tools/Paint") && !Press("Tools/Paint")) return false;
        const Ref<Object> colours = Scenes::FindPath("Screen/Safe/Colours");
        const Ref<Object> body = Scenes::FindPath("Board/Body");
        const Ref<Camera> camera = Camera::Main();
        if (!colours || !body || !camera) {
            failure = "the editor has no body to paint";
            return false;
        }
        // A red from the middle of the palette.
        const Rect palette = RectTransform::Of(*colours).ScreenRect();
        _driver.ClickAt(palette.min + palette.Size() * Vec2(0.75f, 0.5f));
        // A stroke across the shirt, as shares of the part from its lower left corner.
        constexpr Vec2 STROKE[] = {{0.3f, 0.3f}, {0.4f, 0.3f},  {0.5f, 0.3f},  {0.6f, 0.3f},
                                   {0.7f, 0.3f}, {0.7f, 0.24f}, {0.6f, 0.18f}, {0.5f, 0.18f}};
        const Vec2 from = body->Find("LeftDown")->Position();
        const Vec2 to = body->Find("RightUp")->Position();
        std::vector<Vec2> points;
        for (const Vec2 share : STROKE) points.push_back(camera->WorldToScreen(from + (to - from) * share));
        _driver.DragThrough(points);
        Look();
        _album.Take("skin-editor");
        return true;
    }

    bool Type(std::string_view field, std::string_view text) {
        const Ref<Object> input = Scenes::FindPath(fmt::format("Screen/Safe/{}", field));
        if (!input || !_driver.Click(*input)) {
            failure = fmt::format("{} cannot be typed in", field);
            return false;
        }
        _driver.Send(TextEvent{std::string(text)});
        Frame();
        return true;
    }

    Driver& _driver;
    Autoplayer& _bot;
    Album& _album;
};

}  // namespace

int RunTour(const EngineOptions& options, const TourOptions& tour) {
    EngineOptions engine = options;
    engine.locale = tour.language == "es" ? "es_ES" : "en_US";
    std::filesystem::create_directories(tour.folder);
    Driver driver({.engine = engine, .drawn = true, .echoLog = true});
    // Only the pictures are drawn.
    driver.SetDrawn(false);

    const std::vector<Stop> stops = Stops(driver);
    std::vector<std::optional<std::string>> shown(stops.size());
    std::vector<float> since(stops.size(), 0);
    Album album(driver, tour.folder);
    Autoplayer bot(driver, {.hard = false, .assisted = true});
    bot.onFrame = [&] {
        for (size_t i = 0; i < stops.size(); ++i) {
            const std::optional<std::string> name = stops[i].showing();
            if (name != shown[i]) since[i] = driver.GameSeconds();
            shown[i] = name;
            if (!name || album.Has(*name) || driver.GameSeconds() - since[i] < stops[i].holdSeconds) continue;
            album.Take(*name);
        }
    };
    Errands errands(driver, bot, album);
    const bool visited = errands.Run();
    if (!visited) std::cerr << "The tour stopped: " << errands.failure << "; " << bot.Whereabouts() << '\n';
    const bool played = visited && bot.Play();
    if (visited && !played) std::cerr << "The tour stopped: " << bot.Whereabouts() << '\n';
    const bool after = played && errands.AfterRun();
    if (played && !after) std::cerr << "The tour stopped: " << errands.failure << "; " << bot.Whereabouts() << '\n';
    std::cout << fmt::format("{} pictures\n", album.Size());
    return after ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace duskar
