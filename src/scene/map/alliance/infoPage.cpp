/*
 * Shows an alliance's data and lets its texts and name be edited. The read-only rows are drawn
 * from the view model, the user's data and the level table, and four input fields stand beneath
 * them. Saving sends the four texts in one request and closes the page from the reply, while
 * renaming goes through its own dialog and redraws the rows with the page still open. The close
 * button and a successful save both pass onClosed to popOut, which hands control back to the
 * opener.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/allianceLevel.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rename.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/alliance/formFields.h"
#include "scene/map/alliance/managePages.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr double left = 95;
constexpr double firstRowY = 230;
constexpr double rowStep = 46;
// The y that the panel moves to while the last field is edited, provided it rests at the screen's
// centre: restY_ + 267 - center.y is then 267. From another resting place it still travels the
// same distance.
constexpr double liftedY = 267;
constexpr double plateWidth = 587;

class InfoPage final : public gUI::Popup {
public:
    InfoPage(AllianceStage& stage, Action onClosed) : Popup(0.7), stage_(stage), onClosed_(onClosed) {
        const auto box = panel().add(gUI::createCommonBox(650, 1125));
        box->addTitle("assets/image/scene/alliance/title/title7.png");
        box->btnClose->onRelease = gUI::withClick({*this, [this, onClosed] {
                                                       stage_.refresh();
                                                       popOut(onClosed);
                                                   }});
        // A tap on the shade only puts the keyboard away; it does not close the page, so typed
        // text stays in the fields.
        gFunc::touchRelease(shade(), {*this, [] { AllianceViewModel::keyBoardNil(); }});
        // Read before any lift moves the panel. Both targets in liftForKeyboard are counted from
        // this value, so repeated lifts cannot add up.
        restY_ = panel().y;
        rows_ = panel().add(newGroup());
        drawRows();
        const AllianceInfo& info = stage.model().allianceInfo;
        // The order is a contract with save(), which takes the texts by index: weiXin, qq, notice,
        // declaration. Only the last field has a listener, as it stands lowest and is the one for
        // which the panel is lifted.
        const FormField fields[] = {
            {.label = "盟主微信：",
             .holder = "請輸入15位以內盟主微信",
             .size = {527, 55},
             .plateWidth = plateWidth,
             .text = info.weiXin},
            {.label = "聯盟Q群：",
             .holder = "請輸入15位以內聯盟QQ",
             .size = {527, 55},
             .plateWidth = plateWidth,
             .text = info.qq},
            {.label = "對內公告：",
             .holder = "點擊編輯文本，40字以內",
             .size = {527, 160},
             .plateWidth = plateWidth,
             .text = info.notice,
             .isMultiText = true},
            {.label = "對外宣言：",
             .holder = "點擊編輯文本，40字以內",
             .size = {527, 160},
             .plateWidth = plateWidth,
             .text = info.declaration,
             .isMultiText = true,
             .inputListener = {*this, [this](EditPhase phase) { liftForKeyboard(phase); }}},
        };
        // Starts below the five rows of drawRows: 230 + 5 * 46 + 10 = 470. Each field then
        // advances by its own height plus 55, which gives 470, 580, 690 and 905. A sixth row would
        // need the 5 changed as well.
        double y = firstRowY + 5 * rowStep + 10;
        for (const FormField& field : fields) {
            fields_.push_back(addFormField(panel(), {left + 20, y}, field));
            y += field.size.height + 55;
        }
        panel().insertWithTag(
            "btnSave",
            gUI::createCommonButton({.text = "保存", .onRelease = gUI::withClick({*this, [this] { save(); }})}),
            {375, 1170});
        popIn();
    }

private:
    // Clears and rebuilds all rows from the current data, so it can run again whenever that data
    // changes. The input fields are children of the panel, not of rows_, and keep what the player
    // has typed.
    void drawRows() {
        const AllianceInfo& info = stage_.model().allianceInfo;
        const auto& own = userModel().data.alliance;
        // Null when the table has no row after this level; the experience is then shown against
        // "Max" instead of a number.
        const AllianceLevelRow* next = serverData().table<AllianceLevelRow>().after(info.lv);
        const std::pair<std::string, std::string> rows[] = {
            {"聯盟名稱：", info.name},
            {"聯盟盟主：", info.ownerNickName},
            {"聯盟等級：", next ? fmt::format("{}（經驗：{}/{}）", info.lv, own.exp, next->exp)
                                : fmt::format("{}（經驗：{}/Max）", info.lv, own.exp)},
            {"聯盟人數：", getMemberCountText(info.curMemberNum, info.lv)},
            {"聯盟財富：", std::to_string(own.wealth)},
        };
        rows_->clear();
        for (int index = 0; const auto& [label, value] : rows) {
            const double y = firstRowY + index * rowStep;
            const auto shown = rows_->add(
                ui::newStrokeText(label, {.size = 26, .color = gColor::yellow, .strokeColor = gColor::blue4}),
                {left, y}, anchor::left);
            // Placed from the measured width of its label, so labels of different lengths keep the
            // same gap of 4.
            const auto text = rows_->add(newText(value, {.size = 24, .color = gColor::green}),
                                         {left + shown->width() + 4, y}, anchor::left);
            // Only the name row gets the pencil. It sits 36 past the end of the name, so its place
            // depends on the name's width and must be worked out anew after a rename.
            if (index == 0) {
                const auto pencil = rows_->insertWithTag("btnRename", newImage("assets/image/imgButton/img9.png"),
                                                         {text->x + text->width() + 36, y});
                gFunc::setTap(*pencil, gUI::withClick({*this, [this] { rename(); }}), {.pressedScale = 0.8});
            }
            ++index;
        }
    }

    void liftForKeyboard(EditPhase phase) {
        if (phase == EditPhase::began) tween::to(panel(), {.y = restY_ + liftedY - screen::center.y, .time = 100ms});
        // Ending and submitting both return to restY_. If both phases arrive for one edit, the
        // second tween has the same target and does no harm.
        if (phase == EditPhase::ended || phase == EditPhase::submitted)
            tween::to(panel(), {.y = restY_, .time = 100ms});
    }

    void save() {
        AllianceViewModel::keyBoardNil();
        const std::vector<std::string> texts = textsOf(fields_);
        // The first fault found is shown and nothing is sent; the page stays open with the texts
        // as typed.
        if (const auto fault = AllianceViewModel::checkName(texts, FormKey::isCreate)) return void(gUI::toast(*fault));
        const std::array<std::string, 4> four{texts[0], texts[1], texts[2], texts[3]};
        // Unchanged texts cause no request, and the page stays open without a message.
        if (!AllianceViewModel::isChange(four)) return;
        AllianceStage& stage = stage_;
        // The page closes only from the reply, so the fields remain in view while the request is
        // under way. The stage and its notice are refreshed before popOut starts.
        stage.model().reqChangeInfo(four, {*this, [this, &stage] {
                                               gUI::toast("保存成功！");
                                               stage.refresh();
                                               stage.refreshNotice();
                                               popOut(onClosed_);
                                           }});
    }

    void rename() {
        AllianceViewModel& model = stage_.model();
        // The dialog goes into the stage's content, outside this page, so a handle is kept to
        // remove it by hand once the new name is accepted.
        dialog_ = stage_.content().add(gUI::rename({.birth = gUI::Naming::alliance,
                                                    .price = model.renameCost,
                                                    .defaultName = model.allianceInfo.name,
                                                    .onComplete = {*this, [this](const std::string& name) {
                                                                       stage_.model().reqChangeName(
                                                                           name, {*this, [this] {
                                                                                      discard(dialog_);
                                                                                      gUI::toast("改名成功！");
                                                                                      stage_.refresh();
                                                                                      // Reads the name from the model again, which also
                                                                                      // moves the pencil to the end of the new name.
                                                                                      drawRows();
                                                                                  }});
                                                                   }}}));
    }

    AllianceStage& stage_;
    Action onClosed_;
    Ref<Group> rows_;
    std::vector<Ref<ui::InputField>> fields_;
    Ref<Group> dialog_;
    double restY_ = 0;
};

}  // namespace

Ref<Group> createInfoPage(AllianceStage& stage, Action onClosed) {
    return make<InfoPage>(stage, std::move(onClosed));
}

}  // namespace tavorin::alliance
