#pragma once

#include "engine/display/image.h"

/// The pictures of the campaign's troops and bosses. An id without a picture leaves an empty place.
namespace tavorin::npcFigure {

/// Round, 180 × 180.
Ref<Image> createHead(int npcID);
/// From head to foot, 380 × 560.
Ref<Image> createBody(int npcID);

}  // namespace tavorin::npcFigure
