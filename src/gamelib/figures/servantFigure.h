#pragma once

#include <string_view>

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"

namespace tavorin {

class ServantModel;

/// The pictures of servants. An id without a picture leaves an empty place.
namespace servantFigure {

/// A servant's half figure on the ground of the honour grade, with name and level.
class Card : public Group {
public:
    explicit Card(const ServantModel& servant);

    Ref<Node> imgLvBg;
    Ref<Node> nameBacking;
    Ref<Node> imgName;
    Ref<Text> txtLv;
};

Ref<Card> newCardImg(const ServantModel& servant);
/// A smaller card without name and level.
Ref<Group> createHead(const ServantModel& servant);
/// The half figure in an award's frame.
Ref<Group> createHeadIcon(int servantID);
/// `setColor` of the group tints the figure.
Ref<Group> createFullBody(int servantID);
Ref<Image> createHalfBody(int servantID);
Ref<Image> createImageName(int servantID, std::string_view folder = "name1");
Ref<Image> createImageInfo(int servantID);

/// Plays the servant's voice, and gives the sound's channel.
std::optional<int> getVoice(int servantID);

}  // namespace servantFigure
}  // namespace tavorin
