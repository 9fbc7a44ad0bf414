#pragma once

#include <map>
#include <string>

#include "engine/display/image.h"

/// The large pictures that screens come back to again and again. The engine drops the texture of any other picture
/// that has not been drawn for a while; theirs stay from first use to the end of the run.
namespace tavorin::gImgCache {

/// Their paths and sizes.
const std::map<std::string, Size, std::less<>>& tNeedPath();

/// For the start-up: applies `cacheImg` to each of them. No texture is made before a picture is drawn.
void init();
void cacheImg(std::string_view path);
/// An image of the picture, at its listed size when it has one.
Ref<Image> newCacheImage(std::string_view path);

}  // namespace tavorin::gImgCache
