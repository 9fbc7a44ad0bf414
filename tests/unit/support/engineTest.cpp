/*
 * Drives the engine by hand: time passes only in `wait`, which moves the manual clock and steps
 * the engine, while touches go straight to the stage. Captions are gathered from the tree of
 * visible nodes, bottom first, and a tap by caption searches that list from its end to hit the
 * topmost.
 */
#include "support/engineTest.h"

#include <ranges>

namespace tavorin {
namespace {

constexpr Milliseconds frame = 10ms;

void collectCaptioned(Node& node, std::vector<Node*>& found) {
    // Returning before the children leaves out everything inside a hidden group.
    if (!node.isVisible) return;
    if (!node.caption().empty()) found.push_back(&node);
    if (!node.asGroup()) return;
    for (const Ref<Node>& child : node.asGroup()->children()) collectCaptioned(*child, found);
}

std::vector<Node*> captioned() {
    std::vector<Node*> found;
    collectCaptioned(stage().root(), found);
    return found;
}

}  // namespace

StrictLog::~StrictLog() {
    // `log` is the first member of `EngineTest` and so destroyed last, which lets it report what
    // the other members log while they go.
    for (const std::string& fault : faults_) ADD_FAILURE() << "logged: " << fault;
}

void StrictLog::write(const LogLine& line) {
    if (line.severity != Severity::debug) faults_.emplace_back(line.text);
}

void EngineTest::wait(Milliseconds time) {
    // The last step takes what is left: 25 ms runs as 10, 10 and 5. Zero runs no frame.
    for (; time > 0ms; time -= frame) {
        clock.advance(std::min(time, frame));
        engine.step();
    }
}

void EngineTest::tap(Point at) {
    stage().touch(TouchPhase::began, at);
    stage().touch(TouchPhase::ended, at);
}

void EngineTest::tap(std::string_view caption) {
    const auto nodes = captioned();
    for (const Node* node : nodes | std::views::reverse) {
        if (node->caption() == caption) return tap(node->contentBounds().centre());
    }
    ADD_FAILURE() << "nothing on the screen reads " << caption;
}

void EngineTest::drag(Point from, Point to, Milliseconds time) {
    stage().touch(TouchPhase::began, from);
    for (Milliseconds elapsed = frame; elapsed <= time; elapsed += frame) {
        wait(frame);
        // The factor 1.0 keeps the quotient a fraction. By default there are 20 moves, the tenth
        // halfway at 100 / 200.
        stage().touch(TouchPhase::moved, from + (to - from) * (elapsed / (time * 1.0)));
    }
    stage().touch(TouchPhase::ended, to);
}

Bitmap EngineTest::screenshot() {
    // Made at the first screenshot, so that other tests open no window.
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    return window->screenshot();
}

void EngineTest::shot(std::string_view name) {
    if (const char* folder = std::getenv("TAVORIN_SHOTS")) {
        files::makeFolder(folder);
        screenshot().savePng(Path(folder) / fmt::format("{}.png", name));
    }
}

std::vector<std::string> EngineTest::captions() const {
    std::vector<std::string> texts;
    for (const Node* node : captioned()) texts.emplace_back(node->caption());
    return texts;
}

}  // namespace tavorin
