/*
 * Settles the folders as `Folders` is built: a path given in the options wins, else a default
 * comes from the running program or the environment.
 */
#include "engine/io/folders.h"

#include <cstdlib>

namespace tavorin {
namespace {

// Three steps up from the program: "/a/b/c/game" gives "/a/resources".
Path defaultResources() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "resources";
}

// A relative XDG_DATA_HOME is ignored, as the XDG rules demand.
Path defaultDocuments() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && Path(dataHome).is_absolute()) return Path(dataHome) / "tavorin";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/tavorin";
}

}  // namespace

Folders::Folders(const Options& options)
    : resources(options.resources.empty() ? defaultResources() : options.resources),
      documents(std::filesystem::absolute(options.documents.empty() ? defaultDocuments() : options.documents)),
      temporary(scratch_.path()) {
    if (!files::makeFolder(documents)) throw std::runtime_error("cannot make the folder " + documents.string());
}

}  // namespace tavorin
