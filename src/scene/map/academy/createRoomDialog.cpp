/*
 * Shows what a new room would yield and cost, and creates it on confirmation. The yield follows
 * the player's own office, since the creator becomes the owner. The token count is read once for
 * display and again on the click, so the text may lag behind but the check does not.
 */
#include "scene/map/academy/createRoomDialog.h"

#include <fmt/format.h>

#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "util/numlib.h"

namespace tavorin::academy {

CreateRoomDialog::CreateRoomDialog(AcademyViewModel& model, Action onCreated)
    : Popup(0.7), model_(model), onCreated_(std::move(onCreated)) {
    const auto box = panel().add(gUI::createCommonBox(600, 360));
    box->addTitle("assets/image/title/title170.png");
    box->btnClose->isVisible = false;
    box->add(newText("創建人官品越高，學習收益越高", {.size = 26, .color = gColor::blueGray}), {0, -105});

    constexpr double left = -182;
    const UserModel& user = userModel();
    const Amount tokens = user.getPropNumber(academyToken);
    const std::string income = fmt::format("每分鐘 {} 翰林經驗", getMinuteAward(user.data.officeLV));
    // Tokens held against the one needed. The colour follows the same count: red at 0, green from
    // 1.
    const std::string cost = fmt::format("{} ({}/1)", user.getFormatName(AwardTuple::prop(academyToken)),
                                         numlib::Y(static_cast<double>(tokens)));
    box->add(gUI::createLabelledValue("我的官品：", user.getOfficeName(), gColor::green), {left, -50});
    box->add(gUI::createLabelledValue("學習收益：", income, gColor::green), {left, -8});
    box->add(gUI::createLabelledValue("創建消耗：", cost, tokens > 0 ? gColor::green : gColor::red), {left, 34});

    box->add(gUI::createCommonButton({.text = "取消", .onRelease = closeAction()}), {-130, 115});
    box->add(gUI::createCommonButton({.text = "創建", .onRelease = gUI::withClick({*this, [this] { create(); }})}),
             {130, 115});
    popIn();
}

void CreateRoomDialog::create() {
    // Without a token no request is sent, and the dialog stays open.
    if (userModel().getPropNumber(academyToken) <= 0) {
        gUI::toast("道具不足！");
        return;
    }
    // The callback is copied into the lambda because `remove()` comes first and may release the
    // dialog together with its `onCreated_`.
    const auto showRoom = [this, onCreated = onCreated_] {
        remove();
        onCreated();
    };
    model_.reqCreateRoom(academyToken, {*this, showRoom});
}

}  // namespace tavorin::academy
