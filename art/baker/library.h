#pragma once

#include <filesystem>

#include "baker/markup.h"

namespace tavorin::art {

struct Motif {
    std::string name;
    std::string fileName;
    /// A part sees its caller's variables, and is not offered to catalogues.
    bool isPart = false;
    /// With their defaults, in the order in which they are worked out.
    std::vector<Attribute> parameters;
    Element body;
};

/// Every motif and the palette.
class Library {
public:
    static Library load(const std::filesystem::path& folder);

    void add(std::string_view text, const std::string& fileName);
    const Motif* find(std::string_view name) const;
    /// Without the parts, in the order of their files.
    std::vector<const Motif*> motifs() const;
    const Palette& palette() const { return palette_; }
    /// Changes whenever any motif does.
    const std::string& version() const { return version_; }
    /// A Markdown table of the motifs and their parameters.
    std::string describe() const;

private:
    void addMotif(Element element, const std::string& fileName);

    std::map<std::string, Motif, std::less<>> motifs_;
    std::vector<std::string> order_;
    Palette palette_;
    std::string version_;
};

}  // namespace tavorin::art
