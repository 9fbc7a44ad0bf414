/*
 * Shows the mission screen, with the activity bar on it and a list that switches between missions
 * and funds. Both kinds are turned into the same `Entry`, so one set of row code serves the two
 * tabs. A claim runs as a chain: the button sends the entry's request, the reply stamps the row,
 * and the landing of the stamp shows the awards, moves the bar and refreshes the red dots. The
 * list is not rebuilt after a claim, so the row keeps its place until a tab is shown again.
 */
#include <fmt/format.h>

#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/navigation.h"
#include "scene/home/mission/activityBar.h"
#include "ui/ui.h"

namespace tavorin::missions {
namespace {

constexpr int missionsTab = 1;
// Shared by the locked note, the stamp and the claim button, which stand in for one another.
constexpr Point claimPlace{250, -18};
// Serves only to show a mission's points among the awards that float up. The points themselves are
// counted by the view model from the server's reply.
constexpr PlayerValue activityPoints{7};

/// A row of either list.
struct Entry {
    std::string iconPath;
    std::string name;
    std::string standing;
    std::string awardText;
    Claim claim{};
    /// Takes the place of the button of a row that cannot be claimed yet, and turns the row grey.
    std::string lockedNote;
    /// What floats up after the claim.
    Awards awards;
    // Sends the claim to the server; `done` goes on with the stamping of the row.
    std::function<void(Action done)> request;
};

class MissionView final : public View<MissionViewModel> {
    void create() override {
        layout_ = add(ui::load("assets/json/missionView.json"));
        bar_ = add(make<ActivityBar>(model_, layout_->f("gBackBg")));
        layout_->f<ui::Button>("btnClose")->onRelease = gUI::withClick({*this, gUI::homeORmap});
        // A tab with nothing to list is hidden.
        layout_->f("gMission")->isVisible = !missionEntries().empty();
        layout_->f("gFunds")->isVisible = !fundEntries().empty();

        const auto show = [this](int tab) { showList(tab == missionsTab ? missionEntries() : fundEntries()); };
        const auto tabs = add(make<gUI::TabBar>({.listener = {*this, show}}));
        // The order matters: `missionsTab` is 1, so the missions have to be added first, and any
        // other number shows the funds.
        tabs->addTab(*layout_->f("gMission"));
        tabs->addTab(*layout_->f("gFunds"));
        tabs->check(missionsTab);
        refreshRedDots();
    }

    // The dot of the missions tab follows the missions alone; a box of the activity bar that waits
    // to be opened does not light it.
    void refreshRedDots() {
        gUI::setRedDot(*layout_->f("gMission"), !model_->missionIsGet());
        gUI::setRedDot(*layout_->f("gFunds"), !model_->FounIsGet());
    }

    std::vector<Entry> missionEntries() {
        std::vector<Entry> entries;
        for (const Mission& mission : model_->getSortMissionIndex()) {
            // The missions come from a temporary sorted copy, so the request captures the ID and
            // not the mission. `entry` is a reference into the vector and holds only until the
            // next row is added.
            Entry& entry = entries.emplace_back(Entry{
                .iconPath = fmt::format("assets/image/tip/mission/{}.png", mission.missionID),
                .name = mission.name,
                .standing = fmt::format("目標：{}/{}", mission.progress, mission.goal),
                .awardText = getAwardToStr(mission.rewardFormat),
                .claim = mission.claim(),
                .awards = mission.rewardFormat,
                .request = [this, id = mission.missionID](Action done) { model_->reqGetMissionAward(id, done); }});
            // With 10 points and an award text of "銀兩+100" the row reads "活躍點+10、銀兩+100". The
            // points lead the text but come last among the floating awards.
            if (mission.acitvePoint == 0) continue;
            entry.awardText.insert(0, fmt::format("活躍點+{}、", mission.acitvePoint));
            entry.awards.push_back(AwardTuple::of(activityPoints, mission.acitvePoint));
        }
        return entries;
    }

    std::vector<Entry> fundEntries() {
        std::vector<Entry> entries;
        for (const Fund& fund : model_->getSortFounIndex()) {
            entries.push_back(
                {.iconPath = fmt::format("assets/image/tip/found/{}.png", fund.type),
                 .name = fmt::format("{}天{}", fund.foundDay, fund.foundationName),
                 .standing = fund.endTime ? "有效期：" + timelib::formatDate(*fund.endTime) : "有效期：未購買",
                 .awardText = getAwardName(fund.rewadFormat),
                 .claim = fund.claim(),
                 .lockedNote = "基金活動購買",
                 .awards = fund.rewadFormat,
                 .request = [this, id = fund.founID](Action done) { model_->reqGetFoundAward(id, done); }});
        }
        return entries;
    }

    void showList(const std::vector<Entry>& entries) {
        discard(list_);
        // The entries are copied into the filler, since the vector passed in is a temporary of the
        // tab listener and rows may be filled after it is gone. Rows count from 1 and the vector
        // from 0.
        const auto fill = [this, entries](Group& row, int index) { fillRow(row, entries[index - 1]); };
        list_ = layout_->f("gView")->add(gUI::createRowView({.width = 712,
                                                             .height = 870,
                                                             .rowHeight = 170,
                                                             .rowNum = static_cast<int>(entries.size()),
                                                             .createItemFunc = {*layout_, fill}}));
    }

    void fillRow(Group& row, const Entry& entry) {
        constexpr double left = -195;
        row.add(newImage("assets/image/mission/row.png"));
        row.add(newOptionalImage(entry.iconPath), {-272, 0});
        row.add(newText(entry.name, {.size = 30, .color = gColor::hex("8f2219")}), {left, -45}, anchor::left);
        row.add(newText(entry.standing, {.size = 24, .color = gColor::deepCoffee}), {left, 2}, anchor::left);
        row.add(newText("獎勵：" + entry.awardText, {.size = 24, .color = gColor::hex("23614f")}), {left, 44},
                anchor::left);

        // Missions have no note, so one still in progress passes on to the button, which is then
        // disabled.
        if (entry.claim == Claim::notYet && !entry.lockedNote.empty()) {
            row.setGray();
            row.add(newText(entry.lockedNote, {.size = 26, .color = gColor::black}), claimPlace);
            return;
        }
        // The stamp is made for an unclaimed row as well, because the button's handler needs it
        // later, both to stamp the row and to place the awards.
        const auto stamp = row.add(gUI::newClaimStamp(entry.claim == Claim::taken), claimPlace);
        stamp->setPicture("assets/image/tip/tip46.png");
        if (entry.claim != Claim::taken) addClaimButton(row, stamp, entry);
    }

    // The actions are built from last to first, as each one captures the next: `land`, then
    // `stampRow`, then the handler of the button. They copy the awards and the request out of
    // `entry`, which is only a reference.
    void addClaimButton(Group& row, const Ref<gUI::ClaimStamp>& stamp, const Entry& entry) {
        const auto button = row.add(gUI::createCommonButton({.text = "領取", .width = 152, .height = 62}), claimPlace);
        button->setAvailable(entry.claim == Claim::due);
        const Action land{row, [this, stamp, awards = entry.awards] {
                              add(gUI::createAwardFullEffect(awards), stamp->localToContent());
                              bar_->advance();
                              refreshRedDots();
                          }};
        const Action stampRow{row, [this, button, stamp, land] {
                                  // Runs only after the request has succeeded in calling back, so
                                  // the button stays visible until then. The list is stopped
                                  // before the stamp sets off, so that the row does not go on
                                  // sliding beneath it.
                                  button->isVisible = false;
                                  list_->stopFling();
                                  stamp->stampOverScreen(land);
                              }};
        button->btn->onRelease = gUI::withClick({row, [request = entry.request, stampRow] { request(stampRow); }});
    }

    Ref<ui::Layout> layout_;
    Ref<ActivityBar> bar_;
    Ref<ScrollView> list_;
};

// The view lives in an unnamed namespace, so other code reaches it by this name and not by its
// type.
const SceneEntry<MissionView> sceneEntry{"home.missionView"};

}  // namespace
}  // namespace tavorin::missions
