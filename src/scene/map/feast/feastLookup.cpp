/*
 * Asks the view-model for a feast by player number, then reads the reply from inquireInfo rather
 * than from a callback argument. A found feast is shown with its seats and countdown, and go()
 * enters it by the userID kept in that same reply.
 */
#include "scene/map/feast/feastLookup.h"

#include "gamelib/gUI/toast.h"
#include "scene/map/feast/feastHouse.h"

namespace tavorin::feast {

FeastLookup::FeastLookup(FeastScene& scene)
    : PlayerLookup({.titlePath = picturePath("title/3.png"),
                    .inputCaptionPath = picturePath("tip/3.png"),
                    .resultCaptionPath = picturePath("tip/4.png"),
                    .ownNumberRefusal = "不能查詢自己宴會！",
                    .closedRefusal = "當宴會已結束！"}),
      scene_(scene) {}

void FeastLookup::inquire(const std::string& number) {
    scene_.model.reqInquire(number, {*this, [this] { showFeast(); }});
}

// An absent info means the number is wrong, while a type without a config row means the player
// holds no feast. A feast counts as closed once its seats are full, for example 8 taken of 8.
void FeastLookup::showFeast() {
    const std::optional<InquiredFeast>& feast = scene_.model.data().inquireInfo.info;
    if (!feast) {
        gUI::toast("玩家編號錯誤！");
        return;
    }
    const FeastBaseRow* row = FeastViewModel::getFeastConfig(feast->type);
    if (!row) {
        gUI::toast("該玩家沒有舉辦宴會");
        return;
    }
    showResult({.lines = {{"舉辦人：", feast->hostName},
                          {"宴會類型：", row->name},
                          {"席位：", fmt::format("{}/{}", feast->seatsTaken, row->seatNum)}},
                .countdownLabel = "宴會倒計時：",
                .endTime = feast->openTime + row->expiredSeconds,
                .isClosed = row->seatNum <= feast->seatsTaken});
}

void FeastLookup::go() {
    const InquireInfo& inquiry = scene_.model.data().inquireInfo;
    scene_.model.reqIntoFeast(inquiry.userID, inquiry.info ? inquiry.info->openTime : 0, std::nullopt,
                              {*this, [this] {
                                   // The house is opened before this dialog removes itself,
                                   // because opening it still needs scene_.
                                   openFeastHouse(scene_);
                                   remove();
                               }});
}

}  // namespace tavorin::feast
