#pragma once

#include "engine/display/image.h"

namespace tavorin::academy {

/// Of one of the academy's own pictures: `picturePath("bg/4.jpg")`.
inline std::string picturePath(std::string_view name) {
    return "assets/image/scene/academy/" + std::string(name);
}

inline Ref<Image> newPicture(std::string_view name) {
    return newImage(picturePath(name));
}

}  // namespace tavorin::academy
