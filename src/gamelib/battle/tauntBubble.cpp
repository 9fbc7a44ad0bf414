/*
 * Builds the bubble and chains its life: the pop-in starts the fade, and the end of the fade
 * removes the group.
 */
#include "gamelib/battle/tauntBubble.h"

#include "engine/system/random.h"
#include "gamelib/gColor.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin {

Ref<Group> createTauntBubble(const TauntBubbleOptions& options) {
    const auto chat = newGroup();
    const auto bubble = chat->add(newImage("assets/image/chat/chat4.png"));
    bubble->xScale = options.bubbleXScale;
    bubble->yScale = 0.5;
    // With no lines the bubble appears without words.
    const std::string line = options.lines.empty() ? std::string() : rng().pick(options.lines);
    chat->add(newText(line, {.size = 22, .color = gColor::yellow, .width = options.textWidth}), options.textOffset);
    const TweenOptions fade{
        .alpha = 0, .time = 1500ms, .delay = 2000ms, .onComplete = {*chat, [chat] { chat->remove(); }}};
    // The fade is started from here so that its two seconds count from the end of the pop-in.
    animations::popIn(*chat, {.onComplete = {*chat, [chat, fade] { tween::to(*chat, fade); }}});
    return chat;
}

}  // namespace tavorin
