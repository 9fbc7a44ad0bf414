/*
 * Makes a figure act as a button and reveals the hall's nodes when the fight cooldown ends. The
 * countdown belongs to the hall and starts a chain of fades in which each finished tween starts
 * the next.
 */
#include "engine/loop/tween.h"
#include "gamelib/gFunc/countdown.h"
#include "scene/map/yamen/hallParts.h"
#include "tools/timelib.h"

namespace tavorin::yamen {
namespace {

constexpr double servantTint = 0.9;

// The growing index ends the chain, and an empty list stops at once. Three nodes take about three
// seconds in all.
void fadeIn(const std::vector<Ref<Node>>& nodes, std::size_t index) {
    if (index >= nodes.size()) return;
    Node& node = *nodes[index];
    node.alpha = 0;
    node.isVisible = true;
    tween::to(node, {.alpha = 1, .time = 1000ms, .onComplete = {node, [nodes, index] { fadeIn(nodes, index + 1); }}});
}

}  // namespace

void pressableFigure(Group& figure, Action action) {
    figure.setColor(Color::grey(servantTint));
    figure.onTouch({figure, [&figure, action](const Touch& touch) {
                        const bool isInside = figure.contentBounds().contains(touch.at);
                        figure.setColor(Color::grey(touch.isOver() || !isInside ? servantTint : 1));
                        if (touch.phase == TouchPhase::ended && isInside) action();
                        return true;
                    }});
}

void revealWhenDue(YamenViewModel& model, Group& hall, std::vector<Ref<Node>> nodes) {
    // Null entries must go first, because the loop below and fadeIn dereference each node.
    std::erase(nodes, Ref<Node>());
    for (const Ref<Node>& node : nodes) node->isVisible = false;
    gFunc::countDown({.stages = {{.end = model.data.nextFightTime,
                                  .onEnd = {hall,
                                            [&model, nodes] {
                                                // Checked when the countdown ends, not when it
                                                // starts; with the normal fights used up the nodes
                                                // stay hidden.
                                                if (model.data.fightTimes < model.data.normalTimes) fadeIn(nodes, 0);
                                            }}}},
                      .isLateCallback = true,
                      .owner = &hall});
}

}  // namespace tavorin::yamen
