#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/display/group.h"
#include "engine/display/scenes.h"
#include "scene/active/activeViewModel.h"

namespace tavorin::active {

/// What the hub's pages see of its screen.
struct Hub {
    ActiveViewModel& model;
    Scene& screen;
    /// The page area, under the frame; its origin is the top of the page's background.
    Group& page;
    Group& gTitle;
    /// Above the frame: the download's bar and spinner.
    Group& overlay;
    /// Redraws the tab bar.
    Action listener;
    /// The tab list, fixed while the screen lives.
    std::vector<TabRow> tabs;
    int current = 0;
    /// Redraws the label of a tab, by its sub-value.
    std::map<int, Action> tRefreshTip;
    /// The welfare pages whose art is on its way.
    std::set<int> loading;

    const TabRow& row(int index) const { return tabs.at(index - 1); }
};

/// The top of the pages' backgrounds, and their size.
inline constexpr double pageTop = 74;
inline constexpr Size pageSize{750, 1090};

// The pages, each built into `hub.page` for the tab at `index`.
void createSign(Hub& hub, int index);
void createFirstCharge(Hub& hub, int index);
void createMonthCard(Hub& hub, int index);
void VIPWelfare(Hub& hub, int index);
void createMiracle(Hub& hub, int index);
void groupWelfare(Hub& hub, int index);
void weChatWelfare(Hub& hub, int index);
void createUnlock(Hub& hub, int index);
void servantWelfare(Hub& hub, int index);
/// Builds a downloaded page once its art is on the device.
void loadWelfarePage(Hub& hub, int index);

// Shared by the pages.

/// The page's background, filling the page area.
Ref<Node> addBackground(Hub& hub, std::string_view path);
void addTitle(Hub& hub, std::string_view path);
/// A row of award icons, centred on x 375 at that height, each glowing.
std::vector<Ref<Node>> addAwardRow(Group& page, const Awards& awards, double y, std::vector<Ref<Node>>& lights);

}  // namespace tavorin::active
