/*
 * Runs the rounds asked for on the command line: each script, then the tour, then the monkey.
 * playRound builds a new Rig and Player for each and turns a rig::Failure into a report and a
 * false result, so that the rounds after it still run. The exit code is 0 when all passed, 1 when
 * a round failed and 2 when a std::exception reached main.
 */
#include <CLI/CLI.hpp>

#include "drive/rounds.h"

namespace {

using namespace tavorin;

struct Options {
    std::vector<Path> scripts;
    Path outFolder = ".";
    Path settingsFile;
    bool isTour = false;
    bool logsInAgain = false;
    drive::MonkeyOptions monkey;
};

/// Each round gets a client and a world of its own.
bool playRound(const Options& options, const std::string& name, const std::function<void(drive::Player&)>& round) {
    std::optional<Json> settings;
    if (!options.settingsFile.empty()) {
        loadSettings(options.settingsFile);  // For its complaints.
        settings = readSettingsFile(options.settingsFile);
    }
    // The rig is made before the player that uses it, and so outlives it. The seed goes in for
    // every round, monkey or not.
    rig::Rig rig(settings, options.monkey.seed);
    drive::Player player(rig, options.outFolder);
    try {
        round(player);
        fmt::print("ok {}\n", name);
        return true;
    } catch (const rig::Failure& failure) {
        // A std::exception of another kind is not caught here and ends the whole run in main.
        player.report(failure, name);
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays scripts against the real client, without a window. docs/driver.md lists the steps.");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("tavorin-drive: {}\n", error.what()); });
    app.add_option("scripts", options.scripts, "Script files");
    app.add_option("--out", options.outFolder, "Folder for screenshots");
    app.add_option("--settings", options.settingsFile, "Talk HTTP to the server that this file names");
    app.add_flag("--relogin", options.logsInAgain,
                 "After each script, check that a fresh login shows the same possessions");
    app.add_flag("--tour", options.isTour, "Open and photograph every scene");
    auto* monkey = app.add_option("--monkey", options.monkey.seed, "Play at random, from this seed");
    app.add_option("--steps", options.monkey.steps, "How long the monkey plays")
        ->needs(monkey)
        ->check(CLI::PositiveNumber);
    app.add_flag("--garble", options.monkey.garble, "Lose, delay and damage replies")->needs(monkey);
    // Returns from main here on a bad option, and also after --help.
    CLI11_PARSE(app, argc, argv);

    try {
        if (options.scripts.empty() && !options.isTour && !*monkey)
            throw std::runtime_error("name a script, --tour or --monkey");
        bool hasPassed = true;
        for (const Path& script : options.scripts) {
            // &= has no short circuit, so playRound runs even when hasPassed is already false.
            hasPassed &= playRound(options, script.stem(), [&](drive::Player& player) {
                player.playFile(script);
                // Only a script that ends in the game can be compared with a fresh login.
                if (options.logsInAgain && drive::canLogInAgain(player)) drive::compareWithFreshLogin(player);
            });
        }
        if (options.isTour) hasPassed &= playRound(options, "tour", drive::tour);
        // Asks whether the option was given, not what it holds, so a seed of 0 also plays.
        if (*monkey)
            hasPassed &=
                playRound(options, "monkey", [&](drive::Player& player) { drive::monkey(player, options.monkey); });
        return hasPassed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavorin-drive: {}\n", error.what());
        return 2;
    }
}
