/*
 * Turns a script into calls on a rig: each line becomes a `StepLine`, whose first word picks the
 * method that reads the remaining arguments and acts. What a step's method throws is logged and
 * then gathered with the client's own logged faults, so both can arrive in one `Failure`, to which
 * the open scripts add their path and line number. Steps of input empty the wire's list of sent
 * requests before they act, and the steps that check requests look only at that list. The stack of
 * open scripts bounds nesting, resolves included paths and names a saved picture.
 */
#include "drive/player.h"

#include <fmt/ranges.h>

#include "data/runtimeData.h"
#include "drive/rounds.h"
#include "gamelib/navigation.h"
#include "util/secrets.h"
#include "util/text.h"

namespace tavorin::drive {
namespace {

using rig::Failure;

void expect(bool holds, std::string_view otherwise) {
    if (!holds) throw Failure(std::string(otherwise));
}

/// Whether `value` has every member of `wanted`.
bool includes(const Json& value, const Json& wanted) {
    // Objects match by subset and anything else by equality, so a list must match as a whole.
    if (!wanted.isObject()) return value == wanted;
    return std::ranges::all_of(wanted.members(),
                               [&](const auto& member) { return includes(value[member.first], member.second); });
}

}  // namespace

void Player::playFile(const Path& script) {
    const auto text = files::read(script);
    expect(text.has_value(), fmt::format("cannot read {}", script.string()));
    // Checked before the push, so 20 scripts may be open at once and the 21st is refused; a script
    // that includes itself ends here instead of exhausting the stack.
    expect(openScripts_.size() < 20, "scripts include each other without end");
    openScripts_.push_back(script);
    int number = 0;
    for (const std::string& step : common::split(*text, "\n")) {
        ++number;
        try {
            play(step);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}\n    {}", script.string(), number, step, failure.what()));
        }
    }
    openScripts_.pop_back();
}

void Player::play(std::string_view step) {
    static const std::map<std::string_view, void (Player::*)(StepLine&)> steps{
        {"start", &Player::start},     {"restart", &Player::restart}, {"world", &Player::world},
        {"tap", &Player::tap},         {"drag", &Player::drag},       {"type", &Player::type},
        {"key", &Player::key},         {"wait", &Player::wait},       {"open", &Player::open},
        {"see", &Player::see},         {"absent", &Player::absent},   {"scene", &Player::scene},
        {"sent", &Player::sent},       {"unsent", &Player::unsent},   {"reply", &Player::reply},
        {"lose", &Player::lose},       {"hold", &Player::hold},       {"release", &Player::release},
        {"shot", &Player::shot},       {"dump", &Player::dump},       {"include", &Player::include},
        {"relogin", &Player::relogin}, {"resize", &Player::resize},   {"redraw", &Player::redraw}};

    StepLine line(step);
    // Blank lines and comments return before the faults are taken, so whatever was logged
    // meanwhile counts against the next real step.
    if (line.isAtEnd()) return;
    const auto known = steps.find(line.word());
    expect(known != steps.end(), "there is no such step");
    try {
        (this->*known->second)(line);
    } catch (const std::exception& failure) {
        logs::error(failure.what());  // Reported after the faults that the client has logged, which often explain it.
    }
    const auto faults = rig_.takeFaults(strictness);
    expect(faults.empty(), fmt::format("{}", fmt::join(faults, "\n    ")));
    // Comes last because only the step's method knows how many words it takes; surplus words fail
    // the step after it has acted.
    expect(line.isAtEnd(), "the step goes on too long");
}

void Player::report(const Failure& failure, std::string_view name) {
    fmt::print(stderr, "FAILED {}\n", failure.what());
    if (!rig_.isRunning()) return;
    fmt::print(stderr, "{}", rig::describeScreen());
    saveShot(fmt::format("{}.failed", name));
}

void Player::beginInput() {
    rig_.engine();
    expect(!device().isExitRequested(), "the client has exited");
    // `sent` and `unsent` therefore speak of the latest input alone. `wait` does not come through
    // here, so it can stand between an input and its check.
    rig_.wire().sent.clear();
}

void Player::start(StepLine& line) {
    const std::string role = line.isAtEnd() ? "" : line.word();
    expect(role.empty() || role == "new" || role == "veteran", "the role is either new or veteran");
    // Cleared before the start, so that the requests of the start and the login stay listed.
    rig_.wire().sent.clear();
    rig_.start();
    if (!role.empty()) rig_.logIn(role == "new" ? rig::Role::fresh : rig::Role::veteran);
}

void Player::restart(StepLine&) {
    rig_.wire().sent.clear();
    rig_.start();
}

void Player::relogin(StepLine&) {
    expect(rig_.isRunning() && rig_.hasLoggedIn(), "no role has logged in");
    expect(runtimeData().isInGame, "the client is not in the game");
    compareWithFreshLogin(*this);
}

void Player::world(StepLine& line) {
    rig_.mergeWorld(line.json());
}

void Player::tap(StepLine& line) {
    beginInput();
    if (line.isAtNumber()) {
        rig_.tap(line.point());
    } else {
        // A target must be in sight and uncovered, whereas a tap at coordinates goes ahead
        // whatever lies there.
        const auto target = rig::find(line.target());
        expect(target.has_value(), "it is not on the screen");
        expect(!rig::coverOf(*target), "something covers it");
        rig_.tap(target->bounds.centre());
    }
    rig_.settle();
}

void Player::drag(StepLine& line) {
    beginInput();
    // Read in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated and the two points could swap.
    const Point from = line.point();
    rig_.drag(from, line.point());
    rig_.settle();
}

void Player::type(StepLine& line) {
    beginInput();
    expect(keyboard().focus() != nullptr, "no field has the focus");
    keyboard().type(line.quoted());
    rig_.settle();
}

void Player::key(StepLine& line) {
    static const std::map<std::string, Key> keys{
        {"back", Key::back}, {"enter", Key::enter}, {"backspace", Key::backspace}};
    beginInput();
    const auto key = keys.find(line.word());
    expect(key != keys.end(), "there is no such key");
    // The count is a double: `key backspace 3` presses three times, 2.5 also three times (at 2.5,
    // 1.5 and 0.5), and 0 or less not at all.
    for (auto times = line.isAtEnd() ? 1 : line.number(); times > 0; --times) keyboard().press(key->second);
    rig_.settle();
}

void Player::wait(StepLine& line) {
    rig_.wait(Milliseconds(std::llround(line.number())));
    rig_.settle(0ms);
}

void Player::open(StepLine& line) {
    beginInput();
    const std::string name = line.word();
    expect(gFunc::hasScene(name), "there is no such scene");
    gFunc::gotoScene(name);
    rig_.settle();
}

void Player::see(StepLine& line) {
    rig_.engine();
    expect(rig::find(line.target()).has_value(), "it is not on the screen");
}

void Player::absent(StepLine& line) {
    rig_.engine();
    expect(!rig::find(line.target()), "it is on the screen");
}

void Player::scene(StepLine& line) {
    rig_.engine();
    const std::string name = line.word();
    const bool isOverlay = scenes().overlay() && scenes().overlay()->name == name;
    expect(isOverlay || scenes().currentName() == name, "another scene is open");
}

bool Player::wasSent(StepLine& line) {
    const std::string cmd = line.word();
    Json wanted = line.isAtEnd() ? Json() : line.json();
    // With the command among the wanted members one comparison checks both: `sent buy {"n":2}`
    // seeks a request whose cmd is "buy" and whose n is 2, whatever else it carries.
    wanted.set("cmd", cmd);
    return std::ranges::any_of(rig_.wire().sent, [&](const Json& request) { return includes(request, wanted); });
}

std::string Player::listSent() {
    std::string list = "since the last input the client has sent:";
    for (const Json& request : rig_.wire().sent) list += "\n    " + maskSecrets(request.dump());
    return list;
}

void Player::sent(StepLine& line) {
    expect(wasSent(line), listSent());
}

void Player::unsent(StepLine& line) {
    // Sees only what has been sent so far, so a request that may leave later needs a `wait` first.
    // With JSON given, the same command with other values still passes.
    expect(!wasSent(line), listSent());
}

void Player::reply(StepLine& line) {
    const std::string cmd = line.word();
    rig_.ownWire().patches.emplace(cmd, line.json());
}

void Player::lose(StepLine& line) {
    const std::string cmd = line.word();
    if (line.isAtEnd()) return void(rig_.ownWire().losses.insert(cmd));
    if (line.word() != "reply") throw rig::Failure("lose CMD [reply]");
    rig_.ownWire().lostReplies.insert(cmd);
}

void Player::hold(StepLine& line) {
    rig_.ownWire().holds.insert(line.word());
}

void Player::release(StepLine&) {
    rig_.ownWire().release();
    rig_.settle();
}

void Player::shot(StepLine& line) {
    saveShot(line.word());
}

void Player::resize(StepLine& line) {
    const double width = line.number();
    const double height = line.number();
    // The window without a display draws into a buffer of the content's size, which does not grow.
    expect(width <= screen::width && height <= screen::height,
           fmt::format("the window is at most {} × {}", screen::width, screen::height));
    rig_.window().resize({width, height});
    expect(rig_.window().size() == Size(width, height), "the window kept its size");
}

void Player::redraw(StepLine&) {
    Window& window = rig_.window();
    // Must be taken before `redrawAll`, which replaces the frame that was built up by partial
    // drawing.
    const Bitmap inPart = window.screenshot();
    window.redrawAll();
    const Bitmap whole = window.screenshot();
    // Index of the first pixel that differs, or the pixel count if none does. In a frame 1280
    // wide, index 2600 is reported as 40 2, from 2600 % 1280 and 2600 / 1280.
    const auto wrong = std::ranges::mismatch(inPart.pixels, whole.pixels).in1 - inPart.pixels.begin();
    if (inPart.width == whole.width && wrong == std::ssize(inPart.pixels)) return;
    savePicture(inPart,
                fmt::format("{}.inPart", openScripts_.empty() ? "redraw" : openScripts_.back().stem().string()));
    throw Failure(fmt::format("drawn where it changed, the frame differs from the frame drawn whole first at {} {}",
                              wrong % std::max(inPart.width, 1), wrong / std::max(inPart.width, 1)));
}

void Player::saveShot(std::string_view name) {
    savePicture(rig_.window().screenshot(), name);
}

void Player::savePicture(const Bitmap& picture, std::string_view name) {
    const Path file = outFolder_ / fmt::format("{}.png", name);
    files::makeFolder(file.parent_path());
    // Logged and not thrown, so a picture that cannot be written does not escape from `report`;
    // within a step, `play` gathers the logged error.
    if (!picture.savePng(file)) logs::error(fmt::format("cannot write {}", file.string()));
}

void Player::dump(StepLine&) {
    rig_.engine();
    fmt::print("{}", rig::describeScreen());
}

void Player::include(StepLine& line) {
    // A relative path starts from the folder of the innermost open script: `include login.txt` in
    // flows/buy.txt plays flows/login.txt. Outside a script it starts from the working directory.
    playFile((openScripts_.empty() ? Path() : openScripts_.back().parent_path()) / line.word());
}

}  // namespace tavorin::drive
