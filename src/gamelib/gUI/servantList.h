#pragma once

#include "engine/display/text.h"
#include "engine/widgets/scrollView.h"
#include "gamelib/gColor.h"
#include "ui/module/sprite9Image.h"

namespace tavorin {
class ServantModel;
}

namespace tavorin::gUI {

/// How a list draws its servants' rows, where it has a look of its own. Places are from the row's middle.
struct ServantRowLook {
    std::string plate = "assets/image/image9/image21.png";
    /// By default as wide as the row and 160 high, with corners of 20.
    std::optional<Size> plateSize;
    std::optional<ui::Edges> plateEdges = ui::Edges(20);
    /// In place of the head, such as a card.
    Ref<Node> figure;
    /// Of the head or the figure; by default 80 from the left edge.
    std::optional<Point> figurePlace;
    double figureScale = 0.8;
    /// Where the name and the lines start; by default 165 from the left edge.
    std::optional<double> textLeft;
    TextStyle name{.size = 24, .color = gColor::orange};
    double textSize = 24;
    /// Of the lines' labels; by default the game's text colour.
    std::optional<Color> labelColor;
    /// From the name to the first line, and from one line to the next.
    double nameGap = 34;
    double linePitch = 34;
    /// Of the name; by default the name and its lines are centred on the row.
    std::optional<double> nameY;
    /// Of the button's middle; by default 95 from the right edge.
    std::optional<double> buttonX;
};

/// A servant's plate in a list: the head, the name with lines below it, and room for a button. Centred on its origin.
class ServantListRow : public Group {
public:
    ServantListRow(const ServantModel& servant, double width, ServantRowLook look = {});

    /// Up to three. Returns the text of the value.
    Ref<Text> addLine(std::string_view label, std::string_view value, Color valueColor = gColor::green);
    /// The action runs after the click.
    Ref<Node> addButton(std::string text, Action onRelease);
    /// A button of the list's own, in the button's place.
    Ref<Node> addButton(Ref<Node> button);
    /// A word in the button's place.
    void addNote(std::string_view text,
                 const TextStyle& style = {.size = 28, .color = gColor::red, .font = Font::bold});

private:
    ServantRowLook look_;
    Point buttonPlace_;
    Ref<Group> lines_;
    int lineCount_ = 0;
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
