/*
 * Plays the story steps in order and then goes to the home screen. playStory picks the next step,
 * playStoryStep draws a curtain when the scene changes, and draw rebuilds the page, whose onNext
 * leads back to playStory. The scene and role of the step before are kept, as they decide between
 * a curtain, a fade-in and plain text.
 */
#include <fmt/format.h>

#include "data/clientData.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/dialoguePage.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/navigation.h"
#include "ui/ui.h"

namespace tavorin::login {
namespace {

constexpr Milliseconds curtainTime = 500ms;
constexpr Milliseconds figureFadeTime = 200ms;
constexpr Milliseconds typingTime = 100ms;

void openHome() {
    gFunc::gotoScene("home.homeView", {}, SceneEffect::fade);
}

Ref<Node> newPlayer(int role) {
    const playerFigure::Look own = playerFigure::ownLook();
    // A commoner keeps the player's own figure but takes office level 0.
    const playerFigure::Look commoner{.figureID = own.figureID, .officeLV = 0};
    const auto figure = playerFigure::createBody(role == StoryStep::playerAsCommoner ? commoner : own);
    figure->setScale(1.7);
    gUI::cutOffBelow(*figure, 60);
    return figure;
}

/// The story that follows the making of a role.
class StoryView final : public View<> {
    void create() override {
        content_ = add(newGroup());
        playStory();
    }

    void playStory() {
        const std::vector<StoryStep>& steps = clientData().data().story.begin;
        // An empty story goes straight home, as does the tap after the last step.
        if (next_ >= steps.size()) return openHome();
        playStoryStep(steps[next_++]);
    }

    void playStoryStep(const StoryStep& step) {
        // exchange stores the new scene and hands back the old one, so scenes 4, 4, 7 bring a
        // curtain before the first and the third step.
        if (std::exchange(scene_, step.scene) == step.scene) return draw(step);
        // The curtain is a child of the view and not of content_, because draw clears content_
        // while the curtain is closed.
        const auto curtain = add(ui::newMaskLayer());
        tween::chain(*curtain,
                     {{.alpha = 1, .time = curtainTime, .onComplete = {*this, [this, step] { draw(step); }}},
                      {.alpha = 0, .time = curtainTime, .onComplete = {*curtain, [curtain] { curtain->remove(); }}}});
    }

    void draw(const StoryStep& step) {
        if (!step.sound.empty()) gMusic().playEffect(step.sound);
        if (!step.bgm.empty()) gMusic().playBGM(step.bgm);

        content_->clear();
        const auto page = content_->add(make<gUI::DialoguePage>({.hasPrompt = true,
                                                                 .clicks = true,
                                                                 .lettering = gUI::storyLettering,
                                                                 .typingTime = typingTime,
                                                                 .onNext = {*this, [this] { playStory(); }}}));
        page->showScene(std::to_string(step.scene));
        const Ref<Node> figure = addFigure(*page, step);
        const Action skip = gUI::withClick({*this, openHome});
        content_->add(ui::newButton({.image = "assets/image/button/btn66.png", .onRelease = skip}), {660, 56});

        const Action speak{*page, [page, step] { page->say(step.roleName, step.text); }};
        // The exchange comes first so that role_ is updated even when no figure is shown. A
        // speaker who returns after a step with nobody therefore fades in again.
        const bool isNewFigure = std::exchange(role_, step.role) != step.role && figure;
        if (!isNewFigure) return speak();
        // The name stands over an empty text during the fade; speak fills in the words when it
        // ends.
        page->say(step.roleName, "");
        page->fadeIn(*figure, figureFadeTime, speak);
    }

    static Ref<Node> addFigure(gUI::DialoguePage& page, const StoryStep& step) {
        if (step.role == StoryStep::nobody) return nullptr;
        // Once nobody is ruled out, a negative role is the player and the rest name a picture:
        // servant 12 gives assets/image/servant/full/12.png.
        if (step.role < 0) return page.figures().add(newPlayer(step.role), {220, 960});
        const char* folder = step.isServant ? "servant/full" : "story/role";
        return page.showSpeaker({.roleImg = fmt::format("assets/image/{}/{}.png", folder, step.role)});
    }

    Ref<Group> content_;
    std::size_t next_ = 0;
    // Those of the step before.
    int scene_ = -1;
    int role_ = -1;
};

const SceneEntry<StoryView> entry{"default.storyView"};

}  // namespace
}  // namespace tavorin::login
