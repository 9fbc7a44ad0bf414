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

/// The lettering of an exam rank, and of an infant's talent.
Ref<Image> createIdentityImg(int identityID);
Ref<Image> createTalentImg(int talentLV);
/// "武力：120" and the three other attributes, with `gap` between the two characters of each name.
std::vector<std::string> attributeLines(const Child& child, std::string_view gap = "");
/// A column of texts 40 apart. Its origin is the left middle of the first.
Ref<Group> createLines(const std::vector<std::string>& lines, double size);
/// The voice of the player's child of that id. Gives the sound's channel.
std::optional<int> playSound(int childID);

}  // namespace childFigure
}  // namespace tavorin
