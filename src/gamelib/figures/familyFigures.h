#pragma once

#include <optional>

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace tavorin {

struct Child;

/// The pictures and voices of wives. An id without a picture leaves an empty place.
namespace wifeFigure {

/// Her figure, small, in an award's frame.
Ref<Group> createHeadIcon(int wifeID);
Ref<Image> createFullBody(int wifeID);
/// Her second full figure, for when `isOpenStrip` is on.
Ref<Image> createFullStripBody(int wifeID);
Ref<Image> createFullHead(int wifeID);
Ref<Image> createNameImg(int wifeID);

/// Gives the sound's channel.
std::optional<int> playSound(int wifeID);

}  // namespace wifeFigure

namespace childFigure {

/// As a baby, a minor or an adult in the dress of its exam rank.
Ref<Image> createChildBody(const Child& child);

/// The voice of the player's child of that id. Gives the sound's channel.
std::optional<int> playSound(int childID);

}  // namespace childFigure
}  // namespace tavorin
