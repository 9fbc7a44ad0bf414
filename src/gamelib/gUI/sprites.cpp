/*
 * Builds sprites and images from the frames of sprite sheets. Effects take every numbered frame of
 * a sheet as one sequence, while roles get one sequence for each action found in the frame names.
 * Both rely on `numberedFrames` for the playing order.
 */
#include "gamelib/gUI/sprites.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/display/sheet.h"

namespace tavorin::gUI {
namespace {

/// The frames called `prefix` and a number, in the order of those numbers, from 1.
std::vector<Frame> numberedFrames(const Sheet& sheet, std::string_view prefix) {
    // Sorting by number puts frame 10 after frame 2, where sorting by name would put it before.
    std::map<int, Frame> byNumber;
    for (const auto& [name, frame] : sheet.frames) {
        int number = 0;
        // A name that doesn't go on with a number leaves 0 here and is passed over below.
        if (name.starts_with(prefix)) std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
        if (number > 0) byNumber[number] = frame;
    }
    std::vector<Frame> frames;
    frames.reserve(byNumber.size());
    for (const auto& [number, frame] : byNumber) frames.push_back(frame);
    return frames;
}

// These actions run through a single time; the others repeat endlessly.
bool playsOnce(std::string_view action) {
    return action.find("dead") != action.npos || action.find("fight") != action.npos;
}

}  // namespace

Ref<Sprite> createEffectSprite(const EffectOptions& options) {
    const auto sprite = make<Sprite>(
        std::vector{Sequence{.name = options.name,
                             .frames = numberedFrames(sheets().get("assets/sheet/effect/" + options.name), ""),
                             .time = options.time,
                             .loopCount = options.loop,
                             .bounces = options.loopDirection == LoopDirection::bounce}});
    sprite->name = options.name;
    sprite->setAnchor(options.anchor);
    sprite->onSpriteComplete = {*sprite,
                                [self = sprite.get(), stays = options.noRemove.has_value(), done = options.onComplete] {
                                    if (!stays) self->remove();
                                    done();
                                }};
    // Until the delay is over the sprite is on hand but not playing. The timer belongs to the
    // sprite.
    if (options.delayTime > 0ms) {
        after(options.delayTime, {*sprite, [self = sprite.get()] { self->play(); }});
    } else {
        sprite->play();
    }
    return sprite;
}

Ref<Sprite> createRole(std::string_view name) {
    const Sheet& sheet = sheets().get(fmt::format("assets/sheet/role/{}", name));
    std::vector<Sequence> sequences;
    for (const auto& [frameName, frame] : sheet.frames) {
        // The action is what stands before the slash: "f_walk/3" gives "f_walk".
        const std::string action = frameName.substr(0, frameName.find('/'));
        // Only the latest sequence is compared, so the frames of one action must follow one
        // another in the sheet.
        if (!sequences.empty() && sequences.back().name == action) continue;
        sequences.push_back({.name = action,
                             .frames = numberedFrames(sheet, action + "/"),
                             .loopCount = playsOnce(action) ? 1 : endless});
    }
    return make<Sprite>(std::move(sequences));
}

Ref<Image> newImage(std::string_view sheetName, const std::string& frameName) {
    // The name serves as both folder and file: "user_figure" reads
    // "assets/sheet/user_figure/user_figure".
    const Frame* frame = sheets().get(fmt::format("assets/sheet/{0}/{0}", sheetName)).find(frameName);
    return make<Image>(frame ? *frame : Frame{});
}

}  // namespace tavorin::gUI
