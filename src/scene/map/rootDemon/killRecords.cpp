/*
 * Shows the kill and opening records in a popup, as numbered rows. The popup takes its own copy of
 * the model's tNoticeInfo when it is made, so reqKillRank must have been answered before, and a
 * later reply does not change an open box. The row view asks fill for the rows by index, and fill
 * words each record by whether its npc is fought or opened.
 */
#include "scene/map/rootDemon/killRecords.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "model/propModel.h"
#include "scene/map/rootDemon/demonNav.h"
#include "scene/map/rootDemon/demonTables.h"
#include "ui/ui.h"

namespace tavorin::rootDemon {
namespace {

// Used both for the row view's pitch and for the offsets inside fill, so the two stay in step when
// it changes.
constexpr double rowHeight = 230;
constexpr double wrapWidth = 560;

class KillRecords final : public gUI::Popup {
public:
    explicit KillRecords(std::vector<DemonNotice> records) : Popup(0.7), records_(std::move(records)) {
        const auto box = panel().add(gUI::createCommonBox(680, 1050), screen::center);
        box->addTitle("assets/image/title/title192.png");
        box->btnClose->onRelease = closeAction();
        box->add(ui::newSprite9Image("assets/image/image9/image28.png", {630, 910}, 20), {0, 20});
        // An empty list gets a line of text in place of a row view with no rows.
        if (records_.empty()) {
            box->add(newText("暫無敵軍擊殺記錄", {.size = 28, .color = gColor::lightWhite}), {0, 20}, anchor::center);
        } else {
            box->add(
                gUI::createRowView({.width = 620,
                                    .height = 900,
                                    .rowHeight = rowHeight,
                                    .rowNum = static_cast<int>(records_.size()),
                                    .delayRow = 10,
                                    .topPadding = 15,
                                    .createItemFunc = {*this, [this](Group& row, int index) { fill(row, index); }}}),
                {0, 20});
        }
        popIn();
    }

private:
    void fill(Group& row, int index) {
        // The index counts from 1, so row 1 reads records_[0]. The same index is drawn as the
        // row's number.
        const DemonNotice& record = records_[index - 1];
        // Offsets are taken from the row's centre: with a height of 230 the top edge is at -115
        // and the dividing line at 111.
        const double top = -rowHeight / 2;
        row.add(newImage("assets/image/other/rank4.png"), {-270, top + 35});
        row.add(gUI::createNumImg(index, {.imgType = 10}), {-282, top + 35});
        row.add(newText(record.nickName, {.size = 24, .color = gColor::deepYellow}), {-225, top + 35}, anchor::left);
        row.add(newText(timelib::formatTime(record.time), {.size = 24, .color = gColor::deepYellow}), {290, top + 35},
                anchor::right);
        const std::string name = npcName(record.npcID);
        std::string deed;
        std::string award;
        if (isFought(record.npcID)) {
            // The first award's amount is shown as both the score and the points, so an amount of
            // 50 reads +50 twice. An empty list gives 0, since front() must not be called on it.
            const std::string n = record.awards.empty() ? "0" : std::to_string(record.awards.front().amount);
            deed = "屬下門客奮力一擊，成功擊殺敵軍 " + name + "，實力超群！";
            award = "擊殺獎勵：分數+" + n + "、積分+" + n + "、" + propPart(record.awards);
        } else {
            // An npc without a table row gives null here, and the prop name is then looked up for
            // id 0.
            const DemonNpcRow* npc = npcRow(record.npcID);
            deed = "搜刮到" + name + "一枚，成功用" + PropModel::getPropName(npc ? npc->npcOpen : 0) +
                   "開啟，獲得豐厚獎勵！";
            award = "開啟獎勵：" + propPart(record.awards);
        }
        // The deed may wrap, so the award line is placed by its measured height: a deed 60 high
        // starts at -45 and puts the award at -45 + 60 + 20 = 35.
        const auto first = row.add(newText(deed, {.size = 24, .color = gColor::lightWhite, .width = wrapWidth}),
                                   {-280, top + 70}, anchor::topLeft);
        row.add(newText(award, {.size = 24, .color = gColor::green, .width = wrapWidth}),
                {-280, first->y + first->height() + 20}, anchor::topLeft);
        row.add(newImage("assets/image/other/line.png"), {0, rowHeight / 2 - 4});
    }

    // Must live as long as the row view, whose callback reads it through this popup whenever a row
    // is made.
    std::vector<DemonNotice> records_;
};

}  // namespace

Ref<Group> createKillRecordView(const Ref<RootDemonViewModel>& model) {
    return make<KillRecords>(model->tNoticeInfo);
}

}  // namespace tavorin::rootDemon
