#pragma once

#include <optional>
#include <string>

#include "gamelib/gUI/popup.h"

namespace tavorin {

/// The band across the screen that tells how a fight went. Fill its `body`, then `show` it:
///
///     const auto card = add(make<ResultCard>({.isWin = true, .particles = "assets/particle/4.json"}));
///     card->body().add(newText("成功通商"), {0, 90});
///     card->show({*card, [card, onClosed] { card->popOut(onClosed); }});
class ResultCard : public gUI::Popup {
public:
    struct Options {
        /// Chooses the sound, and the pictures that are not named. Those say only that it was won or lost, since
        /// trade and contests use them as well as fights.
        bool isWin = true;
        std::string background;
        std::string title;
        /// An emitter behind the title.
        std::string particles;
        double shade = 0.5;
        double height = 220;
        /// Of the band's middle.
        double y = screen::center.y - 70;
    };

    explicit ResultCard(const Options& options);

    /// Its origin is the middle of the band's top edge, on which the title lies.
    Group& body() const { return *body_; }
    Node& title() const { return *title_; }
    /// Grows or shrinks the band about its middle.
    void setBandHeight(double height);
    /// Plays the sound and pops in. From then on a tap beside anything tappable runs `onTap`.
    void show(Action onTap);
    /// Cuts short the sound that `show` played.
    void hush() const;

private:
    Options options_;
    std::optional<int> fanfare_;
    Ref<Group> body_;
    Ref<Node> band_;
    Ref<Node> title_;
};

}  // namespace tavorin
