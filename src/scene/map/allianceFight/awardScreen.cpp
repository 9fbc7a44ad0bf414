/*
 * Builds the award popup: a header about the opponent, the alliance and personal panels, and the
 * rules in one scrolling list. What the panels show comes from the view-model's awardGetInfo
 * through refreshStatus, which runs once before the popup appears and again after a claim. A claim
 * goes from the button through a check to reqGetAward, then the stamp lands, and only then does
 * the reward popup open.
 */
#include "scene/map/allianceFight/awardScreen.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardPopup.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "scene/map/allianceFight/awardPanel.h"
#include "tools/timelib.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr Size listSize{660, 900};
constexpr double panelGap = 20;
// These kinds go to reqGetAward as the receive type and to showFightAwardPopup.
constexpr int allianceKind = 1;
constexpr int personalKind = 2;

/// The heading of the alliance award: the opponent's level between two words, or what stands in its place.
Ref<Group> allianceHeading(const AllianceFightViewModel& model) {
    const auto heading = newGroup();
    // Tested before the opponent, so with flag 0 neither the opponent nor its level affects the
    // heading.
    if (model.awardGetInfo.flag == 0) {
        heading->add(ui::newSprite9Image("assets/image/image9/image142.png", {600, 60}));
        heading->add(newImage("assets/image/scene/alliance/title/title22.png"));
        return heading;
    }
    heading->add(newImage("assets/image/bg/bg215.png"));
    if (model.enemyAllicaneID == noOpponent) {
        heading->add(newImage("assets/image/scene/alliance/title/title21.png"));
        return heading;
    }
    const auto words = heading->add(newGroup());
    const auto first = words->add(newImage("assets/image/scene/alliance/title/title19.png"), {0, 0}, anchor::left);
    const auto level = words->add(gUI::createNumImg(static_cast<double>(model.enemyAllianceLV), {.imgType = 37}),
                                  {first->width() + 6, 0});
    const auto last = words->add(newImage("assets/image/scene/alliance/title/title20.png"),
                                 {level->x + level->width() + 6, 0}, anchor::left);
    // The parts were laid out rightwards from 0, so the row is moved back by half its length.
    // Widths 100, 40 and 100 put the number at 106 and the last word at 152; the total is 252 and
    // x becomes -126.
    words->x = -(last->x + last->width()) / 2;
    return heading;
}

Ref<Group> personalHeading() {
    const auto heading = newGroup();
    heading->add(newImage("assets/image/bg/bg216.png"));
    heading->add(newImage("assets/image/scene/alliance/title/title18.png"));
    return heading;
}

class AwardScreen final : public gUI::Popup {
public:
    explicit AwardScreen(AllianceFightViewModel& model)
        : Popup(0.6), model_(&model), personState_(model.awardGetInfo.personReceived) {
        const auto box = panel().add(gUI::createCommonBox(700, 1140), screen::center);
        box->addTitle("assets/image/scene/alliance/title/title17.png");
        box->btnClose->onRelease = closeAction();
        // Reads enemyAllianceName and enemyAllianceLV, not the similarly spelled enemyAllicane
        // fields that mappingEnter fills. The two pairs are separate and must not be mixed up.
        const std::string header =
            model.enemyAllicaneID == noOpponent
                ? "無聯盟敢來迎戰，本輪盟戰不戰而勝！"
                : fmt::format("本輪對手：【{}】{}（{}級）", gFunc::getPlatString(model.enemyDistrict),
                              model.enemyAllianceName, model.enemyAllianceLV);
        box->add(newText(header, {.size = 24, .color = gColor::blue5}), {0, -480}, anchor::center);
        const auto list = box->add(newScrollView({.size = listSize}), {0, 20});
        alliance_ = list->add(
            make<AwardPanel>(allianceHeading(model), model.aAwardList[0], Action{*this, [this] { claimAlliance(); }}),
            {listSize.width / 2, 0});
        personal_ = list->add(
            make<AwardPanel>(personalHeading(), model.aAwardList[1], Action{*this, [this] { claimPersonal(); }}),
            {listSize.width / 2, alliance_->panelHeight() + panelGap});
        // Each block starts where the one above ends, plus the gap. With one row of awards in both
        // panels (330 each), the personal panel starts at 350 and the rules at 700; six lines of
        // 36 end at 916, so the scroll height is 936.
        const double rulesTop = personal_->y + personal_->panelHeight() + panelGap;
        list->setScrollSize({0, addRules(*list, rulesTop) + 20});
        // Has to follow the creation of both panels, since it writes to their buttons, stamps and
        // status groups.
        refreshStatus();
        popIn();
    }

private:
    // Returns the y just below the last line, from which the caller sets the scroll height.
    double addRules(Group& list, double top) {
        const std::pair<std::string_view, Color> lines[] = {
            {"聯盟獎勵：", gColor::yellow},
            {"1.勝利獎勵：(對手聯盟等級X100)聯盟經驗 + 盟戰榜加成", gColor::blue5},
            {"2.失敗獎勵：100聯盟經驗", gColor::blue5},
            {"個人獎勵：", gColor::yellow},
            {"1.勝利獎勵：(敵方聯盟等級x100)個人貢獻 + 盟戰榜加成", gColor::blue5},
            {"2.戰敗獎勵：100個人貢獻", gColor::blue5},
        };
        double y = top;
        for (const auto& [text, color] : lines) {
            list.add(newText(text, {.size = 24, .color = color, .width = listSize.width - 20}), {10, y},
                     anchor::topLeft);
            y += 36;
        }
        return y;
    }

    // The second of awardTime itself still counts as before.
    bool isBeforeAward() const { return timelib::getCurTime() <= model_->awardGetInfo.awardTime; }

    static void writeStatus(AwardPanel& panel, std::string_view text, double size, Color color) {
        // Without clearing, each refresh would draw a new text over the old one.
        panel.status->clear();
        panel.status->add(newText(text, {.size = size, .color = color}), {0, 0}, anchor::center);
    }

    void refreshStatus() {
        const AwardStatus& status = model_->awardGetInfo;
        const bool isUnclaimed = status.allianceReceiver.empty();
        alliance_->button->isVisible = isUnclaimed;
        alliance_->stamp->isVisible = !isUnclaimed;
        if (isUnclaimed) {
            writeStatus(*alliance_, "聯盟獎勵由盟主/副盟主領取", 22, gColor::blue5);
        } else {
            writeStatus(*alliance_, "領取者:" + status.allianceReceiver, 24, gColor::blue5);
        }
        // The personal panel is first reset to claimable and then narrowed down, so a repeated
        // call does not depend on what the last one left.
        personal_->stamp->isVisible = false;
        personal_->button->isVisible = true;
        personal_->status->clear();
        const bool isEarly = isBeforeAward();
        alliance_->button->setGray(isEarly);
        personal_->button->setGray(isEarly);
        // Until the award time the personal panel keeps its gray button, whatever personReceived
        // says.
        if (isEarly) return;
        if (status.personReceived == 1) {
            personal_->button->isVisible = false;
            personal_->stamp->isVisible = true;
        } else if (status.personReceived == -1) {
            personal_->button->isVisible = false;
            writeStatus(*personal_, "未參加本輪盟戰", 24, gColor::red);
        }
    }

    void claimAlliance() {
        gMusic().playEffect("button");
        const auto position = static_cast<int>(model_->allianceModel->allianceInfo.position);
        // Positions 1 and 2 may claim the alliance award. Others get a toast, whose wording
        // depends on whether the award time has come.
        if (position > 2) {
            return void(gUI::toast(isBeforeAward() ? "盟戰尚未開始" : "聯盟獎勵僅由盟主/副盟主領取"));
        }
        claim(allianceKind, *alliance_);
    }

    void claimPersonal() {
        gMusic().playEffect("button");
        // Needed because refreshStatus leaves the button visible before the award time even for a
        // player who is not entitled. The state is the one read when the screen was built.
        if (personState_ == -1) return void(gUI::toast("未達領取要求！"));
        claim(personalKind, *personal_);
    }

    void claim(int kind, AwardPanel& panel) {
        model_->reqGetAward(kind, {*this, [this, kind, &panel](const Awards& reward) {
                                       // The reward is captured by value because the popup opens
                                       // only after the stamp has landed, when the reply's
                                       // reference may be gone. The panel can be held by
                                       // reference, as the screen owns both panels and the
                                       // callback is tied to the screen.
                                       panel.showClaimed({*this, [this, kind, reward] {
                                                              showFightAwardPopup(reward, kind);
                                                              refreshStatus();
                                                          }});
                                   }});
    }

    // A counted reference, so the model outlives the caller's own hold on it while the screen is
    // open.
    Ref<AllianceFightViewModel> model_;
    const int personState_;
    Ref<AwardPanel> alliance_;
    Ref<AwardPanel> personal_;
};

}  // namespace

void showFightAwardPopup(const Awards& awards, int kind) {
    gUI::showAwardPopup({.awards = awards,
                         .line = kind == allianceKind ? "恭喜大人獲得勝利" : "參戰獎勵",
                         .plate = "assets/image/bg/bg57.png",
                         .banner = "assets/image/box/box18.png",
                         .bannerSize = {640, 60},
                         .lineColor = Color{1, 0.9647, 0.7451}});
}

void showAwardScreen(AllianceFightViewModel& model, Group& parent) {
    parent.add(make<AwardScreen>(model));
}

}  // namespace tavorin::allianceFight
