/*
 * Reads the command line and hands over to one sub-command, whose result becomes the exit status.
 * The sub-commands share one set of engine options, while the bot, the sweep and the tour each
 * fill a structure of their own. The parser writes straight into these variables, so they are
 * declared before the parse and live until the chosen command has run.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/command_line.h"
#include "commands.h"
#include "monkey.h"

// The try covers the whole body, so an exception from setup or from a command ends as one line on
// the terminal and a failure status.
int main(int argc, char** argv) try {
    CLI::App command("Plays Duskar without a player: benchmarks, a check of the data, whole runs and a tour.",
                     "duskar-playtest");
    // Exactly one sub-command must be given. The last return relies on this: once the others are
    // ruled out, only the tour is left.
    command.require_subcommand(1);
    command.failure_message(CLI::FailureMessage::help);

    duskar::EngineOptions options;
    // A fixed default, set before any option is read.
    options.seed = 1;
    const auto withEngineOptions = [&](CLI::App* sub) {
        duskar::AddEngineOptions(*sub, options);
        return sub;
    };

    CLI::App* bench = command.add_subcommand("bench", "Times the simulation, the generator and the drawing; JSON last");
    CLI::App* check = command.add_subcommand("check", "Loads every scene, template and record, and checks references");
    duskar::AddGameDataOption(*check, options);

    duskar::BotOptions bot;
    CLI::App* run = withEngineOptions(command.add_subcommand("run", "A bot plays a whole run from launch; JSON last"));
    run->add_flag("--hard", bot.hard, "Start from a record with hard mode unlocked, and take the hard door");
    run->add_flag("--assisted", bot.assisted, "Keep the bot's health and mana topped up");
    run->add_flag("--newcomer", bot.newcomer, "See only the screen, and act a quarter of a second late on it");

    duskar::SweepOptions sweep;
    CLI::App* sweepCommand =
        command.add_subcommand("sweep", "Runs of the bot at many seeds: how far, boss fight times, what occurred");
    // With --from, this sets the range: 20 seeds from 21 on play seeds 21 to 40. The bounds keep
    // both at 1 or more.
    sweepCommand->add_option("--seeds", sweep.seeds, "How many seeds")->check(CLI::Range(1, 1000));
    sweepCommand->add_option("--from", sweep.from, "The first seed")->check(CLI::Range(1, 1000000));
    sweepCommand->add_option("--jobs", sweep.jobs, "Runs at once")->check(CLI::Range(1, 16));
    sweepCommand->add_option("--platform", sweep.platform, "desktop or phone")
        ->check(CLI::IsMember({"desktop", "phone"}));
    sweepCommand->add_flag("--hard", sweep.bot.hard, "Take the hard door");
    sweepCommand->add_flag("--assisted", sweep.bot.assisted, "Keep the bot's health and mana topped up");
    sweepCommand->add_flag("--newcomer", sweep.bot.newcomer, "See only the screen, and act a quarter of a second late");
    duskar::AddGameDataOption(*sweepCommand, options);

    duskar::TourOptions tour;
    CLI::App* tourCommand = withEngineOptions(command.add_subcommand("tour", "Saves a PNG of each screen and phase"));
    tourCommand->add_option("folder", tour.folder, "Where the pictures go")->required()->type_name("DIR");
    tourCommand->add_option("--language", tour.language, "The language of the texts")
        ->check(CLI::IsMember({"es", "en"}));

    // This one runs inside the parse, from its own callback, and throws its status as a
    // CLI::RuntimeError. It therefore has no branch among the returns below.
    duskar::AddMonkeyCommand(command, options);

    // The macro catches the parser's exceptions and returns their exit code from main: bad
    // arguments, a request for help and the monkey's status all leave here. Other exceptions pass
    // on to the handler at the end.
    CLI11_PARSE(command, argc, argv);

    if (bench->parsed()) return duskar::RunBench(options);
    if (check->parsed()) return duskar::RunCheck(options);
    if (run->parsed()) return duskar::RunBot(options, bot);
    if (sweepCommand->parsed()) return duskar::RunSweep(options, sweep);
    return duskar::RunTour(options, tour);
} catch (const std::exception& exception) {
    std::cerr << "duskar-playtest: " << exception.what() << '\n';
    return EXIT_FAILURE;
}
