/*
 * Starts the real game as a child process on a data folder that is already in use, and checks that
 * it leaves with an error in the right language. StartTheGame collects what the child writes to
 * stderr and its raw wait status.
 */
#include <array>
#include <cstdio>
#include <fstream>

#include <sys/wait.h>

#include "support/harness.h"

namespace duskar {
namespace {

/// The game itself, started on the folder of the engine that runs, as a second copy would be.
class SecondCopyTest : public EngineTest {
protected:
    struct Outcome {
        int status = 0;
        std::string said;
    };

    Outcome StartTheGame(const std::string& locale) const {
        const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "duskar";
        // LC_ALL and LC_MESSAGES would outrank LANG, so they are removed. The order of the
        // redirections matters: stderr goes to the pipe first, then stdout alone is dropped.
        const std::string command = fmt::format(
            "env -u LC_ALL -u LC_MESSAGES LANG={} SDL_VIDEODRIVER=offscreen timeout 60 "
            "'{}' --data-dir '{}' 2>&1 >/dev/null",
            locale, game.string(), DataDir().string());
        FILE* output = popen(command.c_str(), "r");
        Outcome outcome;
        std::array<char, 256> buffer;
        while (const size_t count = fread(buffer.data(), 1, buffer.size(), output))
            outcome.said.append(buffer.data(), count);
        outcome.status = pclose(output);
        return outcome;
    }
};

TEST_F(SecondCopyTest, SaysSoInThePlayersLanguageAndExitsWithoutTouchingTheFolder) {
    struct Case {
        const char* saved;
        const char* locale;
        const char* said;
    };
    // A saved 0 gives Spanish and 1 English, whatever the locale; with nothing saved, or with 7,
    // the locale decides.
    for (const Case& test : std::initializer_list<Case>{
             {"", "es_ES.UTF-8", "Duskar ya está abierto con esta carpeta de datos"},
             {"", "C", "Duskar is already running with this data folder"},
             {R"({"PlayerLang": 0})", "en_GB", "Duskar ya está abierto"},
             {R"({"PlayerLang": 1})", "es_ES", "Duskar is already running"},
             {R"({"PlayerLang": 7})", "es_MX", "Duskar ya está abierto"},
         }) {
        std::filesystem::remove(DataDir() / "settings.json");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game starts.
        if (test.saved[0] != '\0') std::ofstream(DataDir() / "settings.json") << test.saved;
        const Outcome outcome = StartTheGame(test.locale);  // a copy that did not stop would be ended after a minute
        // A copy ended by timeout also gives a non-zero status, so the text below is needed to
        // tell a refusal apart.
        EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) != 0) << outcome.status;
        EXPECT_THAT(outcome.said, testing::HasSubstr(test.said)) << test.saved << ' ' << test.locale;
        EXPECT_THAT(outcome.said, testing::HasSubstr(DataDir().string()));
        EXPECT_FALSE(std::filesystem::exists(DataDir() / "settings.json.damaged"));
    }
}

}  // namespace
}  // namespace duskar
