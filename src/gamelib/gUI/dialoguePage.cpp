/*
 * Draws a full-screen story page and moves it on by taps. A mask layer, added first, passes the
 * taps to advance, which finishes a line that is still typing or else calls onNext. The caller
 * supplies the content through showScene, showSpeaker and say; fades close the page to taps
 * through acceptsTaps until they end.
 */
#include "gamelib/gUI/dialoguePage.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gMusic.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr double firstLineY = 1110;

Ref<Node> placed(Ref<Node> figure, Point fromCentre, double scale, double depth) {
    figure->setPosition(screen::center + fromCentre);
    figure->setScale(scale);
    // The depth is in the figure's own scale: 53 at scale 1.5 cuts 79.5 below the origin on the
    // page.
    cutOffBelow(*figure, depth);
    return figure;
}

Ref<Node> newFigure(const Speaker& speaker) {
    if (!speaker.wifeID && speaker.roleImg.empty()) return placed(playerFigure::createBody(), {-120, 320}, 1.5, 53);
    const auto picture = speaker.wifeID ? wifeFigure::createFullBody(*speaker.wifeID) : newImage(speaker.roleImg);
    if (!speaker.roleScale) return placed(picture, {100, 140}, 1.4, 185);
    // A larger figure is cut at a smaller depth: roleScale 1 gives scale 1.4 and depth 224,
    // roleScale 0.7 gives 0.98 and 320.
    return placed(picture, {100, 130}, 1.4 * *speaker.roleScale, 320 * (1.7 - *speaker.roleScale));
}

}  // namespace

DialoguePage::DialoguePage(const Options& options) : options_(options) {
    add(ui::newMaskLayer(options.shade))->onTap({*this, [this] { advance(); }});
    backdrop_ = add(newGroup());
    if (options.hasBands) {
        // Flipped about its bottom edge, which lies at y 0, so the picture hangs down into the
        // screen.
        add(newImage("assets/image/bg/bg58.png"), {screen::center.x, 0}, anchor::bottom)->yScale = -1;
        add(newImage("assets/image/bg/bg58.png"), {screen::center.x, screen::height}, anchor::bottom);
    }
    figures_ = add(newGroup());
    add(newImage("assets/image/image9/image42.png"), screen::center + Point(0, 505));

    const DialogueLettering& lettering = options.lettering;
    name_ = add(newText("", {.size = lettering.nameSize, .color = lettering.nameColor}), {lettering.left, firstLineY},
                anchor::left);
    line_ = add(make<Typewriter>(lettering.line), {lettering.left, firstLineY}, anchor::topLeft);
    if (lettering.line.offset == 0) line_->setEchoes({});
    if (options.hasPrompt)
        animations::breathingScale(*add(newText("【點擊繼續】", {.size = 28, .color = gColor::blue2}), {620, 1268}));
}

void DialoguePage::showScene(std::string_view scene) {
    backdrop_->clear();
    backdrop_->add(newImage(fmt::format("assets/image/story/scene/{}.jpg", scene), screen::size), screen::center);
}

Ref<Node> DialoguePage::showSpeaker(const Speaker& speaker) {
    figures_->clear();
    return figures_->add(newFigure(speaker));
}

void DialoguePage::say(std::string_view speakerName, std::string_view line) {
    name_->setText(speakerName);
    // With the default lettering the line starts at 1110 for narration and at 1143 under a name.
    line_->y = firstLineY + (speakerName.empty() ? 0 : options_.lettering.drop);
    line_->type(line, options_.typingTime);
}

void DialoguePage::fadeIn(Node& part, Milliseconds time, Action onShown) {
    acceptsTaps = false;
    tween::from(part, {.alpha = 0.01, .time = time, .onComplete = {*this, [this, onShown] {
                                                                       // Taps are accepted again before onShown runs, so
                                                                       // that onShown may start another fade that closes
                                                                       // them.
                                                                       acceptsTaps = true;
                                                                       onShown();
                                                                   }}});
}

void DialoguePage::fadeInSpeech(Milliseconds time) {
    for (Node* part : std::initializer_list<Node*>{figures_.get(), name_.get(), line_.get()}) fadeIn(*part, time);
}

void DialoguePage::advance() {
    if (!acceptsTaps) return;
    // The sound goes with a tap that finishes a line as well as one that moves on, but not with an
    // ignored one.
    if (options_.clicks) gMusic().playEffect("button");
    line_->isTyping() ? line_->finish() : options_.onNext();
}

void cutOffBelow(Node& figure, double depth) {
    Mask& mask = figure.setMask("assets/image/other/mask.jpg");
    mask.rotation = -90;
    mask.y = depth;
    mask.xScale = mask.yScale = 2;  // What lies outside the picture is hidden too, and the tallest figures exceed it.
}

}  // namespace tavorin::gUI
