/*
 * Welcomes the servants waiting in the user model's unlock list, as a dialogue followed by a row
 * of recruiting effects. A single dialogue page serves all the turns: each turn stores in `next_`
 * what the coming tap has to start, so the scene moves on by taps and callbacks and not by a loop.
 * After the last thanks, `recruit` walks through the same IDs, each effect starting the next when
 * it closes. `finish` then empties the list, fades the page out and calls the caller's `done`.
 */
#include <array>

#include "engine/system/random.h"
#include "gamelib/celebrations.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gUI/dialoguePage.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr std::array offers = {"久聞大人，清政廉民，小人愿輔佐您左右。", "小人不才，愿以微薄之力，替您解憂……",
                               "大人勞心苦累，不妨讓小人，盡點微薄之力？"};
constexpr std::array thanks = {"多謝先生相助！", "有先生之才相助，何愁天下不平！", "有勞先生屈身來助。"};

/// How far beyond the edge of the screen a figure starts.
constexpr double offStage = 200;

// The level of 1 is only a filler: for these two sets the halo counts the owned members itself.
// Servants of other types, or ones missing from the user model, get no halo.
void celebrateHonourGroup(int servantID) {
    const ServantModel* servant = userModel().servant(servantID);
    if (!servant) return;
    if (servant->servantType == ServantModel::groupOfFourType) upgradeHalo(HaloType::villainSet, 1, servantID);
    if (servant->servantType == ServantModel::groupOfFiveType) upgradeHalo(HaloType::heroineSet, 1, servantID);
}

/// First every newcomer's dialogue with the player, then every newcomer's recruiting effect.
class ServantWelcome final : public Group {
public:
    ServantWelcome(std::vector<int> servantIDs, const WelcomeOptions& options);

private:
    void servantsTurn(std::size_t index);
    void playersTurn(std::size_t index);
    /// The figure comes in and says its line, and a tap on that goes on.
    void speak(Ref<Node> figure, double fromX, const std::string& name, std::string_view line, Action next);
    void recruit(std::size_t index);
    void finish();

    // A copy of its own, since `finish` clears the list in the user model.
    std::vector<int> servantIDs_;
    WelcomeOptions options_;
    Ref<DialoguePage> page_;
    // What the next tap on the page starts; `speak` replaces it at every turn.
    Action next_;
};

ServantWelcome::ServantWelcome(std::vector<int> servantIDs, const WelcomeOptions& options)
    : servantIDs_(std::move(servantIDs)), options_(options) {
    page_ = add(make<DialoguePage>({.shade = 0.8,
                                    .clicks = true,
                                    .lettering = storyLettering,
                                    .typingTime = 50ms,
                                    .onNext = {*this, [this] {
                                                   // Taps are shut off before the step runs, so a quick
                                                   // second tap cannot skip a turn. `speak` opens them
                                                   // again once the next line begins.
                                                   page_->acceptsTaps = false;
                                                   next_();
                                               }}}));
    page_->fadeIn(*this, 200ms, {*this, [this] { servantsTurn(0); }});
}

// The index must lie within the list. The first call uses 0, which holds because
// `showUnLockServant` creates no welcome for an empty list.
void ServantWelcome::servantsTurn(std::size_t index) {
    const int servantID = servantIDs_[index];
    servantFigure::getVoice(servantID);
    const auto figure = servantFigure::createFullBody(servantID);
    figure->setScale(1.3);
    figure->setPosition({475, 770});
    speak(figure, screen::width + offStage, ServantModel::getName(servantID), rng().pick(offers),
          {*this, [this, index] { playersTurn(index); }});
}

// With two newcomers the turns are servant 0, player, servant 1, player, and only then does
// `recruit(0)` begin.
void ServantWelcome::playersTurn(std::size_t index) {
    const auto figure = playerFigure::createBody();
    figure->setScale(1.6);
    figure->setPosition({255, 985});
    cutOffBelow(*figure, 50);
    speak(figure, -offStage, "我", rng().pick(thanks),
          {*this, [this, index] { index + 1 < servantIDs_.size() ? servantsTurn(index + 1) : recruit(0); }});
}

void ServantWelcome::speak(Ref<Node> figure, double fromX, const std::string& name, std::string_view line,
                           Action next) {
    next_ = std::move(next);
    page_->acceptsTaps = false;
    page_->say("", "");
    page_->figures().clear();
    const Action begin{*this, [this, name, line] {
                           page_->say(name, line);
                           page_->acceptsTaps = true;
                       }};
    // The tween runs from `fromX` to where the figure already stands, so callers must set its
    // position before they call `speak`.
    tween::from(*page_->figures().add(figure), {.x = fromX, .time = 100ms, .onComplete = begin});
}

// Calls itself through `onComplete`, one step for each closed effect, until the index equals the
// size of the list. The next effect does not wait for a halo to be closed.
void ServantWelcome::recruit(std::size_t index) {
    if (index == servantIDs_.size()) return finish();
    const Action goOn{*this, [this, index] {
                          celebrateHonourGroup(servantIDs_[index]);
                          recruit(index + 1);
                      }};
    showRecruitingEffect({.servantID = servantIDs_[index], .showTitle = options_.showTitle, .onComplete = goOn});
}

void ServantWelcome::finish() {
    userModel().data.unLockServantList.clear();
    const Action close{*this, [this, done = options_.done] {
                           remove();
                           done();
                       }};
    tween::to(*this, {.alpha = 0, .time = 100ms, .onComplete = close});
}

}  // namespace

// With no newcomers the result is null and `options.done` is not called, so a caller that waits
// for it must check the result.
Ref<Group> showUnLockServant(const WelcomeOptions& options) {
    const std::vector<int>& newcomers = userModel().data.unLockServantList;
    if (newcomers.empty()) return nullptr;
    return stage().add(make<ServantWelcome>(newcomers, options));
}

}  // namespace tavorin::gUI
