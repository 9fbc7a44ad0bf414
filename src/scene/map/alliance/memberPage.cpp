/*
 * Shows the alliance's members in a scrolling list, with the means to change positions and to
 * quit. The page is created only once the member list has arrived, and it keeps its own copy of
 * that list. A change made in the position menu comes back through a callback, which edits the
 * copy and redraws all rows, so the list is not requested again. Names, limits and the member
 * count are read from the stage's model.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/allianceLevel.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "model/userModel.h"
#include "scene/map/alliance/hallPages.h"
#include "scene/map/alliance/personRow.h"
#include "scene/map/alliance/positionMenu.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::alliance {
namespace {

constexpr Size listSize{660, 860};
constexpr double rowHeight = 200;
constexpr double rowGap = 20;
constexpr double weiXinExtra = 20;
// The box stands higher than the middle, so that the note beneath it clears the hall's ticker.
constexpr double lift = 45;

class MemberPage final : public gUI::Popup {
public:
    MemberPage(AllianceStage& stage, std::vector<PersonRow> members)
        : Popup(0.7), stage_(stage), members_(std::move(members)) {
        const auto box = panel().add(gUI::createCommonBox(700, 1150));
        box->y -= lift;
        box->addTitle("assets/image/scene/alliance/title/title10.png");
        box->btnClose->onRelease = closeAction();
        panel().add(
            newText("*盟主超過15天未上線，聯盟自動轉讓給歷史貢獻最高玩家", {.size = 22, .color = gColor::yellow}),
            {375, 1267 - lift}, anchor::center);
        count_ = panel().add(newText("", {.size = 26}), {70, 200 - lift}, anchor::left);
        // The quit button exists only for positions with that right, decided once as the page is
        // built.
        if (stage.model().positionLimit.isAllianceQuit) {
            panel().insertWithTag(
                "btnQuit",
                gUI::createCommonButton({.text = "退出聯盟",
                                         .width = 180,
                                         .height = 62,
                                         .btnType = 13,
                                         .onRelease = gUI::withClick({*this, [this] { askQuit(); }})}),
                {580, 200 - lift});
        }
        list_ = panel().add(newScrollView({.size = listSize}), {375, 690 - lift});
        refreshScroll();
        popIn();
    }

private:
    // Rebuilds all rows from members_; run it after each change to that vector. The count above
    // the list comes from the model's curMemberNum, not from the size of the vector.
    void refreshScroll() {
        const AllianceInfo& info = stage_.model().allianceInfo;
        count_->setText("聯盟人數：" + getMemberCountText(info.curMemberNum, info.lv));
        list_->clear();
        double top = 0;
        for (std::size_t index = 0; index < members_.size(); ++index) {
            // Only the first row can show the alliance's weiXin, and only if one is set. That row
            // is 20 taller to make room for the extra line.
            const bool hasWeiXin = index == 0 && !info.weiXin.empty();
            const double height = rowHeight + (hasWeiXin ? weiXinExtra : 0);
            // Rows are placed by their middle. With a weiXin line the first row is 220 high and
            // centred at 110; the next starts at 240 and is centred at 340. Without it the centres
            // are 100 and 320.
            const auto row =
                list_->add(drawRow(members_[index], hasWeiXin, height), {listSize.width / 2, top + height / 2});
            (void)row;
            top += height + rowGap;
        }
        // `top` includes the gap after the last row, so the list scrolls 20 past it. An empty list
        // gives a height of 0.
        list_->setScrollSize({0, top});
    }

    Ref<Group> drawRow(const PersonRow& member, bool hasWeiXin, double height) {
        AllianceViewModel& model = stage_.model();
        const bool isOwn = member.userID == userModel().data.userID;
        std::vector<std::pair<std::string, std::string>> lines;
        if (hasWeiXin) lines.emplace_back("微信：", model.allianceInfo.weiXin);
        lines.emplace_back("勢力：", numlib::Y(member.influence));
        lines.emplace_back("官品：", UserModel::getOfficeName(member.officeLV));
        lines.emplace_back("貢獻：", fmt::format("{}/{}", member.contribution, member.contributionAll));
        lines.emplace_back("登錄時間：", sinceLogin(member.loginTime));
        auto row = newPersonRow(
            member, {.size = {640, height},
                     .title = fmt::format("{}（{}）", member.nickName, model.getPositionName(member.position)),
                     .titleColor = isOwn ? gColor::deepYellow : gColor::blue1,
                     .lines = lines,
                     .labelColor = gColor::blueGray,
                     .valueColor = gColor::green});
        if (member.buildID > 0) {
            // Coordinates inside a row start from its middle, so the offset follows the height:
            // -60 in a row of 200 and -70 in one of 220, in both cases 40 below the upper edge.
            row->add(newOptionalImage(fmt::format("assets/image/scene/alliance/tip/build/tip{}.png", member.buildID)),
                     {230, -height / 2 + 40});
        }
        const AlliancePosition own = model.allianceInfo.position;
        // A position can be changed only for members with a larger position number than the
        // player's own. At position 2 the button appears for 3 and 4, but not for 1 or 2, which
        // also leaves out the player's own row.
        if (model.positionLimit.isChangeInfo && static_cast<int>(member.position) > static_cast<int>(own)) {
            row->add(gUI::createCommonButton(
                         {.text = "職位變更",
                          .width = 160,
                          .height = 60,
                          .size = 22,
                          .onRelease = gUI::withClick({*this, [this, userID = member.userID] { openMenu(userID); }})}),
                     {220, 40});
        }
        return row;
    }

    void openMenu(Amount userID) {
        // A position in the reply updates the member, and no position means that the member is
        // gone and is erased. An ID that is not in the list is ignored without a redraw.
        const MemberChange changed{*this, [this](Amount changedID, std::optional<AlliancePosition> position) {
                                       const auto member = std::ranges::find(members_, changedID, &PersonRow::userID);
                                       if (member == members_.end()) return;
                                       position ? void(member->position = *position) : void(members_.erase(member));
                                       refreshScroll();
                                   }};
        add(createPositionMenu(stage_, userID, members_, changed));
    }

    // As quitting takes the player to the view without an alliance, the reply is bound to the
    // scene group and captures only the stage, not this page.
    void askQuit() {
        AllianceStage& stage = stage_;
        gUI::showTextOption(
            {.texts = {"是否退出聯盟", "退出聯盟將會扣除50%個人貢獻"},
             .okListener = {*this, [&stage] {
                                stage.model().reqQuit({stage.sceneGroup(), [&stage] { stage.noAllianceView(); }});
                            }}});
    }

    AllianceStage& stage_;
    std::vector<PersonRow> members_;
    Ref<Text> count_;
    Ref<ScrollView> list_;
};

}  // namespace

void createMemberPage(AllianceStage& stage) {
    // The page does not exist until the reply comes, so the callback is bound to the scene group
    // instead.
    stage.model().reqMember({stage.sceneGroup(), [&stage](std::vector<PersonRow> members) {
                                 stage.content().add(make<MemberPage>(stage, std::move(members)));
                             }});
}

}  // namespace tavorin::alliance
