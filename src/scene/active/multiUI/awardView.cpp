/*
 * Builds the full-screen award view, with one tab for the area awards and one for the personal
 * tiers. A press on a tab reaches `showTab`, which throws away the old content and builds a new
 * scrolling list, claim corner and footer line. Award lists come from the model's static
 * configuration, while the footer and the claim corner read the bound contest model. That model's
 * `iAreaRank` and personal place must therefore be filled before the view is made.
 */
#include <fmt/format.h>

#include "engine/widgets/scrollView.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/tabs.h"
#include "scene/active/multiUI/awardClaim.h"
#include "scene/active/multiUI/multiUI.h"
#include "tools/timelib.h"
#include "ui/ui.h"

namespace tavorin::multiUI {
namespace {

using multiRank::AwardKind;
using multiRank::MultiListRankViewModel;

constexpr double listWidth = 750;
// Boxes are centred in the list, so 50 less than its width leaves a margin of 25 on both sides.
constexpr double boxWidth = 700;
constexpr double boxGap = 30;

Ref<Group> newTabGroup(std::string_view name) {
    // The label takes its look from default tab options. The bar below sets nothing but a
    // listener, so it works with the same defaults.
    const gUI::TabOptions look;
    auto group = newGroup();
    group->insertWithTag("btn", ui::newButton({.image = "assets/image/button/btn103.png",
                                               .over = "assets/image/button/btn103_over.png"}));
    group->insertWithTag(
        "btnName",
        ui::newStrokeText(name, {.size = 26, .color = look.defaultColor, .strokeColor = look.defaultStrokeColor}),
        {0, look.defaultNameY});
    return group;
}

/// A box of four awards a row under its header.
Ref<Group> newAwardBox(const Awards& awards, Ref<Node> header) {
    const int rows = gUI::AwardGrid::rowsFor(static_cast<int>(awards.size()), 4);
    // The header takes a fixed 130 and a row of awards 170, so two rows give 470. Children are
    // placed from the box's centre: at that height the top edge is at -235, the header at -190 and
    // the grid at -125.
    const double height = 130 + 170 * rows;
    const auto box = newGroup();
    box->add(ui::newSprite9Image("assets/image/scene/multiListRank/titlebox/titlebox6.png", {boxWidth, height}, 40));
    box->add(newImage("assets/image/scene/multiListRank/titlebox/titlebox4.png"), {0, -height / 2 + 45});
    box->add(std::move(header), {0, -height / 2 + 45});
    box->add(gUI::createAwardGrid(awards, {.perRow = 4, .pitch = {150, 140}}), {0, -height / 2 + 110});
    return box;
}

Ref<Node> rangeHeader(Amount min, Amount max) {
    const auto header = newGroup();
    // The two word images are anchored on their inner edges, at -70 and 80, so the space between
    // them for the digits stays the same whatever the size of the images.
    const auto word = header->add(newImage("assets/image/other/theword.png"), {-70, 0}, anchor::right);
    (void)word;
    header->add(gUI::createNumImg(fmt::format("{}~{}", min, max), {.imgType = 9}), {-60, 0});
    header->add(newImage("assets/image/other/nameword.png"), {80, 0}, anchor::left);
    return header;
}

Ref<Node> tierHeader(int tier, const multiRank::PersonalTier& row) {
    static constexpr std::array badges{"assets/image/other/first.png", "assets/image/other/second.png",
                                       "assets/image/other/third.png"};
    // The first three tiers have their own badge, tier 1 reading index 0. `tier` must be at least
    // 1, which the caller ensures by passing its index plus one. From the fourth on the range is
    // written out, so a row from 4 to 10 reads "4~10".
    if (tier <= 3) return newImage(badges[static_cast<std::size_t>(tier - 1)]);
    return rangeHeader(row.min, row.max);
}

class AwardView final : public Group {
public:
    explicit AwardView(int type) : type_(type) {
        add(ui::newMaskLayer(0.7))->blockTouches();
        add(newImage("assets/image/scene/multiListRank/bg/bg1.jpg"), screen::center);
        add(newImage("assets/image/scene/multiListRank/other/up.jpg"), {screen::center.x, 0}, anchor::top);
        add(newImage("assets/image/scene/multiListRank/other/down.jpg"), {screen::center.x, screen::height},
            anchor::bottom);
        add(newImage("assets/image/scene/multiListRank/title/title4.png"), {375, 70});
        add(ui::newSprite9Image("assets/image/scene/multiListRank/titlebox/titlebox5.png", {750, 970}, 40), {375, 660});
        add(ui::newButton(
                {.image = "assets/image/button/btn67.png", .onRelease = gUI::withClick({*this, [this] { remove(); }})}),
            {700, 70});
        // Tabs are numbered from 1 in the order they are added, and `showTab` relies on the area
        // tab being first. The content is filled through the listener, so both tabs are in place
        // before the first is checked.
        const auto tabs = add(make<gUI::TabBar>({.listener = {*this, [this](int tab) { showTab(tab); }}}));
        const auto area = tabs->add(newTabGroup("區服獎勵"), {271, 150});
        const auto personal = tabs->add(newTabGroup("個人獎勵"), {479, 150});
        tabs->addTab(*area);
        tabs->addTab(*personal);
        tabs->check(1);
    }

private:
    void showTab(int tab) {
        // The claim corner lives in the content too, so a switch of tabs makes a new one that
        // reads the claim state afresh.
        if (content_) content_->remove();
        content_ = add(newGroup());
        const AwardKind kind = tab == 1 ? AwardKind::area : AwardKind::personal;
        const auto list =
            content_->add(newScrollView({.size = {listWidth, 940}, .padding = {.bottom = 20}}), {375, 660});
        // `y` is the top of the next box, while boxes are placed by their centre. A first box 300
        // high is centred at 150 and moves `y` to 330; a second of 470 is then centred at 565.
        double y = 0;
        const auto put = [&list, &y](const Ref<Group>& box) {
            const double height = box->bounds().height();
            list->add(box, {listWidth / 2, y + height / 2});
            y += height + boxGap;
        };
        // Both the winning and the losing lists are shown, whatever the player's own area has
        // achieved.
        if (kind == AwardKind::area) {
            put(newAwardBox(MultiListRankViewModel::getAreaAwards(type_, 1),
                            newImage("assets/image/scene/multiListRank/title/title5.png")));
            put(newAwardBox(MultiListRankViewModel::getAreaAwards(type_, 2),
                            newImage("assets/image/scene/multiListRank/title/title6.png")));
        } else {
            const auto tiers = MultiListRankViewModel::getRankActiveAwardConfig(type_);
            for (std::size_t index = 0; index < tiers.size(); ++index)
                put(newAwardBox(tiers[index].rewards, tierHeader(static_cast<int>(index) + 1, tiers[index])));
        }
        // The list is centred at 660 and 940 high, so it ends at 1130. The claim corner and the
        // footer sit below that, outside the scroll view, and stay put while it scrolls.
        content_->add(make<AwardClaim>(type_, kind), {600, 1220});
        addFooter(kind);
    }

    void addFooter(AwardKind kind) {
        const MultiListRankViewModel* contest = model();
        const ActiveWindow* window = MultiListRankViewModel::getRankActiveConfig(type_);
        if (!contest || !window) return;
        std::string line;
        if (kind == AwardKind::personal) {
            const std::string place = contest->perRankPlace().text();
            // An empty place text means that the player has no rank, and gets a sentence of its
            // own.
            line = "我的排名：" + (place.empty() ? std::string("大人尚未參加") : place);
        } else {
            // The clock is read once, so both tests below judge the same moment.
            const GameTime now = timelib::getCurTime();
            // The awards open on the last second of the run, when the phase can still be
            // `running`. This test has to come first, or that second would still be called
            // undecided. When neither test holds the line stays empty and the plate is drawn bare.
            if (window->awardsOpen(now))
                line = contest->iAreaRank == 1 ? "我的區服：獲勝區" : "我的區服：戰敗區";
            else if (window->phase(now) <= ActivePhase::running)
                line = "尚未分出勝負";
        }
        content_->add(newImage("assets/image/scene/multiListRank/bg/bg5.png"), {210, 1220});
        content_->add(newText(line, {.size = 24, .color = gColor::deepYellow}), {210, 1220});
    }

    int type_;
    // Null until the first tab is shown, then the group that holds all that a change of tab
    // replaces.
    Ref<Group> content_;
};

}  // namespace

Ref<Group> createAwardView(int type) {
    // Without a bound model the caller gets an empty group, which it can add like a real one.
    if (!model()) return newGroup();
    return make<AwardView>(type);
}

}  // namespace tavorin::multiUI
