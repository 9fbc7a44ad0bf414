#include "scene/default/areaListBox.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "ui/ui.h"

namespace tavorin::login {
namespace {

constexpr double listTop = 482;
constexpr double listHeight = 580;
constexpr double pageColumnWidth = 164;
constexpr double pagePitch = 80;
constexpr double rowWidth = 376;
constexpr double rowPitch = 70;
constexpr double lastLoginWidth = 544;

Ref<Group> newRowPlate(double width, Action onTap) {
    auto row = newGroup();
    row->add(ui::newSprite9Image("assets/image/login/areaRow.png", {width, 0}, 20));
    row->onTap(std::move(onTap));
    return row;
}

void addAreaWords(Group& row, std::string_view name, AreaState state) {
    const auto [label, color] = areaStateStyle(state);
    const double edge = row.width() / 2;
    row.add(newText(name, {.size = 26, .color = color}), {24 - edge, 0}, anchor::left);
    row.add(newText(label, {.size = 24, .color = color}), {edge - 24, 0}, anchor::right);
}

void addHeading(Group& panel, std::string_view heading, double y) {
    panel.add(newText(heading, {.size = 26, .color = gColor::yellow}), {screen::center.x, y});
    for (const double side : {-1, 1}) {
        panel.add(newImage("assets/image/other/line9.png", {200, 4}), {screen::center.x + side * 170, y});
    }
}

}  // namespace

AreaStateStyle areaStateStyle(AreaState state) {
    switch (state) {
        case AreaState::maintenance: return {"維護", gColor::gray};
        case AreaState::fresh: return {"新區", gColor::green};
        case AreaState::busy: return {"火爆", gColor::red};
        case AreaState::recommended: return {"推薦", gColor::green};
        default: return {"", gColor::lightWhite};
    }
}

AreaListBox::AreaListBox(const RouteViewModel& route, Callback<void(int)> onPick)
    : Popup(0.5), pages_(route.getAreaListPages()), onPick_(std::move(onPick)) {
    panel().add(gUI::createRedCommonBox(
        {.width = 600, .height = 850, .titlePath = "assets/image/title/title157.png", .btnClose = {*this, [this] {
                                                                                                       popOut();
                                                                                                   }}}));
    panel().add(newImage("assets/image/login/areaHills.png"), {screen::center.x, 1086}, anchor::bottom);
    addHeading(panel(), "最近登錄", 314);
    addLastLogin(route.getLastLogin());
    addHeading(panel(), "全部區服", 452);
    addPageButtons();
    if (!pages_.empty()) showPage(pages_.size() - 1);
    popIn();
}

void AreaListBox::addLastLogin(const RouteViewModel::LastLogin& last) {
    const Action onTap =
        last.areaType ? pickAction(*last.areaType) : gUI::withClick({*this, [] { gUI::toast("請選擇一個區服"); }});
    const auto row = panel().insertWithTag("gLastLogin", newRowPlate(lastLoginWidth, onTap), {screen::center.x, 376});
    if (last.areaType) {
        addAreaWords(*row, last.name, last.state);
    } else {
        row->add(newText(last.name, {.size = 26, .color = gColor::gray}));
    }
}

void AreaListBox::addPageButtons() {
    const auto column =
        panel().add(newScrollView({.size = {pageColumnWidth, listHeight}}), {99, listTop}, anchor::topLeft);
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        const std::size_t before = page * RouteViewModel::pageNum;
        const auto button =
            gUI::createCommonButton({.text = fmt::format("{}-{}區", before + 1, before + pages_[page].size()),
                                     .btnType = 108,
                                     .colorHex = "F1C3B3",
                                     .onRelease = gUI::withClick({*this, [this, page] { showPage(page); }})});
        column->add(button, {pageColumnWidth / 2, (pages_.size() - 1 - page) * pagePitch + rowPitch / 2});
    }
}

void AreaListBox::showPage(std::size_t page) {
    discard(rows_);
    rows_ = panel().add(newScrollView({.size = {rowWidth, listHeight}}), {271, listTop}, anchor::topLeft);
    double y = (pages_[page].size() - 0.5) * rowPitch;  // The oldest stands last.
    for (const AreaEntry& area : pages_[page]) {
        const auto row = rows_->add(newRowPlate(rowWidth, pickAction(area.areaType)), {rowWidth / 2, y});
        addAreaWords(*row, area.name, effectiveState(area));
        if (effectiveState(area) == AreaState::fresh) row->add(newImage("assets/image/other/new.png"), {84, 0});
        y -= rowPitch;
    }
}

Action AreaListBox::pickAction(int areaType) {
    return gUI::withClick({*this, [this, areaType] {
                               onPick_(areaType);
                               remove();
                           }});
}

}  // namespace tavorin::login
