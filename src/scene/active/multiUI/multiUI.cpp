/*
 * Keeps the binding to the contest model that the contest screens share, and builds the details
 * pop-up and the chat strip. `init` has to bind a model before the pop-up is made, otherwise an
 * empty group comes back. The pop-up's two upper buttons first send a request through the model
 * and open the award or rank view in the reply, since those views read what the reply has stored.
 * They are added inside the pop-up and so leave the screen with it.
 */
#include "scene/active/multiUI/multiUI.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/weak.h"
#include "engine/draw/fonts.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/chatSystem.h"
#include "gamelib/gUI/popup.h"
#include "ui/ui.h"

namespace tavorin::multiUI {
namespace {

using multiRank::MultiListRankViewModel;

/// The list screen's kept model owns itself until the next login; the binding does not prolong it.
Weak<MultiListRankViewModel>& bound() {
    static Weak<MultiListRankViewModel> model;
    return model;
}

constexpr Point panelCentre{375, 667};

Ref<ui::Button> detailsButton(std::string_view text, Action onRelease) {
    return ui::newButton({.image = "assets/image/scene/multiListRank/button/button1.png",
                          .text = std::string(text),
                          .size = 26,
                          .onRelease = gUI::withClick(std::move(onRelease))});
}

void addDates(Group& panel, const ActiveWindow& window) {
    panel.add(newText("活動日期：" + window.dateSpan(timelib::formatDayHour), {.size = 27, .color = gColor::deepGreen}),
              {0, 40});
    // Phases are compared by order: those after `running` show the ended text, with no countdown
    // to start.
    if (window.phase() > ActivePhase::running) {
        panel.add(newText("活動已結束", {.size = 27, .color = gColor::red}), {0, 84});
        return;
    }
    // The label ends and the clock begins at the same point, so the seam stays still while the
    // digits change width. The clock starts out empty and the countdown writes into it.
    panel.add(newText("活動倒計時：", {.size = 27, .color = gColor::deepGreen}), {0, 84}, anchor::right);
    const auto clock = panel.add(newText("", {.size = 27, .color = gColor::deepGreen}), {0, 84}, anchor::left);
    gFunc::countDown({.text = clock, .stages = gFunc::phaseStages(window, {{.phase = ActivePhase::running}})});
}

void addRole(Group& panel, int type, ContestRole role, const multiRank::DetailsTexts& texts) {
    if (role == ContestRole::participant) {
        // The picture's file name is put together from the contest type and the number of the
        // role, so a new type needs a matching image.
        panel.add(
            newImage(fmt::format("assets/image/scene/multiListRank/tip/tip{}_{}.png", type, static_cast<int>(role))),
            {0, 180});
        return;
    }
    // The text must hold a line break: "ab\ncd" is cut at 2 into "ab" and "cd". Without one, `cut
    // + 1` wraps round to 0 and both lines would show the whole text.
    const std::size_t cut = texts.noProp.find('\n');
    panel.add(newText(texts.noProp.substr(0, cut), {.size = 26, .color = gColor::red}), {0, 160});
    panel.add(newText(texts.noProp.substr(cut + 1), {.size = 26, .color = gColor::red}), {0, 200});
}

}  // namespace

void init(const Ref<MultiListRankViewModel>& model) {
    // A null model clears the binding.
    bound() = model ? Weak<MultiListRankViewModel>(*model) : Weak<MultiListRankViewModel>();
}

// The pointer owns nothing. Fetch it again for each use and test it for null, as the views do,
// rather than keeping it.
MultiListRankViewModel* model() {
    return bound().get();
}

Ref<Group> createActiveDetails(int type, ContestRole role, int areaPlace, Action onClose) {
    // This strong reference is copied into the button handlers, so the model lives as long as the
    // pop-up can still send requests, even if another one is bound meanwhile.
    const Ref<MultiListRankViewModel> contest(bound().get());
    const auto details = newGroup();
    if (!contest) return details;
    details->add(ui::newMaskLayer(0.7))->blockTouches();
    const auto panel = details->add(newGroup(), panelCentre);
    panel->add(newImage("assets/image/bg/bg249.png"));
    panel->add(newImage(fmt::format("assets/image/bg/multiRank/{}.png", type)), {0, -330});

    const multiRank::DetailsTexts texts = contest->getActiveDetailsText(type);
    panel->add(newImage("assets/image/tip/muitiRank/area.png"), {0, -230});
    // Three lines, which the longest rule takes: it is cut at the box's bottom.
    constexpr double rulesSize = 23.5;
    // Three lines of 23.5 make 70.5 times the line height, rounded up so that a fraction of a unit
    // does not clip the third line.
    panel->add(newText(texts.rules, {.size = rulesSize,
                                     .color = gColor::deepCoffee,
                                     .width = 580,
                                     .height = std::ceil(3 * rulesSize * Fonts::lineHeight)}),
               {0, -160});
    panel->add(newImage("assets/image/tip/muitiRank/per.png"), {0, -90});
    panel->add(newText(texts.personal, {.size = 23.5, .color = gColor::deepCoffee}), {0, -40});
    // A contest with no configured window simply gets no dates.
    if (const ActiveWindow* window = MultiListRankViewModel::getRankActiveConfig(type)) addDates(*panel, *window);
    addRole(*panel, type, role, texts);

    // The handlers belong to buttons inside this group, so they take a plain reference. Holding
    // the group by `Ref` would make it own itself and never be freed. Passing `view` as the owner
    // ties the callbacks to its life.
    Group& view = *details;
    panel->add(detailsButton("沖榜獎勵", {view,
                                          [contest, type, areaPlace, &view] {
                                              contest->reqAwardList(type, {view, [contest, type, areaPlace, &view] {
                                                                               // Must come before the view is made: its claim
                                                                               // corner and footer read this rank to choose between
                                                                               // the winning and the losing area. An `areaPlace` of
                                                                               // 1 leads to award row 1, anything else to row 2.
                                                                               contest->iAreaRank = areaPlace;
                                                                               view.add(createAwardView(type));
                                                                           }});
                                          }}),
               {-140, 300});
    panel->add(detailsButton("個人榜單",
                             {view,
                              [contest, type, &view] {
                                  // The rank view copies the model's rows when it is made, so it
                                  // has to wait for the reply.
                                  contest->reqRankList(type, {view, [type, &view] { view.add(createRankView(type)); }});
                              }}),
               {140, 300});
    panel->add(ui::newButton({.image = "assets/image/button/btn112.png",
                              .onRelease = gUI::withClick({view,
                                                           [&view, onClose] {
                                                               view.remove();
                                                               if (onClose) onClose();
                                                           }})}),
               {300, -400});
    return details;
}

Ref<Group> chatSystem(Group& parent, int activeType) {
    // The contest type is used twice, as the strip's rank type and to build its tabs. The tabs are
    // handed over as a function, so the strip gets them by calling it.
    return parent.add(make<gUI::ChatStrip>({.channel = ChatChannel::contest,
                                            .rankType = activeType,
                                            .tabs = [activeType] { return gUI::contestChatTabs(activeType); }}));
}

}  // namespace tavorin::multiUI
