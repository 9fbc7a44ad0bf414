/*
 * Popup through which the alliance leader hands the position to another member. It draws one row
 * per candidate from the model's transferList, and a row's button starts a chain: askPassword()
 * has the password verified, confirm() asks once more, and transfer() sends the request with the
 * same password. The reply is handled through the stage instead of this page.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/alliance/managePages.h"
#include "scene/map/alliance/passwordBox.h"
#include "scene/map/alliance/personRow.h"
#include "tools/layout.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::alliance {
namespace {

constexpr Size listSize{680, 820};
constexpr double rowHeight = 240;
constexpr double rowGap = 25;
// Distance between the centres of neighbouring rows: 240 + 25 = 265.
constexpr double rowStep = rowHeight + rowGap;
constexpr double margin = 20;

class TransferPage final : public gUI::Popup {
public:
    TransferPage(AllianceStage& stage, Action onClosed) : Popup(0.7), stage_(stage) {
        AllianceViewModel& model = stage.model();
        const auto box = panel().add(gUI::createCommonBox(680, 1060));
        box->addTitle("assets/image/scene/alliance/title/title23.png");
        box->btnClose->onRelease = closeAction(onClosed);
        const auto label = panel().add(newText("聯盟財富：", {.size = 26}), {70, 220}, anchor::left);
        panel().add(newText(std::to_string(userModel().data.alliance.wealth), {.size = 26, .color = gColor::green}),
                    {70 + label->width(), 220}, anchor::left);
        const auto list = panel().add(newScrollView({.size = listSize}), {375, 670});
        for (int index = 0; const PersonRow& candidate : model.transferList) {
            // Row positions are centres, hence the half height: the first row lies at 20 + 120 =
            // 140, the second at 405, the third at 670.
            const auto row = list->add(
                newPersonRow(
                    candidate,
                    {.size = {617, rowHeight},
                     .title = fmt::format("{}（{}）", candidate.nickName, model.getPositionName(candidate.position)),
                     .titleColor = gColor::deepYellow,
                     .lines = {{"勢力：", numlib::Y(candidate.influence)},
                               {"官品：", UserModel::getOfficeName(candidate.officeLV)},
                               {"貢獻：", fmt::format("{}/{}", candidate.contribution, candidate.contributionAll)},
                               {"登錄時間： ", sinceLogin(candidate.loginTime)}},
                     .labelColor = gColor::blueGray,
                     .valueColor = gColor::green}),
                {listSize.width / 2, margin + rowHeight / 2 + index * rowStep});
            const auto button =
                row->add(gUI::createCommonButton({.text = "轉讓", .width = 140, .height = 60}), {220, 60});
            // Ineligible candidates stay in the list but have their button marked unavailable.
            button->setAvailable(candidate.isEligible);
            // candidate is a reference into the model's transferList, but the capture copies the
            // row. The later steps therefore keep the person who was picked, even if the list is
            // replaced meanwhile.
            button->btn->onRelease = gUI::withClick({*this, [this, candidate] { askPassword(candidate); }});
            ++index;
        }
        const auto rows = static_cast<double>(model.transferList.size());
        // Height is both margins plus the rows, less the gap after the last one: 4 rows give 40 +
        // 1060 - 25 = 1075, more than the 820 visible. Zero rows are handled apart, since the
        // formula would give 15.
        list->setScrollSize({0, rows > 0 ? 2 * margin + rows * rowStep - rowGap : 0});
        if (rows == 0) gUI::showEmptyText(*list, gUI::emptyListText);
        const TextStyle note{.size = 24, .color = gColor::yellow2};
        panel().add(newText(fmt::format("轉讓消耗：{}聯盟財富", model.transferAttach.price), note), {70, 1110},
                    anchor::left);
        panel().add(newText(fmt::format("轉讓對象：{}日內登陸過的副盟主", model.transferAttach.days), note), {70, 1145},
                    anchor::left);
        popIn();
    }

private:
    // First step of the chain. The password and candidate are copied into the reply handler
    // because the request finishes after this call has returned; the box is held only by
    // reference, and the handler is bound to that box.
    void askPassword(const PersonRow& candidate) {
        add(make<PasswordBox>(
            PasswordBox::Options{.titlePath = "assets/image/scene/alliance/title/title23.png",
                                 .note = "*忘記密碼請聯系官群客服",
                                 .onConfirm = {*this, [this, candidate](PasswordBox& box, const std::string& pwd) {
                                                   stage_.model().reqPassWordVerify(
                                                       pwd, {box, [this, &box, candidate, pwd](const Outcome& outcome) {
                                                                 // A failed check shows the server's message and
                                                                 // stops, so the confirmation dialog opens only after
                                                                 // a verified password.
                                                                 if (!outcome.isDone)
                                                                     return void(gUI::toast(outcome.message));
                                                                 confirm(box, candidate, pwd);
                                                             }});
                                               }}}));
    }

    // The dialog's listener takes just the user ID and the password, as transfer() needs nothing
    // else of the row.
    void confirm(PasswordBox& box, const PersonRow& candidate, const std::string& pwd) {
        gUI::showTextOption({.texts = {"是否確認將盟主之位轉讓給 " + candidate.nickName},
                             .okListener = {box, [this, userID = candidate.userID, pwd] { transfer(userID, pwd); }}});
    }

    void transfer(Amount userID, const std::string& pwd) {
        // A local reference lets the reply handler capture the stage and not this page. The
        // handler is bound to the scene group for the same reason: it uses no member of the popup,
        // so it does not need the popup to be around when the reply arrives.
        AllianceStage& stage = stage_;
        stage.model().reqAllianceTransfer(userID, pwd, {stage.sceneGroup(), [&stage](const Outcome& outcome) {
                                                            // Called on success and on failure alike, and ahead
                                                            // of the celebration or the error toast, so either
                                                            // message is raised after the view call.
                                                            stage.allianceView();
                                                            if (outcome.isDone) {
                                                                stage.createCelebrationPopup(Celebration::handedOver);
                                                            } else {
                                                                gUI::toast(outcome.message);
                                                            }
                                                        }});
    }

    AllianceStage& stage_;
};

}  // namespace

Ref<Group> createTransferPage(AllianceStage& stage, Action onClosed) {
    return make<TransferPage>(stage, std::move(onClosed));
}

}  // namespace tavorin::alliance
