/*
 * Reads the command line, launches the engine and runs it, turning failures into a line on the
 * error stream and a failing exit code. Developer mode and the services file are applied after the
 * launch but before `Run`.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/command_line.h"
#include "platform/storage/data_folder_lock.h"
#include "screens/developer/testing.h"
#include "services/service_settings.h"

int main(int argc, char** argv) try {
    duskar::EngineOptions options;
    options.dataDir = duskar::DefaultDataDir();
    options.seed = std::random_device()();

    CLI::App command("Duskar, a dungeon crawler.", "duskar");
    command.set_version_flag("--version", "Duskar " DUSKAR_VERSION);
    command.failure_message(CLI::FailureMessage::help);
    duskar::AddEngineOptions(command, options);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    bool developer = false;
    duskar::AddGameOptions(command, developer);
    std::filesystem::path servicesFile;
    command.add_option("--services", servicesFile, "The servers' addresses, in place of data/services.yaml")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
    // Returns from `main` when parsing fails, and also after printing the help or the version, so
    // nothing below runs then.
    CLI11_PARSE(command, argc, argv);

    std::unique_ptr<duskar::Engine> engine;
    // Only a data folder in use gets its own message here; other exceptions go on to the handler
    // of `main`.
    try {
        engine = duskar::LaunchGame(options);
    } catch (const duskar::DataFolderInUse&) {
        std::cerr << "duskar: " << duskar::DataFolderInUseText(options) << '\n';
        return EXIT_FAILURE;
    }
    duskar::Testing::DeveloperMode = developer;
    if (!servicesFile.empty()) duskar::ServiceSettings::Use(servicesFile);
    engine->Run();
    return EXIT_SUCCESS;
} catch (const std::exception& exception) {
    std::cerr << "duskar: " << exception.what() << '\n';
    return EXIT_FAILURE;
}
