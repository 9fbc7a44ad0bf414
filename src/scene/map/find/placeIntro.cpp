/*
 * Builds the list of people who may be met at a place, and the path of the place's title picture.
 * showPlaceIntro reads the people from the client's data, drops wives that the server's table
 * lacks, and hands a row view a function that fills one row at a time through newFigure and
 * fillRow.
 */
#include "scene/map/find/placeIntro.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "data/tables/familyTables.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/toast.h"
#include "ui/ui.h"

namespace tavorin::visits {
namespace {

Ref<Node> newFigure(const FindPerson& person, int place, int position) {
    // A wifeID of 0 marks someone who is not a wife, whose picture is found by place and position:
    // place 3, position 2 gives 32.png.
    const bool isWife = person.wifeID != 0;
    const auto figure = isWife ? wifeFigure::createFullBody(person.wifeID)
                               : newOptionalImage(fmt::format("assets/image/find/role/{}{}.png", place, position));
    figure->setScale(isWife ? 0.34 : 0.7);
    return figure;
}

void fillRow(Group& row, const FindPerson& person, const Ref<Node>& figure) {
    constexpr double textX = 5;
    constexpr double textWidth = 300;
    row.add(ui::newSprite9Image("assets/image/image9/image21.png", {660, 354}, 20));
    const auto frame = row.add(newContainer({300, 340}), {-172, 0});
    frame->add(newImage("assets/image/find/portraitGround.png"));
    frame->add(figure);
    row.add(newText(person.name, {.size = 32, .color = gColor::deepYellow}), {textX, -135}, anchor::left);
    row.add(newText(person.ID, {.size = 26, .color = gColor::yellow}), {textX, -88}, anchor::left);
    row.add(newText(person.intro, {.size = 26, .width = textWidth}), {textX, -58}, anchor::topLeft);
    // Anchored at its bottom, so a longer event text grows upwards from the foot of the row.
    row.add(newText(person.event, {.size = 24, .color = gColor::green, .width = textWidth}), {textX, 160},
            anchor::bottomLeft);
}

}  // namespace

std::string placeTitle(int place) {
    return fmt::format("assets/image/find/title/{}.png", place);
}

void showPlaceIntro(Group& parent, int place) {
    const std::vector<FindPerson> people = valueOr(clientData().data().findIntro, place);
    if (people.empty()) {
        gUI::toast("敬請期待！");
        return;
    }
    // Positions count from 1 in the full list and are kept through the filter, because picture
    // files are named by them. If the second of three people is dropped, this holds 1 and 3, and
    // row 2 shows the third person with the right picture.
    std::vector<int> positions;
    for (int position = 1; position <= std::ssize(people); ++position) {
        const int wifeID = people[position - 1].wifeID;
        if (wifeID == 0 || serverData().table<WifeRow>().find(wifeID)) positions.push_back(position);
    }
    // Captures copies, so it does not lean on this function's locals when the view calls it. The
    // index counts from 1.
    const auto createItem = [=](Group& row, int index) {
        const int position = positions[index - 1];
        fillRow(row, people[position - 1], newFigure(people[position - 1], place, position));
    };

    const auto dialog = parent.add(make<gUI::Popup>(0.7));
    const auto box = dialog->panel().add(gUI::createCommonBox(700, 1000));
    box->addTitle(placeTitle(place));
    box->btnClose->onRelease = dialog->closeAction();
    box->add(gUI::createRowView({.width = 670,
                                 .height = 880,
                                 .rowHeight = 360,
                                 .rowNum = static_cast<int>(positions.size()),
                                 .createItemFunc = {*dialog, createItem}}),
             {0, 25});
    dialog->popIn();
}

}  // namespace tavorin::visits
