/*
 * Plays fights in the arena through simulated keys, mouse, gamepad and touches, running each test
 * once for each kind of controls. Steer, HoldAttack, ReleaseAttack and Swap turn one intention
 * into the events of the device under test, so the tests themselves hardly mention devices. What
 * is held stays held until it is let go, which lets Hunt steer while an attack begun by the test
 * goes on.
 */
#include "ai/enemy_ai.h"
#include "ai/pet_ai.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_list.h"
#include "entities/weapons/weapon_object.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/input/input.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

enum class Controls { KeyboardAndMouse, Gamepad, Touch };

// Separate fingers, so that steering, shooting and swapping can overlap on the touch screen.
constexpr int STEERING_FINGER = 0;
constexpr int SHOOTING_FINGER = 1;
constexpr int SPARE_FINGER = 2;
constexpr Vec2 THUMB_REST{300, 200};
// A full push moves the thumb this far from its rest: (1, 0) sends it to (360, 200).
constexpr float THUMB_REACH = 60;

/// Plays through nothing but the devices that a player has.
class FightTest : public ArenaTest, public testing::WithParamInterface<Controls> {
protected:
    void SetUp() override {
        // Has to be chosen before the base class sets the game up, or the touch controls would
        // come too late.
        if (GetParam() == Controls::Touch) options.platform = PlatformKind::Phone;
        ArenaTest::SetUp();
    }

    // May be called again and again with a new direction; zero stops the player.
    void Steer(Vec2 direction) {
        switch (GetParam()) {
            case Controls::KeyboardAndMouse:
                // Keys know eight directions. A part beyond 0.4 presses its key: (0.71, 0.71)
                // holds D and W, while (0.95, 0.31) holds D alone. Zero lets all four go.
                SetKey(Key::A, direction.x < -0.4f);
                SetKey(Key::D, direction.x > 0.4f);
                SetKey(Key::S, direction.y < -0.4f);
                SetKey(Key::W, direction.y > 0.4f);
                break;
            case Controls::Gamepad: PushStick(direction); break;
            case Controls::Touch:
                // The finger goes down once, at the rest point, and later calls just move it. With
                // a zero direction it returns to rest but stays on the screen.
                if (!IsDown(STEERING_FINGER)) Send({TouchEvent{STEERING_FINGER, TouchEvent::Phase::Down, THUMB_REST}});
                Send({TouchEvent{STEERING_FINGER, TouchEvent::Phase::Move, THUMB_REST + direction * THUMB_REACH}});
                break;
        }
    }

    void HoldAttack() {
        switch (GetParam()) {
            case Controls::KeyboardAndMouse: Hold(MouseButton::Left); break;
            case Controls::Gamepad: Hold(PadButton::West); break;
            case Controls::Touch:
                // Aims at wherever the button is on the screen now, so the button has to exist
                // already.
                Send({TouchEvent{SHOOTING_FINGER, TouchEvent::Phase::Down, ScreenPointOf(FindObject("ShootButton"))}});
                break;
        }
    }

    void ReleaseAttack() {
        switch (GetParam()) {
            case Controls::KeyboardAndMouse: Release(MouseButton::Left); break;
            case Controls::Gamepad: Release(PadButton::West); break;
            case Controls::Touch: Send({TouchEvent{SHOOTING_FINGER, TouchEvent::Phase::Up, Vec2(0)}}); break;
        }
    }

    void Swap() {
        switch (GetParam()) {
            case Controls::KeyboardAndMouse: Press(MouseButton::Right); break;
            case Controls::Gamepad: Press(PadButton::North); break;
            case Controls::Touch: Tap(FindObject("SwapButton"), SPARE_FINGER); break;
        }
    }

    /// Puts the first weapon of a kind in the weapon book, such as "melee", in the holster.
    const WeaponBaseSO* Give(const std::string& kind) {
        // The slash after the kind keeps a folder whose name merely begins the same from matching.
        // The book must hold a weapon of that kind, since the search result is used without a
        // check.
        const auto& book = Assets::Load<WeaponList>("records/weapons/lists/all").GetItemList();
        const WeaponBaseSO* weapon = *std::ranges::find_if(book, [&](const WeaponBaseSO* each) {
            return each->AssetPath().starts_with(fmt::format("records/weapons/{}/", kind));
        });
        // Goes into the inactive slot, so the player fights on with the old weapon until Swap is
        // called.
        PlayerPart<PlayerGunBehaviour>()->SetInactiveWeaponObject(WeaponObject::Create(weapon));
        return weapon;
    }

    /// Closes in on the nearest enemy, again and again. False when time runs out or the player falls.
    bool Hunt(std::vector<Ref<HealthSystem>> enemies, float reach) {
        const auto distanceTo = [this](const auto& enemy) {
            return Distance(enemy->Position(), GetPlayer()->Position());
        };
        const double deadline = Time::Now() + 40;
        while (Time::Now() < deadline && !PlayerPart<HealthSystem>()->IsDead()) {
            // A reference to an enemy that is gone tests false, so it is dropped before IsDead
            // would be asked of it. This also comes before the search for the nearest, which needs
            // a list that is not empty.
            std::erase_if(enemies, [](const auto& enemy) { return !enemy || enemy->IsDead(); });
            if (enemies.empty()) return true;
            const auto nearest = std::ranges::min(enemies, {}, distanceTo);
            // Stands still within reach and otherwise heads straight for the enemy; three frames
            // later the choice is made afresh, perhaps for another enemy.
            Steer(distanceTo(nearest) > reach ? Normalized(nearest->Position() - GetPlayer()->Position()) : Vec2(0));
            RunFrames(3);
        }
        return false;
    }

private:
    void SetKey(Key key, bool down) {
        // Sends an event only when the key's state changes, so a repeated Steer does not press a
        // held key again.
        if (down != Input::Button(key).held) down ? Hold(key) : Release(key);
    }

    static bool IsDown(int finger) {
        return std::ranges::any_of(Input::Touches(), [=](const Touch& touch) { return touch.finger == finger; });
    }
};

TEST_P(FightTest, SteeringAndAttackingAnswerAtOnceAndTogether) {
    const auto target = SpawnTarget({.health = 99, .position = {1.5f, 0}});
    Steer({1, 0});
    RunFrames(2);
    EXPECT_GT(GetPlayer()->Position().x, 0);

    HoldAttack();
    RunFrames();
    // One frame after the button goes down the weapon is already waiting for its next shot, so the
    // first was not delayed.
    EXPECT_FALSE(GetPlayer()->GetGunBehaviour()->GetWeaponObject()->FireRatePassed());
    EXPECT_TRUE(RunUntil([&] { return target->Health() < 99; }, 0.25f));

    // The attack is still held here, so the change of direction has to work while attacking.
    Steer({0, -1});
    RunSeconds(1);
    EXPECT_LT(GetPlayer()->Position().y, -2);
}

TEST_P(FightTest, ControlsLetGoUnderAWindowAreNotHeldAfterIt) {
    Steer({-1, 0});
    HoldAttack();
    // Actions stop while both controls are held, so letting them go happens where the player
    // cannot act on it.
    GetPlayer()->StopActions(true);
    Varnis::MessagePopupUIBase::Instance->ShowMessage({.header = "Hello", .positive = "OK"});
    RunSeconds(1);
    ReleaseAttack();
    // On touch the steering finger stays on the screen throughout, and even so the player must not
    // walk on afterwards.
    if (GetParam() != Controls::Touch) Steer({0, 0});
    // Closes the window before actions are allowed again.
    Press(Key::Back);
    GetPlayer()->StopActions(false);
    RunSeconds(1);

    // Taken a second after play resumes. A direction still held would move the player off this
    // exact spot, and an attack still held would hurt the target 1 unit away.
    const Vec2 position = GetPlayer()->Position();
    const auto target = SpawnTarget({.health = 99, .position = position + Vec2(1, 0)});
    RunSeconds(1);
    EXPECT_EQ(target->Health(), 99);
    EXPECT_EQ(GetPlayer()->Position(), position);
}

TEST_P(FightTest, ThePlayerAndAPetBeatAGroupWithEveryKindOfWeapon) {
    for (const std::string kind : {"melee", "ranged", "homing", "thrown"}) {
        SCOPED_TRACE(kind);
        // Starts the game anew for each kind, so no wounds, enemies or held buttons carry over
        // from the last fight.
        Launch();
        LoadArena();
        SpawnPet("pup");
        const WeaponBaseSO* weapon = Give(kind);
        Swap();
        // Without this, a swap that failed would let the old weapon win the fight.
        ASSERT_EQ(GetPlayer()->GetGunBehaviour()->GetWeaponObject()->Stats(), weapon);

        std::vector<Ref<HealthSystem>> enemies;
        for (const auto& [name, position] : {std::pair{"plains/bandit", Vec2(5, 2)},
                                             {"plains/bandit_archer", {7, -3}},
                                             {"plains/troll", {-6, 3}},
                                             {"plains/troll_shaman", {-7, -3}}}) {
            enemies.push_back(SpawnEnemy(name, position)->GetComponent<HealthSystem>());
        }
        HoldAttack();
        // Melee has to come within 1.2, while the other kinds stop at 3.5 and strike from there.
        EXPECT_TRUE(Hunt(enemies, kind == "melee" ? 1.2f : 3.5f));
    }
}

// Names each run after its controls, such as Gamepad, so a failure tells which device it belongs
// to.
INSTANTIATE_TEST_SUITE_P(, FightTest, testing::ValuesIn(EnumValues<Controls>()),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

}  // namespace
}  // namespace duskar
