/*
 * Shows a dialog in which a servant reports to the player, either offering a rival to seize or
 * telling how a finished fight went. Both uses share one layout and differ in the message and in
 * the number of answers. The picture drops into place first, and the figure, message and answers
 * fade in after it. Accepting the offer sends the request, and the reply closes the dialog and
 * opens the board before the fight; the other answers merely close it.
 */
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/yamen/hallParts.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

constexpr Point dialogPlace{screen::center.x, 560};
/// Of the gilt frame drawn round the picture of the hall.
constexpr double frameWidth = 6;
constexpr double answerSize = 28;
constexpr double answerIndent = 40;

struct Message {
    std::string before;
    std::string name;
    std::string after;
    std::string answer;
};

// The order of the tests decides the outcome. Health left over means that the rival's whole side
// was beaten; without it, at least one fallen rival servant gives the middling report, and none
// gives the apology. With curHP 0 and deadServantNum 2, the middling one is told.
Message resultMessage(const YamenViewModel& model) {
    const std::string name = model.rivalName();
    const FightInfo& fight = model.data.fightInfo;
    if (fight.myInfo.curHP > 0)
        return {"屬下憑借三寸不爛之舌將 ", name, " 其下門客說的啞口無言！", "1.先生大才，實在大快人心！"};
    if (fight.enemyInfo.deadServantNum > 0)
        return {"屬下雖無法全殲 ", name, " 所有門客，但也挫敗其一二門客！", "1.辛苦了！"};
    return {"萬萬沒想到 ", name, " 其下門客如此強悍，小人實在愧對大人，請大人恕罪！", "1.要你何用！"};
}

Ref<Group> messageLines(const Message& message) {
    const auto text = newGroup();
    const auto multi = ui::newMultiText({.texts = {message.before, {message.name, gColor::green}, message.after},
                                         .size = 28,
                                         .width = 650,
                                         .defaultColor = gColor::white});
    // Half the width of 650 and half the measured height are taken off, so the block is centred on
    // the group's origin however many lines it wraps to; a text 80 high starts at -40.
    text->add(multi, {-325, -multi->height() / 2});
    return text;
}

/// An answer reads from the left of its button, as a line of the report.
Ref<ui::Button> answerButton(std::string_view text, Action onRelease) {
    return ui::newButton({.image = "assets/image/button/btn16.png",
                          .text = std::string(text),
                          .size = answerSize,
                          .textIndent = answerIndent,
                          .onRelease = gUI::withClick(std::move(onRelease))});
}

}  // namespace

// The servantID picks the figure in both uses, but it goes into a request only for an offer. The
// answers keep references to the screens and the model, so both must outlive the dialog.
void openRivalView(ArenaScreens& screens, int servantID, bool isResult) {
    YamenViewModel& model = screens.model();
    const Message message = isResult
                                ? resultMessage(model)
                                : Message{"啟稟大人，是否要將", model.offeredRivalName(), "所屬門客緝拿!", "1.準奏"};
    const auto layer = screens.view().insertWithTag("rivalView", newGroup());
    layer->add(ui::newMaskLayer(0.7))->blockTouches();
    // Starts 200 above its resting place and unseen, at y 360, so that the closing tween can drop
    // it to 560 while it fades in.
    const auto dialog = layer->add(newGroup(), dialogPlace - Point(0, 200));
    dialog->alpha = 0;
    const auto picture = dialog->add(newImage("assets/image/bg/bg102.jpg"), {0, 0});
    // What should appear after the drop goes into this group, so a single alpha reveals it all.
    const auto late = dialog->add(newGroup());
    late->alpha = 0;
    // The servant stands in the hall, within its gilt frame, rather than over the frame and under the message.
    const auto hall = late->add(newContainer({picture->width() - 2 * frameWidth, picture->height() - 2 * frameWidth}));
    const auto figure = hall->add(servantFigure::createFullBody(servantID), {0, 180});
    figure->setScale(0.8);
    const auto plate =
        late->add(ui::newSprite9Image("assets/image/scene/yamen/messagePlate.png", {700, 160}), {0, 330});
    late->add(messageLines(message), {0, 330});

    // Held as one action because three paths use it: the answer to a result, the reply to an
    // accepted offer, and the second answer.
    const Action close{*layer, [layer] { layer->remove(); }};
    const auto first =
        late->insertWithTag("answer1",
                            answerButton(message.answer, {*layer,
                                                          [&screens, &model, isResult, servantID, close] {
                                                              // A result has nothing to request. For an offer the
                                                              // dialog stays until the reply arrives, and it is
                                                              // closed before the board opens, so the two do not
                                                              // lie over each other.
                                                              if (isResult) return close();
                                                              model.reqReady({.fightType = FightType::capture,
                                                                              .enemyUserID = model.data.enemyUserID,
                                                                              .servantID = servantID},
                                                                             {screens.view(), [&screens, close] {
                                                                                  close();
                                                                                  screens.preFightView();
                                                                              }});
                                                          }}),
                            {0, 470});
    // Only an offer can be put off; a result has just the one answer.
    if (!isResult) {
        late->insertWithTag("answer2", answerButton("2.再議", close), {0, 560});
    }
    tween::to(*dialog,
              {.y = dialogPlace.y, .alpha = 1, .time = 500ms, .onComplete = {*late, [late, plate] {
                                                                                 // Starting the second fade from the first one's
                                                                                 // completion keeps the two in sequence, so the whole
                                                                                 // entrance takes one second.
                                                                                 tween::to(*late,
                                                                                           {.alpha = 1, .time = 500ms});
                                                                                 plate->alpha = 0.8;
                                                                             }}});
}

}  // namespace tavorin::yamen
