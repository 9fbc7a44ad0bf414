/*
 * Loads a figure from its JSON and atlas, hangs the image of each part on a tree of bone groups,
 * and moves the bones by key frames. The constructor makes the bones before the parts, which look
 * them up by name. Then advance() adds up the time in each frame, and pose() samples the keys,
 * applies them to the resting values and blends from the pose held when the animation was set.
 */
#include "engine/display/skeleton.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/display/image.h"
#include "engine/draw/pictures.h"
#include "engine/io/folders.h"
#include "engine/loop/easing.h"

namespace tavorin {
namespace {

// pose() unpacks Bone::now in this same order, so the two have to change together.
constexpr std::array channels{"x", "y", "rotation", "scaleX", "scaleY", "alpha"};
constexpr std::size_t firstFactor = 3;  // From here on a key multiplies the resting value; before, it adds.

[[noreturn]] void reject(const std::string& folder, std::string_view fault, std::string_view name = {}) {
    throw std::runtime_error(fmt::format("skeleton '{}': {} {}", folder, fault, name));
}

std::string readFile(const std::string& folder, const char* name) {
    const auto text = files::read(folders().resources / folder / name);
    if (!text) reject(folder, "cannot read", name);
    return *text;
}

std::map<std::string, Frame> readAtlas(const std::string& folder) {
    std::map<std::string, Frame> regions;
    const Picture* page = nullptr;
    std::istringstream lines(readFile(folder, "skeleton.atlas"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, name;
        words >> kind >> name;
        // A picture that is not found becomes an error only when a region asks for it.
        if (kind == "page") page = pictures().find(fmt::format("{}/{}", folder, name));
        if (kind != "region") continue;
        if (!page) reject(folder, "no picture holds the region", name);
        double x = 0, y = 0, width = 0, height = 0;
        // A region line without four numbers stands for the whole page.
        const bool isPart = static_cast<bool>(words >> x >> y >> width >> height);
        regions[name] = isPart ? Frame::part(*page, Bounds::at({x, y}, {width, height})) : Frame::whole(*page);
    }
    return regions;
}

/// Keys are [seconds, value], or [seconds, value, "smooth"] to ease on the way to that key.
double sample(const Json::Array& keys, double seconds) {
    // Needs keys in order of time and at least one of them, which pose() checks. Before the first
    // key and after the last the value stands still. With keys [0, 10] and [2, 20], 0.5 seconds
    // gives a way of 0.25 and a value of 12.5.
    const auto next = std::ranges::find_if(keys, [&](const Row& key) { return key.number(1) > seconds; });
    if (next == keys.begin()) return next->number(2);
    const Row& previous = *std::prev(next);
    if (next == keys.end()) return previous.number(2);
    const double way = (seconds - previous.number(1)) / (next->number(1) - previous.number(1));
    return std::lerp(previous.number(2), next->number(2), next->has(3) ? easing::inOutSine(way) : way);
}

}  // namespace

Skeleton::Skeleton(const Options& options)
    : options_(options), file_(Json::parse(readFile(options.folder, "skeleton.json")).value_or(Json())) {
    const auto regions = readAtlas(options.folder);
    if (file_.list("bones").empty()) reject(options.folder, "it has no bones");
    for (const Json& fields : file_.list("bones")) addBone(fields);
    for (const Json& part : file_.list("parts")) {
        // A skin may put another region in place of the part's own, whose name is the fallback.
        const std::string name = file_["skins"][options.skin].text(part.text("region"), part.text("region"));
        if (!regions.contains(name)) reject(options.folder, "the atlas lacks", name);
        const auto image = make<Image>(regions.at(name));
        image->setScale(options.scale * part.number("scale", 1));
        image->blend = blendNamed(part.text("blend"));
        bone(part.text("bone")).node->add(image, Point(part.number("x"), part.number("y")) * options.scale);
    }
    everyFrame({*this, [this, last = deviceClock().uptime()]() mutable {
                    // The last time moves on even while isAnimation is false, so a pause is not
                    // made up for in one jump afterwards.
                    const Milliseconds passed = deviceClock().uptime() - std::exchange(last, deviceClock().uptime());
                    if (isAnimation) advance(passed);
                }});
}

Skeleton::Bone& Skeleton::bone(std::string_view name) {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found == bones_.end()) reject(options_.folder, "there is no bone", name);
    return *found;
}

void Skeleton::addBone(const Json& fields) {
    // The parent has to come earlier in the file. The reference is to its group and not to its
    // Bone, which may move when bones_ grows below.
    Group& parent = fields.has("parent") ? *bone(fields.text("parent")).node : *this;
    Bone added{.name = fields.text("name"), .node = parent.add(newGroup())};
    for (std::size_t i = 0; i < channels.size(); ++i)
        added.rest[i] = fields.number(channels[i], i >= firstFactor ? 1 : 0);
    pose(bones_.emplace_back(std::move(added)), 0, 1);
}

void Skeleton::setAnimationByName(std::string_view name, bool loops) {
    if (!file_["animations"].has(name)) reject(options_.folder, "there is no animation", name);
    // Has to be read before animation_ is replaced: the first animation starts unblended, later
    // ones blend in.
    mixes_ = animation_ != nullptr;
    animation_ = &file_["animations"][name];
    loops_ = loops;
    played_ = {};
    // Starting from the pose as it is now keeps a change in the middle of a blend from jumping.
    for (Bone& each : bones_) each.mixedFrom = each.now;
}

void Skeleton::advance(Milliseconds time) {
    if (!animation_) return;
    played_ += time;
    // The floor keeps fmod below from getting a duration of 0, for which it gives NaN.
    const double duration = std::max(animation_->number("duration"), 0.001);
    const double seconds = std::chrono::duration<double>(played_).count();
    // The factor 1.0 makes the quotient a fraction: 50ms of 200ms is 0.25, where whole
    // milliseconds would give 0. With a mix of 0 the division is not reached.
    const double mixed = mixes_ && played_ < options_.mix ? played_ / (options_.mix * 1.0) : 1;
    for (Bone& each : bones_) pose(each, loops_ ? std::fmod(seconds, duration) : seconds, mixed);
}

void Skeleton::pose(Bone& bone, double seconds, double mixed) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        double value = bone.rest[i];
        if (const Json::Array* keys = animation_ ? &(*animation_)["bones"][bone.name].list(channels[i]) : nullptr;
            keys && !keys->empty()) {
            // A resting x of 10 with a key of 5 gives 15; a resting scaleX of 2 with a key of 0.5
            // gives 1.
            value = i >= firstFactor ? value * sample(*keys, seconds) : value + sample(*keys, seconds);
        }
        bone.now[i] = std::lerp(bone.mixedFrom[i], value, mixed);
    }
    const auto [x, y, rotation, scaleX, scaleY, alpha] = bone.now;
    bone.node->setPosition(Point(x, y) * options_.scale);
    bone.node->rotation = rotation;
    bone.node->xScale = scaleX;
    bone.node->yScale = scaleY;
    bone.node->alpha = alpha;
}

}  // namespace tavorin
