#include "scene/map/alliance/bossDamageRank.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/rankList.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

class DamageRank final : public gUI::Popup {
public:
    DamageRank(const BossRow& row, const BossEntry& boss, std::vector<DamageRow> rows)
        : Popup(0.7), rows_(std::move(rows)) {
        const auto box = panel().add(gUI::createCommonBox(700, 1100));
        box->addTitle("assets/image/title/title63.png");
        box->btnClose->onRelease = closeAction();
        if (boss.state == BossState::killed) {
            const auto line =
                panel().add(ui::newMultiText({.texts = {{boss.killer, gColor::red},
                                                        {fmt::format("擊殺了{}級BOSS,", row.bossLV), gColor::yellow},
                                                        {fmt::format("聯盟經驗+{}", row.exp), gColor::green}},
                                              .size = 26,
                                              .width = 640}));
            line->setPosition({375 - line->width() / 2, 200});
        } else {
            panel().add(newText("無人擊殺", {.size = 26, .color = gColor::yellow}), {375, 215}, anchor::center);
        }
        const auto cellsOf = [this](int place) -> gUI::RankCells {
            const DamageRow& row = rows_[place - 1];
            return {row.nickName, row.damage, row.contribution};
        };
        panel().add(make<gUI::RankList>(gUI::RankList::Options{
                        .size = {610, 700},
                        .columns = {{"排行", -230}, {"玩家昵稱", -70}, {"總傷害", 100}, {"貢獻", 230}},
                        .rowCount = static_cast<std::ptrdiff_t>(rows_.size()),
                        .cellsOf = {*this, cellsOf},
                        .look = {.rowHeight = 70}}),
                    {375, 250});
        const auto own = std::ranges::find(rows_, userModel().data.userID, &DamageRow::userID);
        const bool isIn = own != rows_.end();
        const std::string place = isIn ? std::to_string(own - rows_.begin() + 1) : "無";
        const std::pair<Point, Ref<Group>> pieces[] = {
            {{70, 1090}, gUI::createLabelledValue("昵稱：", userModel().data.nickName, gColor::yellow)},
            {{400, 1090}, gUI::createLabelledValue("排名：", place, gColor::green)},
            {{70, 1135},
             gUI::createLabelledValue("總傷害：", isIn ? std::to_string(own->damage) : "無", gColor::green)},
            {{400, 1135},
             gUI::createLabelledValue("貢獻：", isIn ? std::to_string(own->contribution) : "無", gColor::green)},
        };
        for (const auto& [at, piece] : pieces) panel().add(piece, at);
        popIn();
    }

private:
    std::vector<DamageRow> rows_;
};

}  // namespace

Ref<gUI::Popup> createBossDamageRank(const BossRow& row, const BossEntry& boss, std::vector<DamageRow> rows) {
    return make<DamageRank>(row, boss, std::move(rows));
}

}  // namespace tavorin::alliance
