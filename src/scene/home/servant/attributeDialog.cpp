/*
 * Shows a servant's total, then a row for each attribute with the parts that make it up, and below
 * them, if the route allows, an introduction. All is built in the constructor from the servant's
 * figures at that moment and is not refreshed later. The height is settled first, because every
 * place in the box is counted from its top edge.
 */
#include "scene/home/servant/attributeDialog.h"

#include <fmt/format.h>

#include <cmath>

#include "data/runtimeData.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/rankList.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::servants {
namespace {

// Leaves 10 between two plates of 138.
constexpr double rowPitch = 148;
constexpr double attributesHeight = 750;
constexpr double introductionHeight = 290;
constexpr double textWidth = 580;

Ref<Group> newAttributeRow(Attribute attribute, const AttributeParts& parts) {
    // The order has to follow that of Attribute, by which the headings are looked up.
    constexpr ByAttribute<std::string_view> headings{"武力屬性：", "智力屬性：", "政治屬性：", "魅力屬性："};
    auto row = newGroup();
    row->add(ui::newSprite9Image("assets/image/image9/image21.png", {610, 138}, 20));
    row->add(gUI::createLabelledValue(headings[attribute], std::to_string(parts.total), gColor::orange, gColor::yellow),
             {-280, -40});
    const auto addPart = [&](std::string_view label, double value, Point place) {
        // The format alone would round 12.7 to 13; with the floor it shows 12.
        row->add(gUI::createLabelledValue(label, fmt::format("{:.0f}", std::floor(value)), gColor::green,
                                          gColor::lightWhite, 22),
                 place);
    };
    addPart("資質加成：", parts.books, {-280, 2});
    addPart("紅顏技能：", parts.wives, {20, 2});
    addPart("丹丸加成：", static_cast<double>(parts.pills), {-280, 38});
    // The place stays empty while the player has no access to honours.
    if (userModel().data.isOpenServantHonor) addPart("光環加成：", parts.halos, {20, 38});
    return row;
}

Ref<Group> newIntroduction(const std::string& servantInfo) {
    auto block = newGroup();
    block->add(newText("門客簡介", {.size = 28, .color = gColor::yellow}), {0, 15});
    // The plate reaches from 45 to 235 in the block, and the scroll view within it from 55 to 225;
    // the note at 258 stays clear of both.
    block->add(ui::newSprite9Image("assets/image/image9/image24.png", {610, 190}, 20), {0, 140});
    // The text wraps at the view's width, so a long one scrolls downwards and not sideways.
    block->add(newScrollView({.size = {textWidth, 170}}), {0, 140})
        ->add(newText("　　歷史人物簡介：" + servantInfo, {.size = 24, .width = textWidth}), {}, anchor::topLeft);
    block->add(newText("*本游戲門客信息純屬虛構", {.size = 20, .color = gColor::gray}), {textWidth / 2, 258},
               anchor::right);
    return block;
}

}  // namespace

AttributeDialog::AttributeDialog(const ServantModel& servant) : Popup(0.7) {
    // Despite its name, the route's switch takes the introduction away.
    const bool hasIntroduction = !runtimeData().getIsOpenServantInfo();
    // 1040 with the introduction, 750 without.
    const double height = attributesHeight + (hasIntroduction ? introductionHeight : 0);
    // The box's origin is its middle, so its top is at -520 or -375.
    const double top = -height / 2;

    const auto box = panel().add(gUI::createCommonBox(680, height));
    box->addTitle("assets/image/title/title123.png");
    box->btnClose->onRelease = closeAction();
    box->add(newText(fmt::format("綜合屬性：{}", servant.getTotalAttr()), {.size = 30, .color = gColor::deepYellow}),
             {0, top + 80});
    // Rows are placed by their middles: 190, 338, 486 and 634 below the top. The last plate ends
    // at 703, before the introduction's origin at 725.
    double y = top + 190;
    for (const Attribute attribute : allAttributes) {
        box->add(newAttributeRow(attribute, servant.getAttrParts(attribute)), {0, y});
        y += rowPitch;
    }
    if (hasIntroduction) box->add(newIntroduction(servant.servantInfo), {0, top + attributesHeight - 25});
    popIn();
}

}  // namespace tavorin::servants
