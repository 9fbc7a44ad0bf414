/*
 * Turns an image source into a display object: a ready-made object is returned as it is, and a
 * path must name a known picture.
 */
#include "ui/imageSource.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "engine/draw/pictures.h"

namespace tavorin::ui {

Ref<Node> parseImage(const ImageSource& source) {
    if (source.object) return source.object;
    if (!pictures().has(source.path)) throw std::runtime_error(fmt::format("Failed to find image '{}'", source.path));
    return newImage(source.path);
}

}  // namespace tavorin::ui
