#include "monkey.h"

#include <iostream>
#include <random>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "driver.h"
#include "dungeon/flow/game_manager.h"
#include "entities/player/player.h"
#include "entities/player/player_input.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "game_state.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/on_screen_joystick.h"
#include "screens/hud/display_manager.h"

namespace duskar {
namespace {

constexpr std::string_view MENU = "Level_Menu";
constexpr std::string_view LOBBY = "SC_Lobby";
constexpr std::string_view DUNGEON = "SC_DungeonTesting";
constexpr std::string_view EDITOR = "SC_SkinEditor";

/// Game seconds of random play in a scene before the monkey makes its way on as a player would.
float PatienceIn(std::string_view scene) {
    if (scene == MENU) return 8;
    if (scene == LOBBY) return 40;
    if (scene == EDITOR) return 25;
    if (scene == DUNGEON) return 60;
    return 15;
}
/// How long making its way on may take before the scene counts as one that a player cannot leave.
constexpr float MAX_LEAVING_SECONDS = 90;
constexpr float STUCK_SECONDS = 1.5f;
constexpr float STUCK_DISTANCE = 0.3f;
constexpr float ASIDE_SECONDS = 1.2f;
/// Random fingers, and after them one of its own for the phone's stick.
constexpr int FINGERS = 4;
constexpr int STICK_FINGER = FINGERS;
constexpr int PADS = 2;
/// Buttons that would end the program, which a player who means to go on does not press.
constexpr std::string_view QUIT_BUTTONS[] = {"Exit", "Quit"};
/// Buttons that move a window, a question or a screen on, in the order the monkey prefers them when it makes its way.
constexpr std::string_view GO_ON_BUTTONS[] = {"Play", "Start", "Continue", "Skip",     "Accept",
                                              "Next", "Lobby", "Refuse",   "Negative", "Positive"};
const Vec2Int SIZES[] = {{1280, 720}, {1600, 720}, {1920, 1080}, {800, 600}, {640, 360}, {1024, 768}, {2400, 1080}};

struct MonkeyOptions {
    int64_t frames = 20000;
};

bool IsQuitButton(const Object& object) {
    for (const std::string_view name : QUIT_BUTTONS) {
        for (const Object* at = &object; at; at = at->RawParent()) {
            if (at->Name() == name) return true;
        }
    }
    return false;
}

/// Random input from every device the platform has, and a player's way out of each scene once it has been in one
/// long enough.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : _driver(driver), _random(seed) {}

    /// Until the frames are played, an error is logged or a scene cannot be left. False for the last two.
    bool Play(int64_t frames) {
        _driver.LimitFrames(frames);
        _driver.Frame();
        while (_driver.FrameCount() < frames && _driver.Errors().empty() && _stuck.empty()) {
            if (Engine::Current().IsQuitting()) {
                _quit = true;
                break;
            }
            Step();
            _driver.Frame();
        }
        return _driver.Errors().empty() && _stuck.empty();
    }

    std::string Summary() const {
        nlohmann::ordered_json summary;
        summary["frames"] = _driver.FrameCount();
        summary["errors"] = _driver.Errors().size();
        summary["scenes"] = _visited;
        summary["exits"] = _exits;
        summary["stuck"] = _stuck;
        summary["quit"] = _quit;
        return summary.dump();
    }

private:
    float Seconds() const { return _driver.GameSeconds(); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    Vec2 AnyPoint() {
        return {Between(0, static_cast<float>(Screen::Width())), Between(0, static_cast<float>(Screen::Height()))};
    }

    void Step() {
        const std::string& scene = Scenes::ActiveName();
        if (scene != _scene) {
            if (!_scene.empty()) _exits.push_back(fmt::format("{} -> {}: {}", _scene, scene, _way));
            _scene = scene;
            _visited.insert(scene);
            _sceneSince = Seconds();
            _leavingSince = -1;
            _way = "random input";
            // Each visit to the lobby it makes for the other way out.
            if (scene == LOBBY) _goal = _goal == "Door" ? "Painter" : "Door";
        }
        if (Seconds() - _sceneSince < PatienceIn(scene)) {
            Chaos();
            return;
        }
        if (_leavingSince < 0) {
            _leavingSince = Seconds();
            LetGo();
        }
        if (Seconds() - _leavingSince > MAX_LEAVING_SECONDS) {
            const Object* hero = GameState::Hero();
            _stuck = fmt::format(
                "{} could not be left at frame {} ({}); buttons shown: {}; {}; {}{}", scene, _driver.FrameCount(), _way,
                nlohmann::json(Driver::ButtonNames()).dump(), GameState::IsRunning() ? "running" : "not running",
                hero ? fmt::format("player at {:.1f} {:.1f}", hero->Position().x, hero->Position().y) : "no player",
                HeldPlayer());
            return;
        }
        MakeWayOn(scene);
    }

    /// What keeps the player from walking, when something does.
    static std::string HeldPlayer() {
        const auto& game = GameManager::Instance;
        if (!game || !game->GetPlayer()) return "";
        std::string held;
        if (game->GetPlayer()->IsStopped()) held += ", stopped";
        if (PlayerInput::Instance && PlayerInput::Instance->StopActions()) held += ", its input stopped";
        if (Varnis::Mediator::Instance && Varnis::Mediator::Instance->UIActive())
            held += ", a window on the focus stack";
        const auto& hud = DisplayManager::Instance;
        if (hud && hud->PlayerJoystick()) {
            const Vec2 stick = hud->PlayerJoystick()->Direction();
            held += fmt::format(", touch stick at {:.2f} {:.2f}", stick.x, stick.y);
        }
        return held;
    }

    // Random play

    void Chaos() {
        const bool phone = _driver.IsPhone();
        const bool menu = _scene == MENU;
        switch (Pick(14)) {
            case 0:
            case 1:
                if (!menu) Keys();
                break;
            case 2:
                if (phone) {
                    Touches();
                } else {
                    Mouse();
                }
                break;
            case 3:
                if (!menu) Pad();
                break;
            case 4:
            case 5:
                if (Chance(0.15)) PressAnyButton();
                break;
            case 6:
                if (Chance(0.002)) Focus();
                break;
            case 7:
                if (Chance(0.001)) Resize();
                break;
            case 8:
                if (Chance(0.002)) Unplug();
                break;
            case 9:
                if (Chance(0.05)) Wander();
                break;
            default: break;
        }
        if (_unfocusedUntil >= 0 && Seconds() > _unfocusedUntil) {
            _driver.Send(FocusEvent{true});
            if (_paused) _driver.Send(PauseEvent{false});
            _paused = false;
            _unfocusedUntil = -1;
        }
    }

    void Keys() {
        if (Chance(0.5) && !_heldKeys.empty()) {
            auto key = std::next(_heldKeys.begin(), Pick(static_cast<int>(_heldKeys.size())));
            _driver.Send(KeyEvent{*key, false});
            _heldKeys.erase(key);
            return;
        }
        if (Chance(0.1)) {
            _driver.Send(TextEvent{std::string(1, static_cast<char>('a' + Pick(26)))});
            return;
        }
        const auto key = static_cast<Key>(1 + Pick(static_cast<int>(Key::Count) - 1));
        _driver.Send(KeyEvent{key, true});
        _heldKeys.insert(key);
    }

    void Mouse() {
        switch (Pick(4)) {
            case 0: _driver.Send(MouseMoveEvent{AnyPoint()}); break;
            case 1: {
                const Vec2 point = AnyPoint();
                if (const Ref<Object> hit = UI::HitTest(point); hit && IsQuitButton(*hit)) break;
                _driver.Send(MouseMoveEvent{point});
                _driver.Send(MouseButtonEvent{MouseButton::Left, true});
                _mouseDown = true;
                break;
            }
            case 2:
                if (_mouseDown) ReleaseMouse();
                _driver.Send(MouseButtonEvent{static_cast<MouseButton>(1 + Pick(2)), Chance(0.5)});
                _mouseDown = false;
                break;
            default: _driver.Send(MouseWheelEvent{{0, Between(-2, 2)}}); break;
        }
    }

    void Touches() {
        const int finger = Pick(FINGERS);
        bool& down = _fingers[finger];
        const Vec2 point = AnyPoint();
        if (!down) {
            if (const Ref<Object> hit = UI::HitTest(point); hit && IsQuitButton(*hit)) return;
            _driver.Send(TouchEvent{finger, TouchEvent::Phase::Down, point});
            down = true;
        } else if (Chance(0.6)) {
            _driver.Send(TouchEvent{finger, TouchEvent::Phase::Move, point});
        } else {
            _driver.Send(TouchEvent{finger, TouchEvent::Phase::Up, AwayFromQuitButtons(point)});
            down = false;
        }
    }

    /// A press is checked where it lands, but a window that slides in can bring a quit button under it by the next
    /// frame; a release there would click it. So a release never lands on one.
    Vec2 AwayFromQuitButtons(Vec2 point) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const Ref<Object> hit = UI::HitTest(point);
            if (!hit || !IsQuitButton(*hit)) break;
            point = AnyPoint();
        }
        return point;
    }

    void ReleaseMouse() {
        const Vec2 point = Input::MousePosition();
        if (const Vec2 away = AwayFromQuitButtons(point); away != point) _driver.Send(MouseMoveEvent{away});
        _driver.Send(MouseButtonEvent{MouseButton::Left, false});
    }

    void Pad() {
        const int pad = Pick(PADS);
        if (!_pads[pad]) {
            _driver.Send(PadConnectionEvent{pad, true});
            _pads[pad] = true;
        }
        if (Chance(0.5)) {
            _driver.Send(
                PadButtonEvent{pad, static_cast<PadButton>(Pick(static_cast<int>(PadButton::Count))), Chance(0.5)});
        } else {
            _driver.Send(
                PadAxisEvent{pad, static_cast<PadAxis>(Pick(static_cast<int>(PadAxis::Count))), Between(-1, 1)});
        }
    }

    void Unplug() {
        const int pad = Pick(PADS);
        _driver.Send(PadConnectionEvent{pad, !_pads[pad]});
        _pads[pad] = !_pads[pad];
    }

    /// Walks a while in one direction with the first pad or the touch stick, as a player exploring.
    void Wander() {
        const float angle = Between(0, 6.2832f);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        Move(direction);
    }

    void Focus() {
        _driver.Send(FocusEvent{false});
        _paused = Chance(0.5);
        if (_paused) _driver.Send(PauseEvent{true});
        _unfocusedUntil = Seconds() + Between(0.1f, 3);
    }

    void Resize() {
        const Vec2Int size = SIZES[Pick(static_cast<int>(std::size(SIZES)))];
        Screen::ResizeWindow(size);
    }

    void PressAnyButton() {
        std::vector<std::string> names = Driver::ButtonNames();
        if (names.empty()) return;
        const Ref<Object> button = Driver::FindButton(names[Pick(static_cast<int>(names.size()))]);
        if (button && !IsQuitButton(*button)) _driver.Click(*button);
    }

    // Making its way on

    /// Lets go of everything held, so that the way on starts from still devices.
    void LetGo() {
        for (const Key key : _heldKeys) _driver.Send(KeyEvent{key, false});
        _heldKeys.clear();
        for (int finger = 0; finger < FINGERS; ++finger) {
            if (std::exchange(_fingers[finger], false)) {
                _driver.Send(TouchEvent{finger, TouchEvent::Phase::Up, {0, 0}});
            }
        }
        if (std::exchange(_mouseDown, false)) ReleaseMouse();
        for (int pad = 0; pad < PADS; ++pad) {
            if (!_pads[pad]) continue;
            for (int axis = 0; axis < static_cast<int>(PadAxis::Count); ++axis) {
                _driver.Send(PadAxisEvent{pad, static_cast<PadAxis>(axis), 0});
            }
            for (int button = 0; button < static_cast<int>(PadButton::Count); ++button) {
                _driver.Send(PadButtonEvent{pad, static_cast<PadButton>(button), false});
            }
        }
        if (_unfocusedUntil >= 0) {
            _driver.Send(FocusEvent{true});
            if (_paused) _driver.Send(PauseEvent{false});
            _paused = false;
            _unfocusedUntil = -1;
        }
        LiftStick({0, 0});
    }

    bool PressFirst(std::span<const std::string_view> names) {
        for (const std::string_view name : names) {
            if (const Ref<Object> button = Driver::FindButton(name); button && _driver.Click(*button)) {
                _way = fmt::format("pressed {}", name);
                return true;
            }
        }
        return false;
    }

    void Tap(Key key) {
        _driver.Send(KeyEvent{key, true});
        _driver.Frame();
        _driver.Send(KeyEvent{key, false});
    }

    void MakeWayOn(std::string_view scene) {
        // A step every so often, so that windows and transitions have their moment.
        if (_driver.FrameCount() % 20 != 0) return;
        if (scene == LOBBY) {
            InLobby();
        } else if (scene == DUNGEON) {
            InDungeon();
        } else if (scene == EDITOR) {
            const std::string_view back[] = {"Back"};
            if (!PressFirst(GO_ON_BUTTONS) && !PressFirst(back)) Tap(Key::Escape);
        } else if (scene == MENU && Driver::ButtonNames().empty()) {
            // A menu without buttons is left for the lobby, as its Play would.
            Scenes::Load(std::string(LOBBY));
            _way = "the menu's way to the lobby";
        } else if (!PressFirst(GO_ON_BUTTONS)) {
            Tap(Key::Escape);
            _way = "Escape";
        }
    }

    void InLobby() {
        if (!GameState::IsRunning() || !GameState::Hero()) return;
        const Ref<Object> goal = _goal == "Door" ? Scenes::FindPath("Doors/Door") : Scenes::FindNamed("Painter");
        if (!goal) return;
        const Vec2 here = GameState::Hero()->Position();
        const bool door = _goal == "Door";
        // A stand is used from its reach, which need not be round its middle, and only once its prompt shows: the
        // player near it may stand nearer another.
        Vec2 target = goal->Position();
        if (const Ref<CircleCollider> reach = goal->GetComponent<CircleCollider>(); reach && !door) {
            target += reach->Offset();
        }
        const Ref<Object> prompt = goal->Find("Prompt");
        const bool highlighted = !door && prompt && prompt->IsActive();
        if (!Driver::ButtonNames().empty()) {
            Move(Vec2(0));
            // The painter's window offers the editor, and may ask first; any other window is closed.
            const std::string_view editor[] = {"SkinEditor", "Positive", "Accept"};
            if (_goal == "Painter" && PressFirst(editor)) {
                _way = "the painter's stand";
                return;
            }
            const std::string_view close[] = {"Close", "Accept", "Refuse", "Continue", "Negative", "Positive"};
            if (!PressFirst(close)) Cancel();
            return;
        }
        if (highlighted) {
            Move(Vec2(0));
            Interact();
            return;
        }
        // Caught on furniture: a few steps aside, as a player would.
        if (Seconds() < _asideUntil) return;
        if (Distance(here, _lastPosition) > STUCK_DISTANCE) {
            _lastPosition = here;
            _lastMoved = Seconds();
        } else if (Seconds() - _lastMoved > STUCK_SECONDS) {
            const float angle = Between(0, 6.2832f);
            Move({std::cos(angle), std::sin(angle)});
            _asideUntil = Seconds() + ASIDE_SECONDS;
            _lastMoved = _asideUntil;
            return;
        }
        if (!_guide) _guide = Object::Create("Monkey Guide")->AddComponent<NavAgent>();
        _guide->Warp(here);
        _guide->SetDestination(target);
        const Vec2 next = _guide->HasPath() && _guide->Corners().size() > 1 ? _guide->Corners()[1] : target;
        Move(Distance(next, here) > 1e-4f ? Normalized(next - here) : Vec2(0));
        _way = door ? "walked through the door" : "walked to the painter";
    }

    void InDungeon() {
        Move(Vec2(0));
        const std::string_view lobby[] = {"Lobby", "Continue", "Accept",   "Skip",
                                          "Next",  "Refuse",   "Negative", "Positive"};
        if (PressFirst(lobby)) {
            _way = "pressed Lobby in a window";
            return;
        }
        if (!GameState::IsRunning()) {
            // A window over the pause menu, such as the achievements, is closed first.
            Cancel();
            _way = "the back key";
            return;
        }
        _way = "the pause window";
        if (_driver.IsPhone()) {
            if (const Ref<Object> pause = Scenes::FindNamed("TouchPause"); pause && _driver.Click(*pause)) return;
        }
        Tap(Key::Escape);
    }

    void Cancel() {
        if (_driver.IsPhone()) {
            Tap(Key::Back);
        } else {
            Tap(Key::Escape);
        }
    }

    void Interact() {
        if (_driver.IsPhone()) {
            if (const Ref<Object> button = Scenes::FindNamed("InteractButton"); button) _driver.Click(*button);
            return;
        }
        PlugFirstPad();
        _driver.SetPadButton(PadButton::South, true);
        _driver.Frame();
        _driver.SetPadButton(PadButton::South, false);
    }

    void Move(Vec2 direction) {
        if (_driver.IsPhone() && Stick(direction)) return;
        PlugFirstPad();
        _driver.SetPadStick(direction);
    }

    /// The driver plugs its pad in only once, and the monkey may have pulled it out since.
    void PlugFirstPad() {
        if (!std::exchange(_pads[0], true)) _driver.Send(PadConnectionEvent{0, true});
    }

    /// Holds the phone's joystick towards there, or lifts the finger for none. False when it is not shown.
    bool Stick(Vec2 direction) {
        const Ref<Object> stick = Scenes::FindNamed("Joystick");
        const Ref<Object> base = stick ? stick->Find("Base") : Ref<Object>();
        if (!base || !base->IsActive()) return false;
        const Rect area = RectTransform::Of(*base).ScreenRect();
        // The stick lets go of a finger held on it when a window has been over it, when another finger had it first
        // and when the window loses focus. A player's thumb then comes off and down again.
        const Ref<OnScreenJoystick> joystick = stick->GetComponent<OnScreenJoystick>();
        const bool dropped = _stickPushed && joystick && IsZero(joystick->Direction());
        if (Length(direction) < 0.1f || dropped) {
            LiftStick(area.Center());
            return true;
        }
        if (!std::exchange(_stickDown, true)) {
            // The stick comes to where the finger lands, and is pushed from there in the next frame.
            _driver.Send(TouchEvent{STICK_FINGER, TouchEvent::Phase::Down, area.Center()});
            _driver.Frame();
        }
        _driver.Send(
            TouchEvent{STICK_FINGER, TouchEvent::Phase::Move, area.Center() + direction * (area.Size().x / 2)});
        _stickPushed = true;
        return true;
    }

    void LiftStick(Vec2 point) {
        if (std::exchange(_stickDown, false)) _driver.Send(TouchEvent{STICK_FINGER, TouchEvent::Phase::Up, point});
        _stickPushed = false;
    }

    Driver& _driver;
    std::mt19937_64 _random;
    std::string _scene;
    float _sceneSince = 0;
    float _leavingSince = -1;
    std::string _way;
    std::string _goal = "Door";
    std::set<std::string> _visited;
    std::vector<std::string> _exits;
    std::string _stuck;
    bool _quit = false;

    std::set<Key> _heldKeys;
    bool _mouseDown = false;
    bool _fingers[FINGERS] = {};
    bool _stickDown = false;
    /// Pushed out of the middle, so that it steers by now unless it has let go.
    bool _stickPushed = false;
    bool _pads[PADS] = {};
    bool _paused = false;
    float _unfocusedUntil = -1;
    Ref<NavAgent> _guide;
    Vec2 _lastPosition{0};
    float _lastMoved = 0;
    float _asideUntil = 0;
};

int RunMonkey(const EngineOptions& options, const MonkeyOptions& monkeyOptions) {
    Driver driver({.engine = options, .drawn = false, .echoLog = true});
    Monkey monkey(driver, options.seed);
    const bool played = monkey.Play(monkeyOptions.frames);
    for (const std::string& error : driver.Errors()) {
        std::cerr << fmt::format("logged error by frame {}: {}\n", driver.FrameCount(), error);
    }
    std::cout << monkey.Summary() << '\n';
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

void AddMonkeyCommand(CLI::App& command, EngineOptions& options) {
    static MonkeyOptions monkey;
    CLI::App* sub =
        command.add_subcommand("monkey", "Random keys, clicks, touches and pads all over the game; JSON last");
    AddEngineOptions(*sub, options);
    sub->add_option("--frames", monkey.frames, "How many frames to play")->check(CLI::PositiveNumber);
    // It runs as soon as its options are read, and its status ends the program.
    sub->final_callback([&options] { throw CLI::RuntimeError(RunMonkey(options, monkey)); });
}

}  // namespace duskar
