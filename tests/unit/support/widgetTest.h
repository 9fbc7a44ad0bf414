#pragma once

#include <gmock/gmock.h>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "support/engineTest.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin {

/// The engine with the game's sounds and text colour, and a record of what listeners were told.
class WidgetTest : public EngineTest, public Owner {
protected:
    WidgetTest() { fonts().defaultColor = gColor::lightWhite; }

    /// An action that adds the word to what `told` gives.
    Action tell(const std::string& word) {
        return {*this, [this, word] { note(word); }};
    }
    template <class T>
    void note(const T& word) {
        told_ += fmt::format("{}{}", told_.empty() ? "" : " ", word);
    }
    /// The words since the last call, separated by blanks.
    std::string told() { return std::exchange(told_, {}); }

    bool shows(std::string_view caption) const { return std::ranges::count(captions(), caption) > 0; }
    int timesPlayed(std::string_view effect) const {
        return static_cast<int>(std::ranges::count(silentAudio.played, music.effectData.find(effect)->second));
    }

    using EngineTest::tap;
    void tap(const Node& node) { tap(node.contentBounds().centre()); }
    void press(Point at) { stage().touch(TouchPhase::began, at); }
    void move(Point to) { stage().touch(TouchPhase::moved, to); }
    void release(Point at) { stage().touch(TouchPhase::ended, at); }

    Group& root = stage().root();
    Music music;
    animations::Sounds sounds{[](std::string_view name) { gMusic().playEffect(name); }};

private:
    std::string told_;
};

}  // namespace tavorin
