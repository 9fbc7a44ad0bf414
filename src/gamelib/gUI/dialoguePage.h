#pragma once

#include "engine/display/group.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/typewriter.h"

namespace tavorin::gUI {

/// How the words stand on the plate.
struct DialogueLettering {
    double nameSize = 32;
    Color nameColor = gColor::yellow;
    ui::StrokeTextOptions line{.size = 26, .color = gColor::lightWhite, .offset = 0, .width = 670};
    double left = 50;
    /// How much lower the line starts when there is a name.
    double drop = 33;
};

/// Outlined and wider: for lines that type themselves out.
inline constexpr DialogueLettering storyLettering{
    .line = {.size = 26, .color = gColor::hex("FFF9D7"), .strokeColor = gColor::hex("4D2818"), .width = 700},
    .left = 32,
    .drop = 45};

/// Who stands behind the plate: a wife, else a picture, else the player.
struct Speaker {
    std::string roleImg;
    std::optional<int> wifeID;
    std::optional<double> roleScale;
};

/// A page of a story over the whole screen: a backdrop, a speaker, and a plate with the name and the line.
///
///     page_ = add(make<gUI::DialoguePage>({.onNext = {*this, [this] { showNextStep(); }}}));
///     page_->showSpeaker({.wifeID = 20});
///     page_->say("柳含煙", "大人安好。");
class DialoguePage : public Group {
public:
    struct Options {
        /// The alpha of the layer that takes the taps.
        double shade = 0.5;
        /// The shadows along the top and bottom edges.
        bool hasBands = true;
        /// The breathing "【點擊繼續】".
        bool hasPrompt = false;
        /// Whether a tap plays "button".
        bool clicks = false;
        DialogueLettering lettering;
        /// For each character; with none, a line shows whole.
        Milliseconds typingTime = 0ms;
        /// A tap on a line that shows whole. A tap on one that is still typing only completes it.
        Action onNext;
    };

    explicit DialoguePage(const Options& options);

    // Both are in screen coordinates, and the caller's to fill and clear.
    Group& backdrop() const { return *backdrop_; }
    Group& figures() const { return *figures_; }

    /// Makes "assets/image/story/scene/<scene>.jpg" the whole backdrop.
    void showScene(std::string_view scene);
    /// Takes the place of the figures so far, cut off at the plate.
    Ref<Node> showSpeaker(const Speaker& speaker);
    /// An empty name is narration.
    void say(std::string_view speakerName, std::string_view line);
    /// Fades in the page or a part of it, deaf to taps meanwhile.
    void fadeIn(Node& part, Milliseconds time, Action onShown = {});
    /// The same for the figures, the name and the line, over a backdrop that stays.
    void fadeInSpeech(Milliseconds time);

    bool acceptsTaps = true;

private:
    void advance();

    Options options_;
    Ref<Group> backdrop_;
    Ref<Group> figures_;
    Ref<Text> name_;
    Ref<Typewriter> line_;
};

/// Hides what lies more than `depth` below a figure's origin, in the figure's own scale.
void cutOffBelow(Node& figure, double depth);

}  // namespace tavorin::gUI
