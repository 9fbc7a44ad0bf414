#include "scene/map/palace/holderCard.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/boxes.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::palace {

HolderCard::HolderCard(const Holder& holder, const PlayerCard& card) : Popup(0.7) {
    const auto box = panel().add(gUI::createCommonBox(670, 1100));
    box->addTitle("assets/image/title/title16.png");
    box->btnClose->onRelease = closeAction();
    addPortrait(holder, card);
    addFigures(card);
    popIn();
}

void HolderCard::addPortrait(const Holder& holder, const PlayerCard& card) {
    constexpr Point halo{375, 460};
    panel().add(newImage("assets/image/user/palace/light.png"), halo);
    const auto ring = panel().add(newImage("assets/image/user/palace/ring.png"), halo);
    ring->setScale(0.9);
    ring->alpha = 0.4;
    animations::circle(*ring, 10s);

    const auto window = panel().add(newContainer({420, 780}), {375, 550});
    window->add(playerFigure::createBody({holder.figureID, card.officeLV, holder.honorID}), {-7, 10});
    panel().add(playerFigure::createTitlePlate(holder.honorID), {595, 330});
    panel().add(newRoundedRect({130, 56}, 12, gColor::black), {150, 250})->alpha = 0.5;
    panel().add(playerFigure::createVipImg(card.vipLV), {150, 250})->setScale(0.8);

    const auto addPlate = [this](double y, const Ref<Node>& text) {
        panel().add(newImage("assets/image/bg/bg16.png"), {375, y});
        panel().add(text, {375, y});
    };
    addPlate(785, newText(card.nickName, {.size = 26, .color = gColor::yellow}));
    addPlate(837, newText(fmt::format("編號：{}", card.userID), {.size = 24}));
}

void HolderCard::addFigures(const PlayerCard& card) {
    panel().add(ui::newSprite9Image("assets/image/bg/bg186.png", {605, 280}, 20), {375, 905}, anchor::top);
    panel().add(newImage("assets/image/bg/bg157.png"), {375, 905});
    panel().add(newText(fmt::format("勢力：{}", card.influence), {.size = 28}), {375, 900});

    const auto addLine = [this](double y, const std::string& left, const std::string& right) {
        panel().add(newText(left, {.size = 24}), {115, y}, anchor::left);
        panel().add(newText(right, {.size = 24}), {395, y}, anchor::left);
    };
    addLine(970, fmt::format("武力：{}", card.force), fmt::format("智力：{}", card.brains));
    addLine(1015, fmt::format("政治：{}", card.political), fmt::format("魅力：{}", card.charm));
    panel().add(newImage("assets/image/other/rule5.png"), {375, 1055});
    addLine(1095, "官品：" + UserModel::getOfficeName(card.officeLV), fmt::format("政績：{}", card.exp));
    addLine(1140, fmt::format("親密：{}", card.favor), "關卡：" + gFunc::getPointName(card.mapPoint));
}

}  // namespace tavorin::palace
