#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tavorin::art {

/// How to make one file of the resources.
struct Recipe {
    enum class Kind { picture, sheet, sound };

    Kind kind = Kind::picture;
    /// The catalogue and the entry, for error messages.
    std::string origin;
    /// A picture: {size, layers, variables, seed, caption}. A sheet: such a picture for each frame name. A sound: its
    /// line.
    Json design;
};

/// Every catalogue line, with ranges and states spelled out.
struct Catalogue {
    static Catalogue load(const std::filesystem::path& folder);

    /// A bad line adds to `errors` and does not stop the others.
    void add(std::string_view text, const std::string& fileName);

    /// By path.
    std::map<std::string, Recipe> recipes;
    std::vector<std::string> errors;
};

}  // namespace tavorin::art
