/*
 * Reads two optional paths, builds the desktop's modules, the client and its window, and runs the
 * engine's loop. Exceptions from any of these end as one line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/desktop.h"
#include "engine/loop/window.h"

namespace {

using namespace tavorin;

void run(const Path& settingsFile, const Path& dataFolder) {
    // Locals are destroyed in reverse, so the platform's modules outlive the application that uses
    // them, and the window goes first.
    Desktop desktop(settingsFile, dataFolder);
    Application application(desktop.settings);
    Window window(Window::Kind::desktop, "Tavorin", desktop.settings.drawingThreads);
    application.engine().run(window);
}

}  // namespace

int main(int argc, char** argv) {
    Path settingsFile;
    Path dataFolder;
    CLI::App app("Tavorin, an idle role-playing game of the imperial bureaucracy.");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("tavorin: {}\n", error.what()); });
    app.add_option("--settings", settingsFile, "The settings file; by default settings.json in the data folder");
    app.add_option("--data-dir", dataFolder, "Where the client keeps its files; by default the XDG data directory");
    // The macro itself returns from `main` after a wrong option or `--help`, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        run(settingsFile, dataFolder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavorin: {}\n", error.what());
        return 1;
    }
}
