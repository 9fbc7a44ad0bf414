/*
 * Plays the client at random from a seed until the steps run out or something fails. Each step is
 * a line of script text that chooseStep draws from the dice and the player carries out; most taps
 * go to points that liveSpots finds reachable. With garble on, a hook on the wire also loses,
 * cuts, damages or delays replies. Hook and steps draw from the same dice, so adding, removing or
 * reordering a draw changes what a seed plays. The latest steps are kept for the failure message.
 */
#include <fmt/ranges.h>

#include <deque>
#include <random>

#include "data/runtimeData.h"
#include "drive/rounds.h"
#include "gamelib/gGuide.h"
#include "gamelib/gHint.h"
#include "gamelib/navigation.h"
#include "rig/sceneWorlds.h"

namespace tavorin::drive {
namespace {

constexpr std::size_t stepsRemembered = 60;
constexpr int longestStayOutside = 40;
constexpr int secondsUntilStuck = 90;

/// The points at which a touch would reach something that listens.
std::vector<Point> liveSpots() {
    std::vector<Point> spots;
    for (const rig::Sighting& sighting : rig::lookAtScreen()) {
        if (!sighting.node->listensToTouches()) continue;
        const Bounds& box = sighting.bounds;
        const Point quarter(box.width() / 4, box.height() / 4);
        for (const Point at :
             {box.centre(), box.centre() - quarter, box.centre() + quarter, Point(box.left + 2, box.top + 2)}) {
            const auto touchables = stage().touchablesAt(at);
            const auto reached = std::ranges::find(touchables, sighting.node);
            // A point counts only if the node is in the list and nothing before it, which lies
            // above it, blocks touches. The first of the four points that passes is used, so a
            // partly covered node can still be hit and gives one spot at most.
            if (reached == touchables.end() ||
                std::any_of(touchables.begin(), reached, [](const auto& above) { return above->blocksTouches(); }))
                continue;
            spots.push_back(at);
            break;
        }
    }
    return spots;
}

void collectValues(Json& value, std::vector<Json*>& values) {
    if (value.isArray()) {
        // Each value is listed before what it contains. The root itself is not listed, so damage
        // changes parts of a reply but does not replace the whole.
        for (Json& element : value.editElements()) collectValues(*values.emplace_back(&element), values);
    } else if (value.isObject()) {
        for (auto& [name, member] : value.editMembers()) collectValues(*values.emplace_back(&member), values);
    }
}

class Monkey {
public:
    Monkey(Player& player, const MonkeyOptions& options) : player_(player), options_(options), dice_(options.seed) {}

    void run() {
        logIn();
        for (int step = 0; step < options_.steps; ++step) {
            // Counts the steps in a row outside the game; the 41st logs in again.
            stepsOutside_ = runtimeData().isInGame ? 0 : stepsOutside_ + 1;
            if (device().isExitRequested() || stepsOutside_ > longestStayOutside) logIn();
            play(chooseStep());
        }
    }

private:
    // The limit must not be 0, so a list given to pick must not be empty. The C++ standard fixes
    // the numbers that mt19937 yields for a seed, and the plain remainder keeps them the same
    // everywhere.
    int below(std::size_t limit) { return static_cast<int>(dice_() % limit); }
    bool chance(int percent) { return below(100) < percent; }
    template <class List>
    auto pick(const List& list) {
        return list[below(std::size(list))];
    }
    std::string anywhere() {
        // Drawn in a statement of its own: C++ leaves the order of function arguments open, and a
        // swap would make a seed play differently.
        const int x = below(750);
        return fmt::format("{} {}", x, below(1334));
    }

    void play(const std::string& step) {
        // Recorded before it is played, so that the step that fails is the last in the message.
        history_.push_back(step);
        if (history_.size() > stepsRemembered) history_.pop_front();
        try {
            player_.play(step);
        } catch (const rig::Failure& failure) {
            fail(failure.what());
        }
    }

    [[noreturn]] void fail(std::string_view reason) const {
        throw rig::Failure(
            fmt::format("seed {}, after these steps:\n{}\n    {}", options_.seed, fmt::join(history_, "\n"), reason));
    }

    void logIn() {
        rig::Wire& wire = player_.rig().ownWire();
        // Tampering stops and held replies are let go first, so the login itself runs ungarbled;
        // the hook goes back only after it.
        wire.tamper = {};
        wire.release();
        // The veteran also leads an alliance, so that the screens that need one are within reach.
        for (const rig::SceneWorld& world : rig::sceneWorlds()) play("world " + std::string(world.setUp));
        play("start veteran");
        stepsOutside_ = 0;
        if (options_.garble)
            wire.tamper = [this](HttpResponse& response, const Codec& codec) { return garble(response, codec); };
    }

    std::vector<Point> waitForLiveSpots() {
        for (int second = 0; second < secondsUntilStuck; ++second) {
            if (auto spots = liveSpots(); !spots.empty()) return spots;
            play("release");
            play("wait 1000");
            history_.resize(history_.size() - 2);  // They would crowd out the steps that led here.
        }
        fail("no tap can do anything any more");
    }

    std::string chooseStep() {
        static constexpr const char* words[] = {
            "a",
            "沈硯之",
            "2290001",
            "-1",
            "999999999999999999999",
            "abc123456",
            " ",
            "%s{}[1]#",
            "../x",
            "長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長長"};
        const auto spots = waitForLiveSpots();
        if (keyboard().focus() && chance(60)) return fmt::format("type \"{}\"", pick(words));
        // Jumping to a scene saves the monkey the way there, but must not do what no player can: leave from under a
        // spotlight.
        const bool isLed = gGuide().group->numChildren() + gHint().group->numChildren() > 0;
        if (chance(3) && runtimeData().isInGame && gNet().isIdle() && !isLed) {
            const std::string scene = pick(gFunc::sceneNames());
            // Scenes whose names start with "default." are not opened; the choice falls through to
            // the ones below.
            if (!scene.starts_with("default.")) return "open " + scene;
        }
        // chance(0) is never true but still draws, so this line uses up one number with garble or
        // without.
        if (chance(options_.garble ? 10 : 0)) return "release";
        if (chance(1)) return chance(50) ? "key back" : "key enter";
        if (chance(8)) return fmt::format("wait {}", chance(3) ? 3'600'000 : below(3000));
        if (chance(10)) {
            const std::string from = anywhere();
            return fmt::format("drag {} {}", from, anywhere());
        }
        if (chance(8)) return "tap " + anywhere();
        const Point spot = pick(spots);
        return fmt::format("tap {:.0f} {:.0f}", spot.x, spot.y);
    }

    /// Returns whether the reply is to be late.
    bool garble(HttpResponse& response, const Codec& codec) {
        if (chance(3)) response = HttpResponse::failure("lost");
        if (chance(1)) response.body.resize(response.body.size() / 2);
        // Damage is done to the decoded reply, which is then encoded again, so the odd values
        // arrive inside a well-formed message. The cut above spoils the raw body instead.
        if (auto reply = codec.decode(response.body); reply && chance(20)) {
            for (int count = 1 + below(3); count > 0; --count) damage(*reply);
            response.body = codec.encode(*reply);
        }
        return chance(5);
    }

    void damage(Json& reply) {
        static const Json oddities[] = {{},  0,  -1,  99'999,        2'147'483'647,  -9'000'000'000'000,
                                        0.5, "", "x", Json::array(), Json::object(), Json::array({Json::array()})};
        // Gathered afresh for each damage, since overwriting a value may free the ones inside it
        // that earlier pointers led to.
        std::vector<Json*> values;
        collectValues(reply, values);
        if (!values.empty()) *pick(values) = pick(oddities);
    }

    Player& player_;
    MonkeyOptions options_;
    std::mt19937 dice_;
    std::deque<std::string> history_;
    int stepsOutside_ = 0;
};

}  // namespace

void monkey(Player& player, const MonkeyOptions& options) {
    // A damaged id may well name a picture that does not exist.
    if (options.garble) player.strictness = Severity::error;
    Monkey(player, options).run();
}

}  // namespace tavorin::drive
