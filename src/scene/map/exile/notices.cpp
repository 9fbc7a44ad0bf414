/*
 * Builds the two full-screen notices that follow an exile and a recall. The exile's fades in,
 * takes a tap only then, and fades out again; the recall's can be tapped at once. Both end in
 * dismissal(), which removes the notice before onGone runs, so what the caller does next is not
 * covered by it.
 */
#include "scene/map/exile/notices.h"

#include <fmt/format.h>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "model/servantModel.h"
#include "scene/map/exile/chest.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::exile {
namespace {

Ref<Node> newWords(std::string_view words, Color color = gColor::lightWhite) {
    return newText(words, {.size = 26, .color = color});
}

void addSentence(Group& notice, double y, const layout::Nodes& pieces) {
    // The 0 is provisional: centerInX() sets the final places once the pieces are there.
    for (const auto& piece : pieces) notice.add(piece, {0, y});
    layout::centerInX(screen::center.x, pieces);
}

Action dismissal(Group& notice, Action onGone) {
    return {notice, [&notice, onGone = std::move(onGone)] {
                notice.remove();
                onGone();
            }};
}

}  // namespace

Ref<Group> newExileNotice(int servantID, int days, Action onGone) {
    gMusic().playEffect("fight_fail");
    auto notice = newGroup();
    const auto shade = notice->add(ui::newMaskLayer(0.6));
    // Only this group fades. The shade stays outside it, so the screen is dark from the first
    // moment.
    const auto picture = notice->add(newGroup());
    picture->add(newPicture("departure"), screen::center);
    addSentence(*picture, 890,
                {newWords("大人屬下門客 "), newWords(ServantModel::getName(servantID), gColor::deepYellow),
                 newWords(fmt::format(" 已被流放，流放時間{}天", days))});

    const Action fadeOut{*notice, [notice, picture, dismiss = dismissal(*notice, std::move(onGone))] {
                             // A second mask over everything takes further taps during the 500ms,
                             // so the fade does not start twice and onGone runs once.
                             notice->add(ui::newMaskLayer());
                             tween::to(*picture, {.alpha = 0, .time = 500ms, .onComplete = dismiss});
                         }};
    // The tap handler is attached when the fade-in ends, which is what makes the notice deaf for
    // the first second.
    tween::from(*picture, {.alpha = 0, .time = 1000ms, .onComplete = {*shade, [=] { shade->onTap(fadeOut); }}});
    return notice;
}

Ref<Group> newRecallNotice(int servantID, Amount price, Action onGone) {
    constexpr Point figurePlace{375, 620};
    auto notice = newGroup();
    // The dismissal is attached straight away, as no fade has to end first.
    notice->add(ui::newMaskLayer(1))->onTap(dismissal(*notice, std::move(onGone)));
    animations::circle(*notice->add(newImage("assets/image/light/light1.png"), figurePlace), 15000ms);
    notice->add(newPicture("recalled"), {screen::center.x, 260});
    notice->add(servantFigure::createFullBody(servantID), figurePlace);
    notice->add(servantFigure::createImageName(servantID), {screen::center.x, 915});
    addSentence(
        *notice, 1010,
        {newWords("大人消耗"), newImage("assets/image/res/4.png"), newWords(std::to_string(price), gColor::green),
         newWords("成功召回屬下門客 " + ServantModel::getName(servantID))});
    return notice;
}

}  // namespace tavorin::exile
