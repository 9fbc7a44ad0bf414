/*
 * Builds a popup about one prisoner: his picture and name on one side, the cost, limit and
 * possible awards of his education on the other. The constructor lays it all out from the record
 * it is given and calls popIn last, when the content is in place.
 */
#include "scene/map/prisoner/prisonerInfo.h"

#include <fmt/format.h>

#include "gamelib/figures/npcFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::prison {
namespace {

constexpr Point namePlace{170, -150};
constexpr double textLeft = 40;

// The font size depends on `lines` being empty, which holds only while the first text is made: the
// name proper gets 28 and a bracketed part 22. All lines start at the same point and centerInY
// then sets them around it.
void addName(Group& box, std::string_view name) {
    box.add(newImage("assets/image/bg/bg140.png", {340, 90}), namePlace);
    layout::Nodes lines;
    for (const std::string& line : PrisonerViewModel::getSplitName(name))
        lines.push_back(
            box.add(newText(line, {.size = lines.empty() ? 28.0 : 22.0, .color = gColor::deepYellow}), namePlace));
    layout::centerInY(namePlace.y, lines);
}

void addTerms(Group& box, const Prisoner& prisoner) {
    layout::Nodes rows;
    const auto addRow = [&](const Ref<Node>& row) { rows.push_back(box.add(row, {textLeft, 0}, anchor::left)); };
    addRow(newText(fmt::format("教育消耗：{}名望", prisoner.needPrestige), {.size = 26}));
    // The special prisoner's educations have no limit, so his row is left out. The rows are placed
    // together afterwards, so this leaves no gap.
    if (prisoner.prisonerID != Prisoner::specialID)
        addRow(newText(fmt::format("教育上限：{}", prisoner.maxTimes), {.size = 26}));
    addRow(newText("有幾率獲得：", {.size = 26}));
    addRow(newText(PrisonerViewModel::getAwardToStr(prisoner.rewardFormat),
                   {.size = 24, .color = gColor::yellow, .width = 230}));
    layout::bottomInY(-76, rows, 14);
}

}  // namespace

PrisonerInfo::PrisonerInfo(const Prisoner& prisoner) : Popup(0.5) {
    const auto box = panel().add(gUI::createCommonBox(730, 530));
    box->addTitle("assets/image/title/title74.png");
    box->btnClose->onRelease = closeAction();
    box->add(npcFigure::createBody(prisoner.imageID), {-170, 14})->setScale(0.85);
    addName(*box, prisoner.name);
    addTerms(*box, prisoner);
    popIn();
}

}  // namespace tavorin::prison
