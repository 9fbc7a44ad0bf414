/*
 * Shows the alliance rank in a pop-up with one tab for alliances and, while alliance fights are
 * open, another for fight scores. The page is built from a server reply that it keeps and both
 * tabs read. Switching tabs empties one shared content group and fills it again. Applying from a
 * row either marks that row as applied or, if the player is admitted at once, fetches the rank
 * anew and redraws the rows already built.
 */
#include "scene/map/alliance/rankPage.h"

#include "scene/map/alliance/noAlliance.h"

#include <fmt/format.h>

#include "data/runtimeData.h"
#include "data/serverData.h"
#include "data/tables/allianceLevel.h"
#include "engine/display/scenes.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "tools/layout.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::alliance {
namespace {

constexpr Point listPlace{375, 660};
constexpr Size panelSize{640, 820};
constexpr double stripY = 1130;

Color placeColor(int place) {
    // The place is forced into 1 to 3 before indexing: 1 gives entry 0, while 3 and beyond give
    // entry 2.
    return gUI::PlaceColors{}.podium.at(std::clamp(place, 1, 3) - 1);
}

/// The name and the area in a smaller hand than the score.
gUI::RankCells warRankCells(const WarRankRow& row) {
    gUI::RankCells cells{row.name, gFunc::getPlatString(row.areaType), numlib::Y(row.score)};
    // Only the first two cells are resized; the score keeps its default size.
    cells[0].size = cells[1].size = 24;
    return cells;
}

class RankPage final : public gUI::Popup {
public:
    RankPage(AllianceStage& stage, RankReply rank, int rankType) : Popup(0.7), stage_(stage), rank_(std::move(rank)) {
        const auto box = panel().add(gUI::createCommonBox(700, 1120));
        box->addTitle("assets/image/scene/alliance/title/title4.png");
        box->btnClose->onRelease = closeAction();
        panel().add(ui::newSprite9Image("assets/image/scene/alliance/other/infoPanel.png", panelSize, 20), listPlace);
        panel().add(ui::newSprite9Image("assets/image/scene/alliance/other/infoPanel.png", {650, 110}, 20),
                    {375, stripY});
        // Made before the tab bar, because show() clears and fills this group whenever a tab is
        // chosen.
        content_ = panel().add(newGroup());
        tabs_ = panel().add(make<gUI::TabBar>({.listener = {*this, [this](int tab) { show(tab); }}}));
        tabs_->addTab("聯盟榜", {285, 215});
        if (userModel().data.isOpenAllianceFight) tabs_->addTab("盟戰榜", {465, 215});
        // The first tab is chosen after the tabs have been added and the content group exists.
        tabs_->check(rankType);
        popIn();
    }

private:
    void show(int tab) {
        content_->clear();
        // The kept rows belong to the content just cleared, so they are dropped with it; otherwise
        // a later redraw would work on rows no longer shown.
        rows_.clear();
        // Tab 1 is the alliance list; any other number shows the fight rank.
        tab == 1 ? showAlliances() : showWarRank();
    }

    void showAlliances() {
        if (rank_.alliances.empty()) {
            content_->add(newText("無聯盟", {.size = 30, .color = gColor::red}), listPlace, anchor::center);
        } else {
            content_->add(gUI::createRowView({.width = 660,
                                              .height = 810,
                                              .rowHeight = 190,
                                              .rowNum = static_cast<int>(rank_.alliances.size()),
                                              .delayRow = 6,
                                              .topPadding = 10,
                                              .createItemFunc = {*this,
                                                                 [this](Group& row, int index) {
                                                                     // Rows are remembered in the order they are built.
                                                                     // showJoined() numbers them from 1 in that order, so
                                                                     // it relies on the view building them from the first
                                                                     // place down.
                                                                     rows_.push_back(&row);
                                                                     fillAllianceRow(row, index);
                                                                 }}}),
                          listPlace);
        }
        // The own line has a group of its own so that it can be redrawn without touching the list.
        ownLine_ = content_->add(newGroup());
        showOwnLine();
    }

    void showOwnLine() {
        ownLine_->clear();
        // The name comes from the model and the place from the rank reply, so after a join both
        // must be up to date before this runs. An alliance ID of 0 means the player has none.
        const AllianceInfo& own = stage_.model().allianceInfo;
        ownLine_->add(newText(own.allianceID ? "聯盟：" + own.name : "暫無聯盟", {.size = 28, .color = gColor::green}),
                      {110, stripY}, anchor::left);
        ownLine_->add(newText(fmt::format("排名：{}", rank_.place), {.size = 28, .color = gColor::green}),
                      {460, stripY}, anchor::left);
    }

    /// After a join the list and the own line are the server's again, each row redrawn where it stands.
    void showJoined() {
        stage_.model().reqAllianceRank({*this, [this](const RankReply& rank) {
                                            // The new reply has to be stored before the redraw,
                                            // because the rows and the own line read from it. No
                                            // rows are added here; those already built are
                                            // refilled.
                                            rank_ = rank;
                                            // Rows that have left the display are dropped before
                                            // the rest are numbered.
                                            std::erase_if(rows_, [](const Ref<Group>& row) { return !isExist(row); });
                                            for (int place = 1; const Ref<Group>& row : rows_) {
                                                row->clear();
                                                fillAllianceRow(*row, place++);
                                            }
                                            // The player may have changed tabs while the request
                                            // was under way, which removes the own line.
                                            if (isExist(ownLine_)) showOwnLine();
                                        }});
    }

    void fillAllianceRow(Group& row, int place) {
        // Places count from 1. If a new reply is shorter than the list on show, say 9 alliances
        // for 10 rows, the tenth row stays blank instead of reading past the end.
        if (place > static_cast<int>(rank_.alliances.size())) return;
        const RankRow& alliance = rank_.alliances[place - 1];
        // The heading line stands on a dark strip over the top of the panel.
        row.add(ui::newSprite9Image("assets/image/scene/alliance/other/rowPanel.png", {620, 180}, 20), {0, 90});
        row.add(newRect({620, 75}, gColor::hex("080d18")), {0, 37});
        row.add(newImage("assets/image/other/line1.png", {620, 2}), {0, 185});
        row.add(gUI::createPlaceBadge(place), {-250, 37});
        // The first three places use the podium colours, the rest yellow.
        const Color ink = place <= 3 ? placeColor(place) : gColor::yellow;
        const auto name =
            row.add(newText(fmt::format("{}(Lv:{})", alliance.name, alliance.lv), {.size = 28, .color = ink}),
                    {-190, 37}, anchor::left);
        // The underline takes the measured width of the name, which marks it as something to tap.
        row.add(newRect({name->width(), 2}, ink), {-190, 56}, anchor::left);
        // Only the ID is kept, since the alliance is a reference into the reply that showJoined()
        // replaces.
        gFunc::touchRelease(*name, gUI::withClick({*this, [this, id = alliance.allianceID] { openCard(id); }}));
        const TextStyle style{.size = 26, .color = gColor::lightWhite};
        row.add(newText("盟主：" + alliance.ownerNickName, style), {-280, 105}, anchor::left);
        row.add(newText("總勢力：" + numlib::Y(alliance.influence), style), {-280, 145}, anchor::left);
        row.add(newText("人數：" + getMemberCountText(alliance.memberCount, alliance.lv), style), {40, 105},
                anchor::left);
        // A player who is already in an alliance gets neither the button nor the applied mark.
        // After a join, the redraw clears them from the rows by this return.
        if (stage_.model().allianceInfo.allianceID != 0) return;
        const bool isApplied =
            std::ranges::find(stage_.model().tApplyID, alliance.allianceID) != stage_.model().tApplyID.end();
        // The mark and the button share one place, and exactly one of them is visible at a time.
        const auto applied = row.add(newText("已申請", {.size = 26, .color = gColor::red}), {230, 155}, anchor::center);
        const auto button =
            row.add(gUI::createCommonButton({.text = "申請入盟", .width = 140, .height = 60, .size = 22}), {230, 155});
        applied->isVisible = isApplied;
        button->isVisible = !isApplied;
        // The handler is set after creation because it needs the button itself. It holds its own
        // copy of the rank row, which stays valid when the stored reply is replaced.
        button->btn->onRelease =
            gUI::withClick({*this, [this, alliance, button, applied] { apply(alliance, button, applied); }});
    }

    void apply(const RankRow& alliance, const Ref<Node>& button, const Ref<Node>& applied) {
        const AllianceLevelRow* level = serverData().table<AllianceLevelRow>().find(alliance.lv);
        // A level without a table row is treated as full. Otherwise an alliance with 30 members
        // and a limit of 30 is refused here, without a request to the server.
        if (!level || alliance.memberCount >= level->maxNum) return void(gUI::toast("聯盟人數已滿，無法申請"));
        applyToAlliance(stage_, alliance.allianceID,
                        {*this,
                         [button, applied] {
                             // While the application waits for an answer, the row is changed in
                             // place and the list is not fetched again.
                             button->isVisible = false;
                             applied->isVisible = true;
                         }},
                        {*this, [this] { showJoined(); }});
    }

    void openCard(int allianceID) {
        // The rank row lacks the details of the card, so they are requested at each tap and the
        // card opens with the reply.
        stage_.model().reqInfo(allianceID,
                               {*this, [](const AllianceCard& card, const std::vector<AllianceCardMember>& members) {
                                    gUI::allianceDetailInfo({.allianceData = card, .memberData = members});
                                }});
    }

    void showWarRank() {
        const AllianceInfo& own = stage_.model().allianceInfo;
        // Without a place in the fight rank, all four values show the same placeholder, the
        // alliance's name and area included.
        const bool hasPlace = rank_.warPlace.has_value();
        const std::string none = "暫無名次";
        const std::pair<Point, Ref<Group>> pieces[] = {
            {{90, stripY - 36}, gUI::createLabelledValue("我的聯盟：", hasPlace ? own.name : none, gColor::color3)},
            {{400, stripY - 36},
             gUI::createLabelledValue("區服：", hasPlace ? gFunc::getPlatString(runtimeData().areaType) : none,
                                      gColor::green)},
            {{90, stripY + 8},
             gUI::createLabelledValue("當前排名：", hasPlace ? std::to_string(*rank_.warPlace) : none, gColor::green)},
            {{400, stripY + 8},
             gUI::createLabelledValue("盟戰分數：", hasPlace ? std::to_string(rank_.warScore) : none, gColor::green)},
        };
        for (const auto& [at, piece] : pieces) content_->add(piece, at);
        content_->add(make<gUI::RankList>(gUI::RankList::Options{.size = {610, 750},
                                                                 .columns = {{"排名", -230},
                                                                             {"聯盟名稱", -70},
                                                                             {"區服", 90},
                                                                             {"盟戰分數", 220}},
                                                                 .rowCount =
                                                                     static_cast<std::ptrdiff_t>(rank_.warRank.size()),
                                                                 .cellsOf = {*this,
                                                                             [this](int place) -> gUI::RankCells {
                                                                                 // Places start at 1 and the vector at 0, so place 1
                                                                                 // reads entry 0.
                                                                                 const WarRankRow& row =
                                                                                     rank_.warRank[place - 1];
                                                                                 return warRankCells(row);
                                                                             }},
                                                                 .delayRow = 12,
                                                                 .look = {.headColor = gColor::hex("e8e2a6"),
                                                                          .headBar = Size{630, 50},
                                                                          .rowColor = gColor::hex("080d18")}}),
                      {375, 255});
    }

    AllianceStage& stage_;
    // Rows and cells read from this copy when they are filled, so replacing it changes what is
    // drawn next, not what is already on show.
    RankReply rank_;
    Ref<Group> content_;
    Ref<gUI::TabBar> tabs_;
    /// The alliance list's rows as they are built, and the line under it.
    std::vector<Ref<Group>> rows_;
    Ref<Group> ownLine_;
};

}  // namespace

void openRankPage(AllianceStage& stage, int rankType) {
    AllianceViewModel& model = stage.model();
    model.reqAllianceRank({stage.sceneGroup(), [&stage, rankType](const RankReply& rank) {
                               // The scene is looked up when the reply arrives, not when the
                               // request is made. If there is none by then, the page is not
                               // opened.
                               const auto scene = scenes().current();
                               if (!scene) return;
                               scene->addOnTop(make<RankPage>(stage, rank, rankType));
                           }});
}

}  // namespace tavorin::alliance
