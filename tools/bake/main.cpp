/*
 * Builds a command line with the subcommands `art` and `sound` and hands their options to BakeArt
 * or BakeSounds. Defaults lie under the program's own folder; parsing overwrites them and then
 * runs the chosen subcommand's callback, so the baking happens inside `app.parse`. Parse errors
 * get the exit code that CLI11 assigns, other exceptions a message on stderr and exit code 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include <CLI/CLI.hpp>

#include "bake/art/art_baker.h"
#include "bake/sound/sound_baker.h"

namespace {

void AddArtCommand(CLI::App& app, const std::filesystem::path& home) {
    // CLI11 holds references to these fields and fills them during parsing, after this function
    // has returned. The callback's copy of the pointer keeps the job alive until then.
    const auto job = std::make_shared<duskar::bake::ArtJob>();
    job->source = home / "data" / "art";
    job->out = home / "baked";

    CLI::App* command = app.add_subcommand("art", "Bake the atlas and the contact sheets");
    command->add_option("--source", job->source, "Folder of the sources")->check(CLI::ExistingDirectory);
    command->add_option("--out", job->out, "Folder to bake into");
    CLI::Option* only = command->add_option("--only", job->only, "Write just the contact sheets of these sources");
    only->check(CLI::ExistingFile);
    command->add_option("--match", job->match, "Show only the sprites whose name holds this")->needs(only);
    command->add_option("--zoom", job->zoom, "Enlarge the sprites this many times")->needs(only);
    command->callback([job] {
        const auto written = duskar::bake::BakeArt(*job);
        // A full bake prints nothing; with `--only`, each result goes to stdout on its own line.
        if (job->only.empty()) return;
        for (const auto& sheet : written) std::puts(sheet.c_str());
    });
}

void AddSoundCommand(CLI::App& app, const std::filesystem::path& home) {
    const auto source = std::make_shared<std::filesystem::path>(home / "data" / "sound");
    const auto out = std::make_shared<std::filesystem::path>(home / "baked");

    CLI::App* command = app.add_subcommand("sound", "Bake the effects, the music and the table of their levels");
    command->add_option("--source", *source, "Folder of the sources")->check(CLI::ExistingDirectory);
    command->add_option("--out", *out, "Folder to bake into");
    // Capturing both pointers keeps the targets of the options alive, as for the art job.
    command->callback([source, out] { duskar::bake::BakeSounds(*source, *out); });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes Duskar's art and sound sources into the files that the game loads.");
    app.require_subcommand(1);
    // Like the game, the baker sits beside data/ and baked/.
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    AddArtCommand(app, home);
    AddSoundCommand(app, home);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as a ParseError; `exit` prints the text and returns
        // 0 for it.
        return app.exit(error);
    }
    return 0;
} catch (const std::exception& error) {
    // Whatever the sources or the file system throw, including before the command line is read.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
