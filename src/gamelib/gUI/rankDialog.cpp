/*
 * Turns a set of options into a finished ranking box: a list whose rows are made on request from
 * the entries, the player's own line below it and, if named, one tab. An office name switches the
 * list from three columns to four, and the headings and the cells must switch together.
 * `eventRankOptions` prepares the look for events, which a caller completes before making the
 * dialog.
 */
#include "gamelib/gUI/rankDialog.h"

#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/tabs.h"
#include "model/userModel.h"

namespace tavorin::gUI {

RankEntry parseRankEntry(const Row& row) {
    // The office stays unset; a list with an office column needs it filled in afterwards.
    return {.name = row.text(1), .score = row.text(3)};
}

RankDialog::RankDialog(const Options& options) : Popup(options.shade) {
    const auto box = panel().add(createCommonBox(options.boxSize.width, options.boxSize.height));
    box->addTitle(options.titlePath);
    box->btnClose->onRelease = closeAction(options.onClosed);
    box->add(ui::newSprite9Image(options.panelPath, {650, 790}, 20), {0, -68});

    const bool hasOffice = !options.officeName.empty();
    // The entries are copied, because the list keeps this function after the constructor's
    // `options` may be gone. Places count from 1, so place 1 reads entry 0.
    const auto cellsOf = [entries = options.entries, hasOffice](int place) -> RankCells {
        const RankEntry& entry = entries[place - 1];
        // An entry without an office gives an empty cell, which keeps its score under the fourth
        // heading.
        if (hasOffice) return {entry.name, entry.office.value_or(RankCell("")), entry.score};
        return {entry.name, entry.score};
    };
    const std::vector<RankColumn> columns =
        hasOffice ? std::vector<RankColumn>{{"排名", -235},
                                            {options.nameName, -85},
                                            {options.officeName, 70},
                                            {options.scoreName, 215}}
                  : std::vector<RankColumn>{{"排名", -235}, {options.nameName, -30}, {options.scoreName, 200}};
    box->add(make<RankList>({.size = {630, 710},
                             .columns = columns,
                             .rowCount = std::ssize(options.entries),
                             .cellsOf = {*this, cellsOf},
                             .emptyText = options.emptyText,
                             .look = options.look}),
             {0, -453});
    addOwnLine(*box, options);
    if (!options.tabName.empty()) {
        // No listener is needed, as a single tab has nothing to switch to.
        const auto tabs = box->add(make<TabBar>(TabBar::Options{}));
        tabs->addTab(options.tabName, {-200, -490});
        tabs->check(1);
    }
    popIn();
}

void RankDialog::addOwnLine(Group& box, const Options& options) {
    const auto [label, name, figures] = options.ownColors;
    // Unset and empty differ: unset takes the player's nickname, while an empty name, such as that
    // of a player without an alliance, is shown as "無".
    const std::string ownName = options.ownName.value_or(userModel().data.nickName);
    box.add(ui::newSprite9Image("assets/image/image9/image21.png", {650, 120}, 20), {0, 415});
    box.add(createLabelledValue("昵稱：", ownName.empty() ? "無" : ownName, name, label), {-285, 390});
    box.add(createLabelledValue(options.ownPlaceName, options.ownPlace, figures, label), {60, 390});
    box.add(
        createLabelledValue(options.ownScoreName.value_or(options.scoreName) + "：", options.ownScore, figures, label),
        {-285, 440});
}

RankDialog::Options eventRankOptions(int kind) {
    // Any kind other than 1 gets the alliances' title and heading.
    const bool isPlayers = kind == 1;
    return {.titlePath = isPlayers ? "assets/image/title/title125.png" : "assets/image/title/title124.png",
            .look = {.rowHeight = 70, .headColor = gColor::hex("fffcb2"), .divider = "assets/image/other/line.png"},
            .boxSize = {700, 1100},
            .panelPath = "assets/image/image9/image47.png",
            .nameName = isPlayers ? "玩家昵稱" : "聯盟昵稱",
            .ownColors = {gColor::hex("fff9d7"), gColor::hex("fffcb2"), gColor::hex("00ff00")}};
}

}  // namespace tavorin::gUI
