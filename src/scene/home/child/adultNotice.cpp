/*
 * Builds a popup with the child's figure and a report of its attributes, fades it in, and lets a
 * tap on the shade close it after the fade.
 */
#include "scene/home/child/adultNotice.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "model/wifeModel.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::children {
namespace {

Ref<Group> newReport(const Child& child) {
    auto report = newGroup();
    report->add(ui::newSprite9Image("assets/image/image9/image42.png", {600, 350}, 40));
    report->add(childFigure::createIdentityImg(child.identityID), {-170, 10});
    report->add(newText(child.nickName, {.size = 30, .color = gColor::yellow}), {-10, -128}, anchor::left);
    std::vector<std::string> lines = childFigure::attributeLines(child, "   ");
    // The pair goes in front as a block, so the mother comes first, the total second and the
    // single attributes after them.
    lines.insert(lines.begin(),
                 {"母   親：" + WifeModel::getWifeName(child.mommy), fmt::format("總屬性：{}", child.getTotalAttr())});
    report->add(childFigure::createLines(lines, 26), {-10, -76});
    return report;
}

}  // namespace

void showAdultNotice(Group& screen, const Child& child, Action onClosed) {
    constexpr Point figurePlace{375, 540};
    constexpr Milliseconds fadeTime = 1500ms;
    gMusic().playEffect("get1");
    const auto notice = screen.add(make<gUI::Popup>(0.8));
    Group& panel = notice->panel();
    // These three share one place, so the order of adding puts the light over the particles and
    // the child over both.
    panel.add(particleLoader::newEmitter("assets/particle/9.json"), figurePlace);
    panel.add(newImage("assets/image/light/light6.png"), figurePlace);
    panel.add(childFigure::createChildBody(child), figurePlace);
    panel.add(newReport(child), {375, 980});
    panel.add(newImage("assets/image/title/title94.png"), {375, 200});
    tween::from(panel, {.alpha = 0, .time = fadeTime});

    // The notice is removed first, so onClosed finds the screen without it and can put up
    // something else.
    const Action close = gUI::withClick({*notice, [notice, onClosed] {
                                             notice->remove();
                                             onClosed();
                                         }});
    // The tap is connected only after 1600 ms, so a tap during the fade does not close the notice
    // unread.
    after(fadeTime + 100ms, {*notice, [notice, close] { notice->shade().onTap(close); }});
}

}  // namespace tavorin::children
