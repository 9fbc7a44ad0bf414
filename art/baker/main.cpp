/*
 * Runs the baker from the command line. main binds the options and hands them to run, which fills
 * in the folders that were not given and then does one job: prints the table of motifs, writes a
 * contact sheet or bakes the resources. Errors collected on the way and exceptions caught in main
 * both go through report, which prints them and gives the exit status.
 */
#include <glib.h>

#include <CLI/CLI.hpp>

#include "baker/bakery.h"
#include "baker/contactSheet.h"
#include "baker/support.h"

namespace tavorin::art {
namespace {

namespace fs = std::filesystem;

struct Options {
    Folders folders;
    bool withoutCache = false;
    bool describes = false;
    bool showsMotifs = false;
    std::string preview;
    std::vector<std::string> patterns{"*"};
    int cellSize = 340;
};

// Returns the exit status, 1 if there was any error, so that callers can pass it straight on.
int report(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? 0 : 1;
}

int preview(const Options& options) {
    const Library library = Library::load(options.folders.project / "art/motifs");
    const Catalogue catalogue = Catalogue::load(options.folders.project / "art/catalogue");
    // The status is kept until the end, so errors in the catalogue are printed but do not stop the
    // sheet from being written.
    const int status = report(catalogue.errors);
    const auto samples =
        options.showsMotifs ? samplesOf(library, options.patterns) : samplesOf(catalogue, options.patterns);
    writeFile(options.preview, contactSheet(library, samples, options.cellSize).encodeFor(options.preview));
    return status;
}

int run(Options options) {
    // A reference into `options`, so that preview(options) below sees the folders filled in here.
    Folders& folders = options.folders;
    // The program lies in build/<preset>/bin.
    if (folders.project.empty())
        folders.project = fs::canonical(fs::canonical("/proc/self/exe").parent_path() / "../../..");
    if (!fs::is_directory(folders.project / "art/motifs"))
        throw ArtError("{} has no art/motifs", folders.project.string());
    // Depends on the project folder, which must be settled first.
    if (folders.output.empty()) folders.output = folders.project / "build/resources";
    if (!options.withoutCache) folders.cache = fs::path(g_get_user_cache_dir()) / "tavorin/baked";

    // Comes before the preview, so --describe wins if both are given.
    if (options.describes) {
        fmt::print("{}", Library::load(folders.project / "art/motifs").describe());
        return 0;
    }
    if (!options.preview.empty()) return preview(options);
    const BakeReport baked = bake(folders);
    // Stays silent when every resource was already up to date.
    if (baked.written + baked.removed > 0)
        fmt::print("{} resources written, {} removed\n", baked.written, baked.removed);
    return report(baked.errors);
}

}  // namespace
}  // namespace tavorin::art

int main(int argc, char** argv) {
    // The parser keeps references to these fields and writes to them during CLI11_PARSE, so they
    // must outlive it.
    tavorin::art::Options options;
    CLI::App app("Bakes the pictures and sounds of art/catalogue. See art/README.md.");
    app.add_option("--project", options.folders.project, "The checkout; by default the one this program was built in");
    app.add_option("--out", options.folders.output, "Where the resources go; by default build/resources");
    app.add_flag("--no-cache", options.withoutCache, "Leave the user's cache folder alone");
    app.add_flag("--describe", options.describes, "Print the table of motifs");
    auto* preview =
        app.add_option("--preview", options.preview, "Write a contact sheet to this file instead of baking");
    // needs() makes the parser refuse this option without --preview.
    app.add_flag("--motifs", options.showsMotifs, "Show motifs instead of catalogued pictures")->needs(preview);
    app.add_option("--cell", options.cellSize, "The longest side of a picture on the sheet")
        ->check(CLI::Range(16, 1700));
    app.add_option("patterns", options.patterns, "What to show: mail.json, '*/button/*'")->needs(preview);
    // Returns from main by itself after a mistake in the arguments or after --help.
    CLI11_PARSE(app, argc, argv);
    try {
        return tavorin::art::run(options);
    } catch (const std::exception& error) {
        return tavorin::art::report({error.what()});
    }
}
