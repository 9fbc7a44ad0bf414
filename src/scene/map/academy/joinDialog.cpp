/*
 * Asks the model for the room of the player whose number was typed, shows what it finds and enters
 * that room on request. The path runs from `inquire` through the reply to `showRoom`, which keeps
 * the room's id for `go`.
 */
#include "scene/map/academy/joinDialog.h"

#include <fmt/format.h>

#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/academy/academyPictures.h"

namespace tavorin::academy {

JoinDialog::JoinDialog(AcademyViewModel& model, EnterRoom enterRoom)
    : PlayerLookup({.titlePath = "assets/image/title/title173.png",
                    .inputCaptionPath = picturePath("tip/1.png"),
                    .resultCaptionPath = picturePath("tip/2.png"),
                    .ownNumberRefusal = "不能查詢自己！",
                    .closedRefusal = "當前房間已結束！"}),
      model_(model),
      enterRoom_(std::move(enterRoom)) {}

void JoinDialog::inquire(const std::string& number) {
    model_.reqInquire(number, {*this, [this](const std::optional<RoomInquiry>& room) { showRoom(room); }});
}

void JoinDialog::showRoom(const std::optional<RoomInquiry>& room) {
    if (!room) {
        gUI::toast("該玩家當前無開設組隊");
        return;
    }
    // Stored before the result shows, since `go` takes no argument.
    teamID_ = room->teamID;
    // The creator sits at a desk beside the guests' seats, so with three seats a full room reads
    // 4/4.
    const Line people{"當前人數：", fmt::format("{}/{}", room->people, seatCount + 1)};
    Result result{.countdownLabel = "剩余時間：", .endTime = room->endTime};
    if (room->isGuest) {
        result.lines = {{.label = "該玩家正在他人隊伍學習中"}, people};
    } else {
        result.lines = {{"創建人：", room->creatorName, gColor::deepYellow},
                        {"官品：", UserModel::getOfficeName(room->officeLV)},
                        people,
                        {"隊伍收益：", fmt::format("{}翰林經驗/分鐘", room->minuteAward)}};
    }
    showResult(result);
}

void JoinDialog::go() {
    // Callback and id are members, so they are used before `remove` can let go of the dialog.
    enterRoom_(teamID_);
    remove();
}

}  // namespace tavorin::academy
