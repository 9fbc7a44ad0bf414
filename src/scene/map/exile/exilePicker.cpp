/*
 * Lists the servants in service with an exile button on each row, asks for a confirmation in a
 * popup of its own and then sends the request. A row's button leads to confirm(), its OK to
 * send(), and the model's reply removes the picker before onExiled gets the servant's ID. The
 * close button of the list takes the other way out and runs onClosed.
 */
#include "scene/map/exile/exilePicker.h"

#include <fmt/format.h>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/servantList.h"
#include "model/servantModel.h"
#include "ui/ui.h"

namespace tavorin::exile {
namespace {

Ref<Group> newTerms(int days) {
    const std::vector<std::vector<ui::TextPiece>> terms = {
        {fmt::format("1.流放時長：{}天", days), {"（中途召回需消耗元寶）", gColor::red}},
        {"2.流放門客將不會在書院、衙門、盟戰、副本、關卡boos中出現/使用"},
        {"3.流放門客將不會降低勢力"}};
    auto block = newGroup();
    double y = 0;
    // The measured height moves the next term down, so a term may wrap: one 58 high at 0 puts the
    // next at 68.
    for (const auto& term : terms)
        y += block->add(ui::newMultiText({.texts = term, .size = 24, .width = 560}), {0, y})->height() + 10;
    return block;
}

}  // namespace

ExilePicker::ExilePicker(const Options& options) : Popup(0.6), options_(options) {
    const auto box = panel().add(gUI::createCommonBox(680, 960));
    box->addTitle("assets/image/title/title62.png");
    box->btnClose->onRelease = closeAction(options.onClosed);

    const std::vector<ServantModel*> servants = getServantOrderLiuF();
    box->add(newText(fmt::format("當前門客數量 :  {}", servants.size()), {.size = 26}), {0, -400});
    box->add(newText(fmt::format("門客數量>{}名才可以進行流放", options.model.exileConfig().leastServants),
                     {.size = 24, .color = gColor::yellow}),
             {0, -356});

    const auto fillRow = [this](gUI::ServantListRow& row, const ServantModel& servant) {
        row.addLine("等級: ", std::to_string(servant.lv));
        row.addLine("資質: ", std::to_string(servant.getBookTotalAttr()));
        row.addLine("屬性: ", std::to_string(servant.getTotalAttr()));
        // The button holds a reference to the servant, not a copy, so that object has to outlive
        // the row.
        row.addButton("流放", {*this, [this, &servant] { confirm(servant); }});
    };
    box->add(gUI::createServantList({.servants = servants, .fillRow = {*this, fillRow}}), {0, 62});
    popIn();
}

void ExilePicker::confirm(const ServantModel& servant) {
    const auto question = add(make<gUI::Popup>(0.6));
    const auto box = question->panel().add(gUI::createCommonBox(650, 700));
    box->addTitle("assets/image/scene/exile/confirmTitle.png");
    box->btnClose->isVisible = false;
    box->add(servantFigure::createHead(servant), {0, -200});
    box->add(servantFigure::createImageName(servant.servantID), {0, -85});
    box->add(ui::newSprite9Image("assets/image/image9/image24.png", {590, 180}, 20), {0, 40});
    // The terms are 560 wide, so -280 centres them in the box.
    box->add(newTerms(options_.model.exileConfig().days), {-280, -35});
    box->add(newText("是否確定流放該門客？", {.size = 28, .color = gColor::yellow}), {0, 180});

    const auto addButton = [&](std::string text, double x, Action action) {
        box->add(gUI::createCommonButton({.text = std::move(text), .onRelease = gUI::withClick(std::move(action))}),
                 {x, 270});
    };
    // OK leaves the question standing. It belongs to the picker and goes with it after the reply,
    // and when the model refuses the request the player can still cancel.
    addButton("確定", -140, {*this, [this, servantID = servant.servantID] { send(servantID); }});
    addButton("取消", 140, {*question, [question] { question->remove(); }});
    question->popIn();
}

void ExilePicker::send(int servantID) {
    // onExiled is copied into the closure, so the call after remove() does not read options_ of a
    // picker that may be gone.
    options_.model.reqExileServant(options_.seatID, servantID, {*this, [this, servantID, onExiled = options_.onExiled] {
                                                                    remove();
                                                                    onExiled(servantID);
                                                                }});
}

}  // namespace tavorin::exile
