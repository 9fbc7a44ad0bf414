/*
 * Builds the popup for one city from that city's row and the view-model's next award, then waits
 * for the trade button. A tap passes through the `ladder::onSameDay` wrapper to `reqFight`, whose
 * reply is handed to `onTraded` before the popup removes itself. The award has to be in the model
 * before the dialog is made, because the preview is drawn once, in the constructor.
 */
#include "scene/map/trade/cityDialog.h"

#include <fmt/format.h>

#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/ladder/ladderWidgets.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::trade {
namespace {

void addTitle(gUI::CommonBox& box, const City& city) {
    const auto title = box.add(newOptionalImage(fmt::format("assets/image/scene/trade/name/{}.png", city.levelNum)),
                               box.f<Node>("gBack/imgTitlebg")->position());
    // The title bar leaves 50 points around the name but never gets narrower than 300: a name 200
    // wide gives 300, one 280 wide gives 330.
    box.setTitleWidth(std::max(300.0, title->width() + 50));
}

void addCity(Group& box, const City& city) {
    constexpr Point buildingPlace{-160, -118};
    constexpr double buildingSize = 160;
    box.add(ui::newSprite9Image("assets/image/image9/image23.png", {660, 345}, 20), {0, -26});
    box.add(newImage("assets/image/scene/trade/other/light.png"), buildingPlace);
    const auto building = box.add(newOptionalImage(city.buildingPath()), buildingPlace);
    // This shrinks tall pictures and never enlarges small ones: a height of 320 gives scale 0.5,
    // while 100 gives 160 / 160 = 1.
    building->setScale(buildingSize / std::max(building->height(), buildingSize));

    const TextStyle style{.size = 26, .color = gColor::lightWhite};
    box.add(newText("智力：" + numlib::Y(city.brains), style), {10, -142}, anchor::left);
    box.add(newText("銀兩：" + numlib::Y(city.money), style), {10, -88}, anchor::left);
}

void addPreview(Group& box, const Awards& awards) {
    box.add(ui::newSprite9Image("assets/image/image9/image62.png", {650, 170}, 20), {0, 56});
    box.add(newText("有概率獲得以下道具：", {.size = 24}), {-304, 2}, anchor::left);
    box.add(ladder::createAwardPreview(awards, {.slots = 6, .pitch = 105, .scale = 0.75}), {-262, 78});
}

}  // namespace

CityDialog::CityDialog(const Ref<TradeViewModel>& model, const City& city, const Callback<void(const Duel&)>& onTraded)
    : Popup(0.7) {
    const auto box = panel().add(gUI::createCommonBox(720, 520));
    // Closing by this button sends no request and does not run `onTraded`.
    box->btnClose->onRelease = closeAction();
    addTitle(*box, city);
    addCity(*box, city);
    addPreview(*box, model->nextAward);

    const auto leave = [this, onTraded](const Duel& duel) {
        onTraded(duel);
        remove();
    };
    // `city` and `model` are captured by value, since the tap comes long after the constructor's
    // reference parameters have ended.
    const Action trade{*this, [this, model, city, leave] { model->reqFight(city, {*this, leave}); }};
    box->add(gUI::createCommonButton(
                 {.text = "進行通商", .width = 160, .height = 70, .onRelease = ladder::onSameDay(*model, trade)}),
             {0, 200});
    popIn();
}

}  // namespace tavorin::trade
