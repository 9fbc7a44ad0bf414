#include "baker/sound.h"

#include "baker/support.h"

namespace tavorin::art {

std::string synthesise(const Json& line, std::string_view) {
    throw ArtError("there is no sound \"{}\"", line.text("sound"));
}

}  // namespace tavorin::art
