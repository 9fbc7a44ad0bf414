#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavorin::art {

struct Folders {
    /// Holds art/motifs, art/catalogue and assets.
    std::filesystem::path project;
    std::filesystem::path output;
    /// Baked files by the digest of their source, shared between checkouts. Empty for none.
    std::filesystem::path cache;
};

struct BakeReport {
    int written = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Brings the output folder up to date: bakes what changed, mirrors the hand-written assets, removes what is no longer
/// asked for, and writes captions.json.
BakeReport bake(const Folders& folders);

}  // namespace tavorin::art
