/*
 * Builds the popup in which a servant is chosen for one seat, with the expected yield and the
 * length of the study above the list. A choice goes through the view-model, and the popup removes
 * itself only in that request's callback.
 */
#include "scene/map/college/studentPicker.h"

#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/servantList.h"
#include "model/servantModel.h"

namespace tavorin::college {

StudentPicker::StudentPicker(CollegeViewModel& model, int seatID, Action onSeated)
    : Popup(0.6), model_(model), seatID_(seatID), onSeated_(std::move(onSeated)) {
    const auto box = panel().add(gUI::createCommonBox(680, 960));
    box->addTitle("assets/image/title/title62.png");
    box->btnClose->onRelease = closeAction();

    const CollegeSeatRow study = getSeatConfig(seatID);
    box->add(gUI::createLabelledValue("預計收益：", gFunc::getAwardToStr(study.rewardFormat), gColor::green),
             {-295, -400});
    box->add(gUI::createLabelledValue("學習時長：", getSecToUp(study.seconds), gColor::lightWhite), {-295, -356});

    const auto fillRow = [this](gUI::ServantListRow& row, const ServantModel& servant) {
        row.addLine("技能經驗：", std::to_string(servant.skillExp));
        // The early return leaves a servant who already has a seat with a note and no button.
        if (model_.seatStatus().holds(servant.servantID)) return row.addNote("已派遣");
        row.addButton("派遣", {*this, [this, servantID = servant.servantID] { send(servantID); }});
    };
    box->add(gUI::createServantList({.servants = model.getServantWithSort(), .fillRow = {*this, fillRow}}), {0, 62});
    popIn();
}

void StudentPicker::send(int servantID) {
    // `onSeated_` is copied into the lambda because it is called after `remove()`, when the picker
    // and its members may no longer exist.
    model_.reqSetServant(seatID_, servantID, {*this, [this, onSeated = onSeated_] {
                                                  remove();
                                                  onSeated();
                                              }});
}

}  // namespace tavorin::college
