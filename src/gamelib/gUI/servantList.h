#pragma once

#include "engine/display/text.h"
#include "engine/widgets/scrollView.h"
#include "gamelib/gColor.h"

namespace tavorin {
class ServantModel;
}

namespace tavorin::gUI {

/// A servant's plate in a list: the head, the name with lines below it, and room for a button. Centred on its origin.
class ServantListRow : public Group {
public:
    ServantListRow(const ServantModel& servant, double width);

    /// Up to three. Returns the text of the value.
    Ref<Text> addLine(std::string_view label, std::string_view value, Color valueColor = gColor::green);
    /// The action runs after the click.
    Ref<Node> addButton(std::string text, Action onRelease);
    /// A red word in the button's place.
    void addNote(std::string_view text);

private:
    Point buttonPlace_;
    Ref<Group> lines_;
};

struct ServantListOptions {
    Size size{610, 760};
    /// The player's, in the order to show.
    std::vector<ServantModel*> servants;
    /// Runs whenever a row comes into sight.
    Callback<void(ServantListRow& row, const ServantModel& servant)> fillRow;
};

/// The list from which a dialog lets the player pick a servant, placed by its middle.
Ref<ScrollView> createServantList(const ServantListOptions& options);

}  // namespace tavorin::gUI
