#pragma once

#include <map>

#include "engine/core/module.h"
#include "engine/display/image.h"

namespace tavorin {

/// The named frames of one packed picture.
struct Sheet {
    /// Nothing when it has no frame of that name.
    const Frame* find(std::string_view name) const;

    std::map<std::string, Frame, std::less<>> frames;
};

/// Loads each sheet once.
class Sheets : public Module<Sheets> {
public:
    /// `path` has no extension: the picture is path.png and its descriptor path.json. A broken sheet is logged, and
    /// empty.
    const Sheet& get(std::string_view path);

private:
    std::map<std::string, Sheet, std::less<>> sheets_;
};

inline Sheets& sheets() {
    return Sheets::instance();
}

}  // namespace tavorin
