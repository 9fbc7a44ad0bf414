#pragma once

#include "engine/display/group.h"
#include "scene/map/alliance/allianceRecords.h"

namespace tavorin::alliance {

/// How one list shows its people: a member, a candidate for the leadership or an applicant.
struct PersonRowLook {
    Size size{630, 170};
    std::string title;
    Color titleColor;
    Ref<Node> titleBadge;
    /// Label and value, one to a line under the title.
    std::vector<std::pair<std::string, std::string>> lines;
    Color labelColor;
    Color valueColor;
    double fontSize = 22;
};

/// A panel with the person's head, whose tap shows the player's card, the title and the lines. Its origin is its
/// middle; the caller adds its buttons on the right.
Ref<Group> newPersonRow(const PersonRow& person, const PersonRowLook& look);

/// "3小時前": the time since a login.
std::string sinceLogin(GameTime loginTime);

}  // namespace tavorin::alliance
