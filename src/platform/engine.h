#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/system.h"

namespace duskar {

class Registry;

enum class PlatformKind { Desktop, Phone };
enum class DisplayMode { Window, Offscreen, None };
enum class AudioMode { Device, Loopback, None };

struct EngineOptions {
    PlatformKind platform = PlatformKind::Desktop;
    DisplayMode display = DisplayMode::Window;
    AudioMode audio = AudioMode::Device;
    /// In pixels.
    std::optional<Vec2Int> size;
    bool fullscreen = false;
    /// Where the player's files go. It is made if it is missing.
    std::filesystem::path dataDir;
    /// The game's own data: its scenes, templates, records, rooms and texts. `data` beside the program when empty.
    std::filesystem::path gameData;
    uint64_t seed = 0;
    std::string title;
    /// Such as "es_ES"; the system's when empty.
    std::string locale;

    /// Scene names in index order.
    std::vector<std::string> scenes;
    /// Adds the game's components and records to the engine's own.
    std::function<void(Registry&)> registerClasses;

    /// The size asked for, or else the platform's own: 16:9 on the desktop and 20:9 on the phone.
    Vec2Int WindowSize() const {
        return size.value_or(platform == PlatformKind::Phone ? Vec2Int(1600, 720) : Vec2Int(1280, 720));
    }
};

/// Owns the systems and the scene, and runs frames. There is one at a time; it starts with an empty scene.
class Engine {
public:
    /// Throws, with one clear line, when there is no display or the data is missing.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    const EngineOptions& Options() const { return _options; }
    const Registry& Classes() const { return *_registry; }

    /// Runs frames on the wall clock until `Quit`.
    void Run();
    /// Runs one frame that lasts `realSeconds`. It is drawn if `draw` is set and there is a display.
    void Frame(float realSeconds, bool draw = true);

    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    /// Calls `OnAppPause` or `OnAppFocus` on every active, enabled component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

private:
    /// In systems.cpp.
    void AddSystems();

    template <class T, class... Args>
    void AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        System::current<T> = system.get();
        _systems.push_back({std::move(system), [] { System::current<T> = nullptr; }});
    }

    void CallSystems(void (System::*step)());
    void ShutDown();

    struct SystemSlot {
        std::unique_ptr<System> system;
        void (*forget)();
    };

    EngineOptions _options;
    std::unique_ptr<Registry> _registry;
    std::vector<SystemSlot> _systems;
    bool _quitting = false;
};

}  // namespace duskar
