/*
 * Builds the popup that lists who has claimed one reward tier. The constructor lays out the title,
 * the column headings and a state message, then gives the row view a count and a callback; the
 * callback reads record_ by index to draw one row, so the popup keeps its own copy of the record.
 */
#include "scene/map/alliance/rechargeRecord.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

class ClaimRecordBox final : public gUI::Popup {
public:
    explicit ClaimRecordBox(ClaimRecord record) : Popup(0.7), record_(std::move(record)) {
        const auto box = panel().add(gUI::createCommonBox(700, 950));
        box->addTitle("assets/image/title/title191.png");
        box->btnClose->onRelease = closeAction();
        panel().add(newRect({640, 56}, gColor::hex("080d18")), {375, 280});
        const TextStyle head{.size = 28, .color = gColor::yellow};
        panel().add(newText("順序", head), {150, 280}, anchor::center);
        panel().add(newText("玩家昵稱", head), {360, 280}, anchor::center);
        panel().add(newText("領取時間", head), {580, 280}, anchor::center);
        panel().add(newText("*獎勵領取次數為聯盟人數上限", {.size = 22}), {375, 1100}, anchor::center);
        constexpr Point middle{375, 680};
        // An empty info means the tier is still locked: the notice replaces the claimed/limit
        // line. With info present and taken at 0, that line stays (such as 0/50) and the "no
        // claims yet" text joins it.
        if (!record_.info) {
            panel().add(newText("該檔次暫未解鎖", {.size = 28}), middle, anchor::center);
        } else {
            panel().add(newText(fmt::format("領取人數: {}/{}", record_.info->taken, record_.info->limit), {.size = 24}),
                        {95, 240}, anchor::left);
            if (record_.info->taken == 0)
                panel().add(newText("暫無成員前來領取獎勵", {.size = 28}), middle, anchor::center);
        }
        // The row count is fixed here from the size of receive, so record_ must not grow or shrink
        // afterwards. An empty list gives zero rows.
        panel().add(
            gUI::createRowView({.width = 645,
                                .height = 700,
                                .rowHeight = 70,
                                .rowNum = static_cast<int>(record_.receive.size()),
                                .isTableView = true,
                                .createItemFunc = {*this, [this](Group& row, int index) { fillRow(row, index); }}}),
            {375, 670});
        popIn();
    }

private:
    void fillRow(Group& row, int index) {
        // Row numbers start at 1 while the vector starts at 0: row 1 reads receive[0], and an
        // index of 0 would read out of bounds. The same number is drawn on the badge as the rank.
        const ClaimRecord::Claimant& claimant = record_.receive[index - 1];
        const auto badge = row.add(newGroup(), {-225, 35});
        badge->add(newImage("assets/image/other/rank4.png"));
        badge->add(gUI::createNumImg(index, {.imgType = 10}), {}, anchor::center);
        row.add(newText(claimant.nickName, {.size = 26}), {-15, 35}, anchor::center);
        row.add(newText(timelib::getTimePass(claimant.time), {.size = 26}), {205, 35}, anchor::center);
        row.add(newRect({620, 2}, gColor::gray), {0, 69});
    }

    ClaimRecord record_;
};

}  // namespace

Ref<Group> newClaimRecord(const ClaimRecord& record) {
    return make<ClaimRecordBox>(record);
}

}  // namespace tavorin::alliance
