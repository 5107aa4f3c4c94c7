/*
 * Owns one engine per test and steps it by hand, so that game time moves 1/60 s a frame whatever
 * the wall clock does. The options and the log capture are set up before an engine exists, `SetUp`
 * launches it, and `TearDown` closes it and turns the errors still in the log into failures.
 * Templates and scenes given as text become assets under numbered names, then load like others.
 */
#include "support/harness.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace duskar {

EngineTest::EngineTest() {
    // `mkdtemp` writes the final name over the X's, so it needs a string it can change.
    std::string folder = std::filesystem::temp_directory_path() / "duskar-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder can be made");

    options.dataDir = folder;
    options.display = DisplayMode::None;
    options.audio = AudioMode::None;
    options.seed = 1;
    options.locale = "en_US";
    // Runs at a launch, after construction, so a derived fixture's override is the one called.
    options.registerClasses = [this](Registry& registry) { RegisterClasses(registry); };
    Log::Redirect([this](const LogEntry& entry) {
        const std::lock_guard lock(_logMutex);
        _log.push_back(entry);
    });
}

EngineTest::~EngineTest() {
    Close();
    // The capture holds `this`, so it has to go before the members it writes to.
    Log::Redirect({});
    // With an error code, `remove_all` reports a failed deletion instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(options.dataDir, ignored);
}

void EngineTest::TearDown() {
    constexpr int MOST_SHOWN = 10;
    // Closing first lets errors logged during shutdown count as well.
    Close();
    int shown = 0;
    for (const LogEntry& entry : _log) {
        if (entry.level == LogLevel::Error && shown++ < MOST_SHOWN) ADD_FAILURE() << "logged an error: " << entry.text;
    }
}

void EngineTest::Launch() {
    Close();
    engine = std::make_unique<Engine>(options);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(FRAME_SECONDS, drawFrames);
}

void EngineTest::RunSeconds(float realSeconds) {
    // Half a second gives 30 frames. Rounding keeps a quotient just under 30 from losing one.
    RunFrames(static_cast<int>(std::lround(realSeconds / FRAME_SECONDS)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxRealSeconds) {
    // The condition is tested before each frame, so one that already holds runs none. Ten seconds
    // allow 600 frames, with a last test after the final one.
    for (long left = std::lround(maxRealSeconds / FRAME_SECONDS); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

bool EngineTest::RunUntilLive(const std::function<bool()>& condition, float maxWallSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(maxWallSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames();
        // Gives other threads, such as a test server's, a chance to run between frames.
        std::this_thread::yield();
    }
    return true;
}

std::string EngineTest::DefineText(std::string_view folder, std::string_view yaml) {
    std::string name = fmt::format("text_{}", ++_texts);
    Assets::Define(fmt::format("{}/{}", folder, name), yaml);
    return name;
}

Ref<Object> EngineTest::Spawn(std::string_view yaml, const SpawnOptions& spawn) {
    return Assets::LoadTemplate("templates/" + DefineText("templates", yaml)).Instantiate(spawn);
}

void EngineTest::LoadScene(std::string_view name) {
    Scenes::Load(name);
    RunFrames();
}

void EngineTest::LoadSceneText(std::string_view yaml) { LoadScene(DefineText("scenes", yaml)); }

int EngineTest::TakeLogged(LogLevel level, std::string_view text) {
    const std::lock_guard lock(_logMutex);
    // Takes out each match, not just the first. An empty `text` matches every entry of that level.
    return static_cast<int>(std::erase_if(_log, [&](const LogEntry& entry) {
        return entry.level == level && entry.text.find(text) != std::string::npos;
    }));
}

void EngineTest::ExpectError(std::string_view text) {
    EXPECT_GT(TakeLogged(LogLevel::Error, text), 0) << "no error says: " << text;
}

}  // namespace duskar
