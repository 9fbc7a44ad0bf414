/*
 * Shows the popup in which a player picks one construction for the alliance, pays for it in gold
 * or with an item, and watches the awards rise. Rows are filled from the build table, and
 * allianceInfo.buildID decides which of them carry a button. A press goes through ask() to
 * donate(), whose reply starts celebrate(); the end of its stamp animation starts floatAwards().
 * That order matters, as celebrate() sets the stampPlace_ that floatAwards() reads. Rows are not
 * refilled after a success: the buttons are hidden and the stamp is laid over the row.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/figures/propIcon.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/alliance/hallPages.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr double rowHeight = 195;
constexpr Point buttonPlace{235, -45};
constexpr Milliseconds floatStep = 300ms;

class BuildPage final : public gUI::Popup {
public:
    explicit BuildPage(AllianceStage& stage) : Popup(0.7), stage_(stage) {
        const auto box = panel().add(gUI::createCommonBox(700, 1000));
        box->addTitle("assets/image/scene/alliance/title/title9.png");
        box->btnClose->onRelease = closeAction();
        // gold_ is assigned while this list is built, so showGold() can only be called after it.
        const layout::Nodes gold{panel().add(newImage("assets/image/res/4.png")),
                                 gold_ = panel().add(newText("", {.size = 26}))};
        layout::rightInX(80, gold, 8);
        layout::setY(245, gold);
        showGold();
        // The index the row view passes is used directly as the build ID; an index without a table
        // row leaves its row empty.
        const int rows = serverData().table<BuildRow>().size();
        panel().add(
            gUI::createRowView({.width = 660,
                                .height = 820,
                                .rowHeight = rowHeight,
                                .rowNum = rows,
                                .createItemFunc = {*this, [this](Group& row, int index) { fillRow(row, index); }}}),
            {375, 690});
        popIn();
    }

private:
    // Reads the gold at the moment of the call. floatAwards() calls it again, so the old amount
    // stays on view until the stamp has landed.
    void showGold() { gold_->setText(std::to_string(userModel().data.gold)); }

    void fillRow(Group& row, int buildID) {
        const BuildRow* build = serverData().table<BuildRow>().at(buildID);
        if (!build) return;
        // celebrate() finds the row to stamp through this map. An ID without a table row is not
        // entered here.
        rows_[buildID] = &row;
        row.add(ui::newSprite9Image("assets/image/scene/alliance/other/rowPanel.png", {640, 180}, 20));
        // IDs up to and including goldDonations are paid in gold and have a numbered picture;
        // those above cost an item and show its icon. ask() splits on the same bound, so the two
        // must agree.
        const bool isGold = buildID <= goldDonations;
        if (isGold) {
            row.add(newImage(fmt::format("assets/image/scene/alliance/other/gold{}.png", buildID)), {-240, 0});
        } else {
            row.add(propIcon::createIcon(build->costFormat.id), {-240, 0});
        }
        row.add(newText(build->buildName, {.size = 28, .color = gColor::orange}), {-160, -55}, anchor::left);
        const auto label = row.add(newText("費用：", {.size = 22}), {-160, -12}, anchor::left);
        if (isGold) {
            // The cost follows the measured end of the label. With a label 66 wide starting at
            // -160, the right edge is -94, the coin goes to -78 and the amount starts at -60.
            const double right = label->x + label->width();
            row.add(newImage("assets/image/res/4.png"), {right + 16, -12})->setScale(0.6);
            row.add(newText(std::to_string(build->costFormat.amount), {.size = 22}), {right + 34, -12}, anchor::left);
        } else {
            row.add(
                newText(fmt::format("{}x{}", userModel().getFormatName(build->costFormat), build->costFormat.amount),
                        {.size = 22}),
                {label->x + label->width(), -12}, anchor::left);
        }
        row.add(newText("效果：", {.size = 22}), {-160, 32}, anchor::left);
        row.add(newText(gFunc::getAwardToStr(build->rewardFormat), {.size = 22, .color = gColor::green, .width = 380}),
                {-95, 18}, anchor::topLeft);
        // 0 means nothing has been built yet, so the row gets a button. Otherwise only the built
        // row is marked: with 2, row 2 shows the red text and the other rows show neither text nor
        // button.
        const int done = stage_.model().allianceInfo.buildID;
        if (done == 0) {
            buttons_.push_back(row.add(
                gUI::createCommonButton({.text = "建設",
                                         .width = 140,
                                         .height = 60,
                                         .onRelease = gUI::withClick({*this, [this, buildID] { ask(buildID); }}),
                                         .purchase = build_}),
                buttonPlace));
        } else if (done == buildID) {
            row.add(newText("已建設", {.size = 30, .color = gColor::red}), buttonPlace, anchor::center);
        }
    }

    void ask(int buildID) {
        if (buildID <= goldDonations) return donate(buildID);
        // The button that leads here exists only because fillRow() got a row for this same ID.
        const BuildRow* build = serverData().table<BuildRow>().at(buildID);
        const int propID = build->costFormat.id;
        gUI::createItemFrame({.prop = propID,
                              .num = 1,
                              .text1 = "是否消耗",
                              .text2 = "進行建設",
                              .okListener = {*this, [this, buildID, propID] {
                                                 // Counted when OK is pressed, not when the box
                                                 // opens, so an item used up in between ends in the
                                                 // toast and no request is sent.
                                                 if (userModel().getPropNumber(propID) < 1)
                                                     return void(gUI::toast("道具不足！"));
                                                 donate(buildID);
                                             }}});
    }

    void donate(int buildID) {
        stage_.model().reqBuild(buildID, {*this, [this, buildID] { celebrate(buildID); }});
    }

    void celebrate(int buildID) {
        // The buttons of the other rows go as well, matching what fillRow() draws once buildID is
        // no longer 0.
        for (const Ref<Node>& button : buttons_) button->isVisible = false;
        // For an ID that was not recorded the lookup gives null, and the method ends without stamp
        // or awards.
        Group* row = rows_[buildID];
        if (!row) return;
        // Over the row, not in it: a row of the list is placed by what it holds, and would move under the seal and
        // the rising awards.
        stampPlace_ = panel().contentToLocal(row->localToContent(buttonPlace));
        const auto stamp =
            panel().add(newText("已建設", {.size = 30, .color = gColor::red}), stampPlace_, anchor::center);
        animations::seal(*stamp, {.onComplete = {*this, [this, buildID] { floatAwards(buildID); }}});
    }

    void floatAwards(int buildID) {
        const BuildRow* build = serverData().table<BuildRow>().at(buildID);
        if (!build) return;
        Weak<BuildPage> page(*this);
        // Counting from 1 makes the awards appear after 300 ms, 600 ms, 900 ms and so on, at the
        // same spot. The award and the spot are copied into the callback, which can outlast the
        // page.
        for (int index = 1; const AwardTuple& award : build->rewardFormat) {
            // The sound is the hall's; the text needs the page still there.
            after(floatStep * index++,
                  {stage_.sceneGroup(), [page, award, at = stampPlace_] {
                       gMusic().playEffect("get1");
                       if (!page) return;
                       const auto text = page->panel().add(
                           newText(fmt::format("{}+{}", userModel().getFormatName(award), award.amount),
                                   {.size = 30, .color = gColor::green}),
                           at, anchor::center);
                       animations::upToDisappera(*text, {.y = 100});
                   }});
        }
        // These calls do not wait for the delayed texts, so closing the page while awards are
        // still rising does not hold back the refresh.
        showGold();
        stage_.refresh();
        stage_.refreshNotice();
    }

    AllianceStage& stage_;
    Ref<Text> gold_;
    // Filled only if nothing was built when the rows were drawn; kept so that celebrate() can hide
    // the whole set.
    std::vector<Ref<Node>> buttons_;
    /// One construction a day, whichever row it is made from.
    gFunc::Purchase build_;
    // Keyed by build ID and not owning: a pointer is usable only as long as the row view keeps
    // that row.
    std::map<int, Group*> rows_;
    // In panel coordinates, since the stamp and the award texts are children of the panel.
    Point stampPlace_;
};

}  // namespace

void createBuildPage(AllianceStage& stage) {
    stage.content().add(make<BuildPage>(stage));
}

}  // namespace tavorin::alliance
