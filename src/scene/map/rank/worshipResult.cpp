/*
 * Plays the outcome of a worship in stages. The shade and the figure fade in, the bubble follows,
 * and the line is typed under a cover that takes the taps. When the cover goes, the award effect
 * runs, and after it the shade accepts the tap that removes the whole. The award is merely shown
 * here, since the view model has already booked it.
 */
#include "scene/map/rank/worshipResult.h"

#include "data/tables/playerTables.h"
#include "gamelib/celebrations.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/typewriter.h"
#include "model/propModel.h"
#include "ui/ui.h"

namespace tavorin::rank {
namespace {

struct WorshipLineRow {
    static constexpr std::string_view table = "rank";
    static WorshipLineRow parse(const Json& record) { return {record.text("content")}; }

    std::string content;
};

constexpr Milliseconds fadeTime = 500ms;
constexpr Point bubblePlace{375, 290};
/// Between the bubble and the hat.
constexpr Point awardPlace{375, 500};

// The two full-width spaces indent the first line of the speech.
std::string spokenLine(int worshipLevel) {
    const WorshipLineRow* row = serverData().table<WorshipLineRow>().find(worshipLevel);
    return row ? "　　" + row->content : "";
}

// The result is an amount that `giveAward()` splits off from the award. Without a row for this
// miracle it is 0.
Amount miracleBonus() {
    const MiracleRow* row = serverData().table<MiracleRow>().find(static_cast<int>(gUI::Miracle::worship));
    return row ? Json(row->multiple).asInteger() : 0;
}

Ref<Group> newFigure(const Worship& worship) {
    Point place(365, 1130);
    if (worship.honorID > 0) place.y -= 70;
    // This shift comes on top of the one above. For a costume id above 0, (365, 1130) becomes
    // (365, 1060) and then (345, 1160).
    if (worship.honorID == propIDs::untitledCostume) place = place + Point(-20, 100);

    auto figure = newGroup();
    const auto body =
        figure->add(playerFigure::createBody({worship.figureID, worship.officeLV, worship.honorID}), place);
    body->setScale(1.8);
    body->setMask("assets/image/other/mask2.jpg").y = 200;
    figure->add(playerFigure::createOfficeOrTitel(worship.officeLV, worship.honorID), {640, 640});
    figure->add(newImage("assets/image/bg/bg16.png"), {375, 1230})->setScale(1.5);
    figure->add(newText(worship.name, {.size = 40}), {375, 1230});
    return figure;
}

class WorshipResult final : public Group {
public:
    explicit WorshipResult(const Worship& worship) : worship_(worship), words_(spokenLine(worship.worshipLevel)) {
        // The sound starts while the capture is built and is stopped by its channel on removal, so
        // it cannot outlast the view and other sounds go on.
        onRemove({gMusic(), [channel = gMusic().playEffect("up_bgm")] { gMusic().stopChannel(channel); }});
        dim_ = add(ui::newMaskLayer());
        tween::to(*dim_, {.alpha = 0.7, .time = fadeTime});

        const auto figure = add(newFigure(worship));
        const auto bubble = addBubble();
        awardIcon_ = add(gUI::createAwardEffect(worship.award, 26, gColor::coffee), bubblePlace + Point(215, 52));
        // The figure and the bubble are faded in below, while the icon stays hidden until
        // `giveAward()`.
        figure->alpha = bubble->alpha = awardIcon_->alpha = 0;
        tween::to(*figure, {.alpha = 1, .time = fadeTime});
        tween::to(*bubble,
                  {.alpha = 1, .time = fadeTime, .delay = fadeTime, .onComplete = {*this, [this] { speak(); }}});
    }

private:
    Ref<Group> addBubble() {
        auto bubble = add(newGroup(), bubblePlace);
        bubble->add(ui::newSprite9Image("assets/image/image9/image3.png", {600, 170}, 30));
        bubble->add(newImage("assets/image/chat/chat1_image9_iamge3.png"), {0, 81}, anchor::top);
        line_ = bubble->add(
            make<gUI::Typewriter>(ui::StrokeTextOptions{.size = 26, .color = gColor::black, .offset = 0, .width = 540}),
            {-270, -64}, anchor::topLeft);
        line_->setText(words_);
        return bubble;
    }

    void speak() {
        line_->type(words_, 100ms);
        const auto cover = add(ui::newMaskLayer());
        cover->onTap(gUI::withClick({*this, [this, cover] {
                                         // A tap during the typing completes the line and leaves
                                         // the cover in place, so another tap is needed to go on.
                                         // Once the line is finished, one tap does it.
                                         if (line_->isTyping()) return line_->finish();
                                         cover->remove();
                                         giveAward();
                                     }}));
    }

    void giveAward() {
        awardIcon_->alpha = 1;
        const AwardTuple& award = worship_.award;
        // The shade gets its tap handler when the last award effect is done, so tapping earlier
        // cannot cut the award short.
        const Action allowClosing{*this, [this] { dim_->onTap(gUI::withClick({*this, [this] { remove(); }})); }};
        if (!worship_.isMiracle) return raise(award, allowClosing);

        const AwardTuple bonus = award.withAmount(miracleBonus());
        // A miracle's award is shown in two parts that add up to the whole: 500 with a bonus of
        // 200 raises 300 first and 200 half a second later. The empty action keeps the first part
        // from allowing the close.
        raise(award.withAmount(Json(static_cast<double>(award.amount) - static_cast<double>(bonus.amount)).asAmount()),
              {});
        after(500ms, {*this, [this, bonus, allowClosing] { raise(bonus, allowClosing); }});
    }

    void raise(const AwardTuple& award, Action done) {
        add(gUI::createAwardFullEffect({award}, std::move(done)), awardPlace);
    }

    Worship worship_;
    std::string words_;
    Ref<Node> dim_;
    Ref<gUI::Typewriter> line_;
    Ref<Node> awardIcon_;
};

}  // namespace

Ref<Group> showWorshipResult(const Worship& worship) {
    return make<WorshipResult>(worship);
}

}  // namespace tavorin::rank
