/*
 * Builds the systems, runs the frame loop and takes everything down again. Frame fixes the order
 * in which components, systems and waiting routines get their turn, and Run feeds it with
 * wall-clock time. One static pointer marks the running engine, from the start of construction
 * until the end of ShutDown.
 */
#include "platform/engine.h"

#include <chrono>

#include "platform/assets/registry.h"
#include "platform/core/app_static.h"
#include "platform/core/guarded.h"
#include "platform/core/random.h"
#include "platform/scene/scene_changer.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace duskar {
namespace {

Engine* running = nullptr;

void Notify(void (Component::*hook)(bool), bool value) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        if (component->IsActiveAndEnabled()) Guarded(component.Get(), [&] { (*component.*hook)(value); });
    }
}

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _registry(std::make_unique<Registry>()) {
    // This throws before `running` changes, so the engine that is already there stays current.
    if (running) throw std::logic_error("an engine is already running");
    // Set ahead of AddSystems, so that a system can reach Engine::Current from its constructor.
    running = this;
    try {
        ResetAppStatics();
        Random::Generator() = RandomGenerator(_options.seed);
        std::filesystem::create_directories(_options.dataDir);
        AddSystems();
        if (_options.registerClasses) _options.registerClasses(*_registry);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the systems built so far have to
        // go here.
        ShutDown();
        throw;
    }
}

Engine::~Engine() {
    // The scene goes while the systems still exist, so that its objects can use them as they are
    // destroyed.
    World::Current().DestroyScene(World::Kept::Go);
    ShutDown();
}

void Engine::ShutDown() {
    ResetAppStatics();  // what they hold may need the systems in order to go
    while (!_systems.empty()) {
        // The system is destroyed before its pointer is forgotten, so System::Get still finds it
        // during its own destructor.
        _systems.back().system.reset();
        _systems.back().forget();
        _systems.pop_back();
    }
    running = nullptr;
}

Engine& Engine::Current() {
    if (!running) ThrowEmptyRef(typeid(Engine*));
    return *running;
}

void Engine::Run() {
    auto last = std::chrono::steady_clock::now();
    while (!_quitting) {
        const auto now = std::chrono::steady_clock::now();
        // The exchange returns the previous time and stores the new one, so the time a frame takes
        // is counted in the next frame's length.
        Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

void Engine::Frame(float realSeconds, bool draw) {
    World& world = World::Current();
    Scheduler& scheduler = System::Get<Scheduler>();

    Time::BeginFrame(realSeconds);
    CallSystems(&System::BeginFrame);
    world.RunStarts();
    CallSystems(&System::EarlyUpdate);
    // This may run no step or several. The last call, which returns false, must happen before the
    // updates, or Delta would still give them the fixed step.
    while (Time::NextStep()) {
        world.RunHook(FIXED_UPDATE_HOOK);
        CallSystems(&System::FixedUpdate);
        scheduler.Reach(Wait::Kind::PhysicsStep);
    }
    world.RunHook(UPDATE_HOOK);
    CallSystems(&System::Update);
    world.RunHook(LATE_UPDATE_HOOK);
    CallSystems(&System::LateUpdate);
    if (draw && _options.display != DisplayMode::None) CallSystems(&System::Draw);
    scheduler.Reach(Wait::Kind::EndOfFrame);
    world.DestroyQueued();
    CallSystems(&System::EndFrame);
    System::Get<SceneChanger>().BetweenFrames();
}

void Engine::CallSystems(void (System::*step)()) {
    // The loop holds references into `_systems`, so no step may add or remove a system.
    for (const SystemSlot& slot : _systems) Guarded(slot.system.get(), [&] { (*slot.system.*step)(); });
}

void Engine::NotifyPause(bool paused) {
    Notify(&Component::OnAppPause, paused);
    for (const SystemSlot& slot : _systems) Guarded(slot.system.get(), [&] { slot.system->OnAppPause(paused); });
}

void Engine::NotifyFocus(bool focused) { Notify(&Component::OnAppFocus, focused); }

}  // namespace duskar
