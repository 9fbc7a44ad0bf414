/*
 * Presents a newly married wife on a masked screen and then reports back through `done`. The
 * figure and the information plate share one content group, which fades in as a whole, and the end
 * of that fade brings up the speech bubble. A tap on the mask removes everything and continues
 * with `done`.
 */
#include "gamelib/celebrations.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

void addFigure(Group& content, int wifeID) {
    constexpr Point figurePlace{375, 540};
    constexpr Point namePlace{100, 330};
    content.add(particleLoader::newEmitter("assets/particle/5.json"), screen::center);
    content.add(newImage("assets/image/light/light5.png"), figurePlace);
    content.add(wifeFigure::createFullBody(wifeID), figurePlace)->setScale(0.8);
    content.add(newImage("assets/image/box/box42.png"), namePlace);
    content.add(wifeFigure::createNameImg(wifeID), namePlace);
}

// Coordinates count from the middle of the plate, which is 680 by 250, so x -292 lies 48 inside
// its left edge at -340.
Ref<Group> newInformation(const WifeModel& wife) {
    constexpr double fontSize = 28;
    auto plate = newGroup();
    plate->add(ui::newSprite9Image("assets/image/image9/image71.png", {680, 250}, 40));
    double top = -92;
    const auto addLine = [&](std::string_view label, const std::string& value, std::optional<Color> labelColor = {},
                             std::optional<Color> valueColor = {}) {
        const auto heading =
            plate->add(newText(label, {.size = fontSize, .color = labelColor}), {-292, top}, anchor::topLeft);
        plate->add(newText(value, {.size = fontSize, .color = valueColor, .width = 500}),
                   {heading->bounds().right, top}, anchor::topLeft);
        // The step is fixed whatever the height of the value, giving tops of -92, -52 and -12. The
        // life story comes last, where a text of several rows covers no other line.
        top += 40;
    };
    addLine("身份：", wife.sIdentity, gColor::hex("fffcdd"), gColor::hex("eb5e7b"));
    addLine("魅力：", std::to_string(wife.charm));
    addLine("列傳：", wife.info);
    return plate;
}

void greet(Group& content) {
    const auto bubble = content.add(newGroup(), {590, 210});
    bubble->add(ui::newSprite9Image("assets/image/image9/image72.png", {280, 110}, 24));
    bubble->add(newImage("assets/image/chat/chat8.png"), {-70, 51}, anchor::top);
    bubble->add(newText("老爺，請多指教！", {.size = 26, .color = gColor::hex("4f000e")}));
    animations::popIn(*bubble);
}

}  // namespace

// `done` runs on both paths: at once when the user model has no such wife, otherwise after the
// closing tap. Callers can rely on it to continue.
void marryAnimations(int wifeID, Action done) {
    const WifeModel* wife = userModel().wife(wifeID);
    if (!wife) return done();

    const auto group = stage().add(newGroup());
    const auto mask = group->add(ui::newMaskLayer(0.8));
    const auto content = group->add(newGroup());
    addFigure(*content, wifeID);
    content->add(newInformation(*wife), {375, 1025});
    tween::from(*content, {.alpha = 0, .time = 1000ms, .onComplete = {*content, [content] { greet(*content); }}});

    const Action close{*group, [group, done] {
                           group->remove();
                           done();
                       }};
    // Taps count after 100 ms while the fade takes 1000 ms, so the player may leave before the
    // greeting appears.
    after(100ms, {*mask, [mask, close] { mask->onTap(close); }});
}

}  // namespace tavorin::gUI
