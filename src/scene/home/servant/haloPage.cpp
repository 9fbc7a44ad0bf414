/*
 * Builds the halo tab: a cell for the servant's honour group, if it has one, then a cell for each
 * halo found in the base table. An upgrade runs from the cell's button through upgrade to the
 * model's request, whose callback celebrate redraws the cell and refreshes the top of the screen.
 * The halo cells refer to the live halo, so a redraw reads its current level.
 */
#include "scene/home/servant/haloPage.h"

#include <fmt/format.h>

#include <span>

#include "data/serverData.h"
#include "engine/display/text.h"
#include "gamelib/celebrations.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/levelUpEffect.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/home/servant/abilityCell.h"

namespace tavorin::servants {
namespace {

constexpr double pictureScale = 1.2;
// Compared with servantID, unlike the types in honorGroups.
constexpr int westernerID = 39;

// One rate for each group level, level 1 at index 0, so the number of rates is also the top level.
// The views and the span only point at their data, which must outlive the table.
struct HonorGroup {
    int servantType;
    std::string_view name;
    std::string_view effect;
    std::span<const double> rates;
    gUI::HaloType celebration;
};

constexpr std::array honorGroups = {
    HonorGroup{ServantModel::groupOfFourType, "四大奸臣", "武力、政治屬性增加", ServantModel::tAdd4,
               gUI::HaloType::villain},
    HonorGroup{ServantModel::groupOfFiveType, "巾幗五虎", "武力屬性增加", ServantModel::tAdd5, gUI::HaloType::heroine},
};

// The pointer leads into the constant table and stays valid. It is null for a servant of neither
// group.
const HonorGroup* groupOf(const ServantModel& servant) {
    const auto found = std::ranges::find(honorGroups, servant.servantType, &HonorGroup::servantType);
    return found == honorGroups.end() ? nullptr : &*found;
}

// The group comes first: the single ID is looked at only for a servant without one. An empty
// result means that no halo celebration is shown.
std::optional<gUI::HaloType> celebrationOf(const ServantModel& servant) {
    if (const HonorGroup* group = groupOf(servant)) return group->celebration;
    return servant.servantID == westernerID ? std::optional(gUI::HaloType::westerner) : std::nullopt;
}

/// Has no button: the bonus rises only as more of the group join.
Ref<AbilityCell> newGroupCell(const HonorGroup& group) {
    const std::size_t members = userModel().getExistServantByType(group.servantType).size();
    // Clamping keeps the index into rates valid, and rates must not be empty. With five rates, 0
    // members give level 1, 3 give level 3 and 7 give level 5.
    const std::size_t level = std::clamp<std::size_t>(members, 1, group.rates.size());
    const auto effectAt = [&](std::size_t each) { return std::string(group.effect) + percent(group.rates[each - 1]); };

    auto cell = make<AbilityCell>(group.servantType, pictureScale);
    cell->begin(group.name, static_cast<int>(level));
    cell->addLine("當前效果：", effectAt(level));
    if (level == group.rates.size()) {
        cell->addTopLevel("升級條件：", gColor::red);
    } else {
        cell->addLine("升級效果：", effectAt(level + 1));
        cell->addLine("升級條件：", fmt::format("解鎖{}名{}", level + 1, group.name), gColor::red);
    }
    return cell;
}

// Null stands for a halo with no row for its level and gives the text for "none".
std::string effectText(const HaloLevelRow* level) {
    return level ? ServantModel::getHaloTableToStr(level->effectFormat) : "無";
}

class HaloCell final : public AbilityCell {
public:
    HaloCell(const Training& training, const Halo& halo, const ServantHaloBaseRow& base)
        : AbilityCell(base.imageID, pictureScale), training_(training), halo_(halo), haloName_(base.name) {
        refresh();
    }

private:
    // Runs at construction and again after each upgrade. The name is kept as a member because the
    // base row is not.
    void refresh() {
        begin(haloName_, halo_.haloLV);
        addLine("當前效果：", effectText(halo_.getLevelConfig()));
        const ServantHaloRow* levels = serverData().row<ServantHaloRow>(halo_.haloID);
        // A missing halo row and a missing next level both leave this null, and the cell then
        // shows as being at the top, without a button.
        const HaloLevelRow* next = levels ? levels->haloLVConfig.after(halo_.haloLV) : nullptr;
        if (!next) return addTopLevel("升級消耗：", gColor::red);

        const AwardTuple cost = next->upgradeFormat;
        addLine("升級效果：", effectText(next));
        addLine("升級消耗：",
                fmt::format("{}({}/{})", userModel().getFormatName(cost), userModel().getCurNumber(cost), cost.amount),
                userModel().canAfford(cost) ? gColor::green : gColor::red);
        // The cost is captured by value, so a press asks for the price that was displayed. The
        // button is there even when the cost cannot be met, which is why upgrade checks it.
        addUpgradeButton(gUI::withClick({*this, [this, cost] { upgrade(cost); }}));
    }

    void upgrade(const AwardTuple& cost) {
        if (!userModel().canAfford(cost)) {
            gUI::toast("數量不足，無法升級");
            return;
        }
        training_.model.reqUpHaloLV(training_.servant.servantID, halo_.haloID, cost, {*this, [this] { celebrate(); }});
    }

    void celebrate() {
        gMusic().playEffect("up_success");
        refresh();
        if (const auto type = celebrationOf(training_.servant))
            training_.screen.add(gUI::upgradeHalo(*type, halo_.haloLV, training_.servant.servantID));
        // Added after refresh, so that the effect joins the rebuilt cell.
        add(gUI::createBriefLevelUpEffect());
        training_.refreshServantTopDetail();
    }

    const Training& training_;
    const Halo& halo_;
    std::string haloName_;
};

}  // namespace

Ref<Node> newHaloPage(const Training& training) {
    // The heading belongs to the screen and outlasts a change of tab, so without this the previous
    // page's heading would stay.
    training.setPageTitle("", "");
    if (!userModel().data.isOpenServantHonor) return newText("敬請期待", {.size = 36});

    auto page = make<AbilityList>();
    if (const HonorGroup* group = groupOf(training.servant)) page->append(newGroupCell(*group));
    // With honours open but this flag off, the page holds the group cell at most.
    if (!userModel().data.isOpenServantIntensify) return page;
    for (const Halo& halo : training.servant.halos) {
        if (const auto* base = serverData().row<ServantHaloBaseRow>(halo.haloID))
            page->append(make<HaloCell>(training, halo, *base));
    }
    return page;
}

}  // namespace tavorin::servants
