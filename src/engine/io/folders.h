#pragma once

#include "engine/core/module.h"
#include "engine/io/files.h"

namespace tavorin {

/// Where the client's files lie.
class Folders : public Module<Folders> {
    ScratchFolder scratch_;

public:
    /// An empty path takes its default.
    struct Options {
        Path resources;  ///< By default the build's "resources" folder, found from the running program.
        Path documents;  ///< By default "tavorin" in the XDG data directory.
    };

    explicit Folders(const Options& options);

    /// Read-only; holds "assets/" and "ui/assets/".
    const Path resources;
    /// Kept between runs: the local store, logs, downloads and patches.
    const Path documents;
    /// Private to this run and removed at its end.
    const Path temporary;
};

inline Folders& folders() {
    return Folders::instance();
}

}  // namespace tavorin
