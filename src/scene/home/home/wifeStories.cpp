/*
 * Plays the stories of newly joined wives one after another over the home screen. The queue's
 * front is the story being told: each call from the dialogue page shows its next step, and after
 * the last one comes the celebration, which ends by dropping the story and starting the next or
 * removing the whole group.
 */
#include "scene/home/home/wifeStories.h"

#include <deque>

#include "engine/io/dataModules.h"
#include "gamelib/celebrations.h"
#include "gamelib/gUI/dialoguePage.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::home {
namespace {

struct Step {
    std::string name;  ///< Empty for narration.
    gUI::Speaker speaker;
    std::string text;
};

struct WifeStory {
    int wifeID = 0;
    std::vector<Step> steps;
};

Step parseStep(const Json& step) {
    return {.name = step.text("name"),
            .speaker = {.roleImg = step.text("roleImg"),
                        .wifeID = step.optionalInteger("wifeID"),
                        .roleScale = step["roleScale"].toNumber()},
            .text = step.text("text")};
}

class WifeStories final : public Group {
public:
    // Needs at least one story, as beginStory() reads the front at once.
    explicit WifeStories(std::deque<WifeStory> stories) : stories_(std::move(stories)) { beginStory(); }

private:
    void beginStory() {
        // Takes away the previous story's page and the mask that celebrate() laid over it.
        clear();
        page_ = add(make<gUI::DialoguePage>(
            gUI::DialoguePage::Options{.shade = 0.01, .onNext = {*this, [this] { showNextStep(); }}}));
        page_->showScene("6");
        nextStep_ = 0;
        showNextStep();
    }

    void showNextStep() {
        const std::vector<Step>& steps = stories_.front().steps;
        // nextStep_ already points past the step on show, so with three steps the fourth call
        // celebrates.
        if (nextStep_ == steps.size()) return celebrate();
        const Step& step = steps[nextStep_++];
        // The last speaker leaves first, so narration stands without a figure.
        page_->figures().clear();
        if (!step.name.empty()) page_->showSpeaker(step.speaker);
        page_->say(step.name, step.text);
        page_->fadeInSpeech(300ms);
    }

    void celebrate() {
        // Keeps taps from the page below, where one more would start the celebration again.
        add(ui::newMaskLayer(1));
        gUI::marryAnimations(stories_.front().wifeID, {*this, [this] { endStory(); }});
    }

    void endStory() {
        if (WifeModel* wife = userModel().wife(stories_.front().wifeID)) wife->setUnLock();
        stories_.pop_front();
        stories_.empty() ? remove() : beginStory();
    }

    std::deque<WifeStory> stories_;
    std::size_t nextStep_ = 0;
    Ref<gUI::DialoguePage> page_;
};

}  // namespace

void playWifeStories(Group& parent, const std::vector<int>& wifeIDs) {
    std::deque<WifeStory> stories;
    for (const int wifeID : wifeIDs) {
        auto steps = dataModule("assets/data/wifeUnlockStories.json").each(wifeID, parseStep);
        // A story without steps would go straight to the celebration, so it is left out, as is a
        // wife the user model doesn't know.
        if (userModel().wife(wifeID) && !steps.empty()) stories.push_back({wifeID, std::move(steps)});
    }
    if (!stories.empty()) parent.add(make<WifeStories>(std::move(stories)));
}

}  // namespace tavorin::home
