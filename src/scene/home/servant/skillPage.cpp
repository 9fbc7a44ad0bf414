/*
 * Lists a servant's skills and spends skill experience to raise them. Each cell holds a skill's id
 * and reads everything else from the shared training whenever it is redrawn. An upgrade runs
 * through the view model and comes back to the cell, which then updates the experience in the page
 * title, its own lines and the dots on the tabs.
 */
#include "scene/home/servant/skillPage.h"

#include <fmt/format.h>

#include "gamelib/gMusic.h"
#include "gamelib/gUI/toast.h"
#include "scene/home/servant/abilityCell.h"
#include "tools/particleLoader.h"
#include "util/lookUp.h"

namespace tavorin::servants {
namespace {

void showExperience(const Training& training) {
    training.setPageTitle("技能經驗：", std::to_string(training.servant.skillExp));
}

std::string effectText(const ServantSkillModel& skill, int level) {
    // A critical hit is shown with its whole damage, not only the extra.
    const double base = skill.skillID == ServantSkillModel::critDamageSkillID ? 1 : 0;
    // A stored value of 0.5 goes to percent() as 1.5 for the critical damage skill and as 0.5 for
    // another.
    return percent(base + skill.getValue(level)) + skill.effectTxt;
}

class SkillCell final : public AbilityCell {
public:
    SkillCell(const Training& training, int skillID) : AbilityCell(skillID, 1), training_(training), skillID_(skillID) {
        // The particle files are numbered six above the skills: skill 1 loads 7_1.json.
        const auto glitter =
            add(particleLoader::newEmitter(fmt::format("assets/particle/{}_1.json", skillID + 6)), picturePlace);
        if (skillID == ServantSkillModel::critRatioSkillID) {
            glitter->setScale(0.8);
        } else {
            glitter->y += 28;
        }
        refresh();
    }

private:
    void refresh() {
        // Looked up each time, since every upgrade rebuilds the servant's skills.
        const ServantSkillModel* skill = lookUp(training_.servant.skills, skillID_);
        if (!skill) return;
        begin(skill->name, skill->skillLV);
        addLine("當前效果：", effectText(*skill, skill->skillLV));
        const std::optional<Amount> cost = skill->getUpNeedExp();
        // No cost means the top level. Returning here also keeps effectText() from being asked for
        // a level past the last one.
        if (!cost) return addTopLevel("升級消耗：");
        addLine("升級效果：", effectText(*skill, skill->skillLV + 1));
        addLine("升級消耗：", fmt::format("{}技能經驗", *cost));
        addUpgradeButton({*this, [this, cost] { upgrade(*cost); }});
    }

    void upgrade(Amount cost) {
        // The cost was fixed when the cell was drawn, but the experience is read at the tap.
        // Having exactly the cost is enough: 100 against 100 goes through.
        if (training_.servant.skillExp < cost) {
            gMusic().playEffect("button");
            gUI::toast("技能經驗不足！");
            return;
        }
        training_.model.reqUpSkill(training_.servant.servantID, skillID_,
                                   {*this, [this](Amount levelsGained) { report(levelsGained > 0); }});
    }

    void report(bool hasRisen) {
        if (hasRisen) {
            gMusic().playEffect("button");
            gMusic().playEffect("up_success");
        }
        gUI::toast(hasRisen ? "升級成功！" : "升級失敗！");
        // Runs after a failure as well, because the reply may have changed the experience without
        // raising the level.
        showExperience(training_);
        refresh();
        training_.refreshTabDots();
    }

    const Training& training_;
    int skillID_;
};

}  // namespace

Ref<Node> newSkillPage(const Training& training) {
    showExperience(training);
    auto page = make<AbilityList>();
    for (const auto& [skillID, skill] : training.servant.skills) page->append(make<SkillCell>(training, skillID));
    return page;
}

}  // namespace tavorin::servants
