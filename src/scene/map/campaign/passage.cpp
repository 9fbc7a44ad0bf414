/*
 * Plays a stronghold's story line by line on a dialogue page, with the speaker's figure on the
 * right. createPassage picks the lines and reports the drama through the model; the passage is
 * added from that request's callback. From there the page's onNext drives showNextLine, which
 * steps through the copied lines and ends the passage after the last one.
 */
#include "scene/map/campaign/passage.h"

#include "data/clientData.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/figures/npcFigure.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gUI/dialoguePage.h"
#include "model/servantModel.h"
#include "scene/map/campaign/mapPictures.h"
#include "ui/ui.h"
#include "util/lookUp.h"

namespace tavorin::campaign {
namespace {

constexpr gUI::DialogueLettering lettering{.nameSize = 28,
                                           .nameColor = gColor::yellow1,
                                           .line = {.size = 24, .color = gColor::yellow2, .offset = 0, .width = 680},
                                           .left = 38};

/// Of everyone who stands on the right; nothing for the narrator and the player.
Ref<Node> newCastPicture(const Speaker& speaker) {
    // The roleType decides both the source of the picture and what roleID means. A type without a
    // case, such as the player, yields null, which showSpeaker takes as nobody to draw.
    switch (speaker.roleType) {
        case SpeakerType::servant: return servantFigure::createFullBody(speaker.roleID);
        case SpeakerType::campaign: return npcFigure::createBody(speaker.roleID);
        case SpeakerType::wife: return wifeFigure::createFullBody(speaker.roleID);
        case SpeakerType::visit: return newOptionalImage(fmt::format("assets/image/find/role/{}.png", speaker.roleID));
        case SpeakerType::story: return newImage(fmt::format("assets/image/map/story_body/{}.png", speaker.roleID));
        default: return nullptr;
    }
}

class Passage : public Group {
public:
    // Needs at least one line: the first is shown from here, and an empty list would end the
    // passage before it is in a scene. createPassage filters that case out. page_ has to exist
    // before the backdrop and the first line, as both are put on it.
    Passage(std::vector<PassLine> lines, Action onComplete)
        : lines_(std::move(lines)), onComplete_(std::move(onComplete)) {
        page_ = add(make<gUI::DialoguePage>({.shade = 0.4,
                                             .hasBands = false,
                                             .hasPrompt = true,
                                             .clicks = true,
                                             .lettering = lettering,
                                             .onNext = {*this, [this] { showNextLine(); }}}));
        addBackdrop(page_->backdrop());
        showNextLine();
    }

private:
    static void addBackdrop(Group& backdrop) {
        // The picture area is 700 by 960 around this point, from y 80 to 1040. The two frames
        // share the centre and reach 4 and 14 units past it on each side.
        constexpr Point middle{375, 560};
        backdrop.add(newImage("assets/image/bg/bg27.jpg"), {screen::center.x, screen::height}, anchor::bottom);
        backdrop.add(newRect({screen::width, 310}, gColor::black), {0, screen::height}, anchor::bottomLeft)->alpha =
            0.8;
        if (const MapRow* map = FightViewModel::getCurMapConfg())
            backdrop.add(newContainer({700, 960}), middle)->add(newMapPicture(*map));
        backdrop.add(ui::newSprite9Image("assets/image/image9/image17.png", {708, 968}, 20), middle);
        backdrop.add(ui::newSprite9Image("assets/image/image9/image33.png", {728, 988}, 50), middle);
    }

    void showNextLine() {
        if (next_ == lines_.size()) {
            remove();
            return onComplete_();
        }
        const PassLine& line = lines_[next_++];
        const Speaker speaker = valueOr(clientData().data().passStory.roleIndex, line.roleIndex);
        showSpeaker(speaker);
        // A servant's name comes from ServantModel; the other speakers use the name in the story
        // table.
        const bool isServant = speaker.roleType == SpeakerType::servant;
        page_->say(isServant ? ServantModel::getName(speaker.roleID) : speaker.name, line.content);
    }

    void showSpeaker(const Speaker& speaker) {
        // The last speaker's figure goes first, so that a line by the narrator or the player does
        // not leave it standing.
        page_->figures().clear();
        if (speaker.roleType == SpeakerType::player) page_->showSpeaker({});
        const Ref<Node> picture = newCastPicture(speaker);
        if (!picture) return;
        const bool isWife = speaker.roleType == SpeakerType::wife;
        // Wife figures have their own scale and stand 20 units higher than the rest. The anchor
        // lies 10 units beyond the right edge of the screen.
        page_->figures().add(picture, {screen::width + 10, isWife ? 1034 : 1054}, anchor::bottomRight);
        picture->setScale(isWife ? 0.65 : 1.2);
    }

    std::vector<PassLine> lines_;
    Action onComplete_;
    Ref<gUI::DialoguePage> page_;
    std::size_t next_ = 0;
};

}  // namespace

void createPassage(const Ref<FightViewModel>& model, Action onComplete) {
    const MapPosition& position = model->getCurMap();
    const auto* passages = lookUp(clientData().data().passStory.passText, position.mapID);
    if (!passages || model->isPassageShown()) return onComplete();

    const std::vector<PassLine> lines = valueOr(*passages, position.strongholdID);
    // A stronghold without lines is still reported, and onComplete then hangs on that request just
    // as the story does.
    if (lines.empty()) return model->reqPassDrama(onComplete);
    // Scene and lines are fixed before the request, so the reply opens the story of the stronghold
    // that was current at the call, in the scene that was current then.
    Scene& scene = *scenes().current();
    model->reqPassDrama({scene, [&scene, lines, onComplete] { scene.add(make<Passage>(lines, onComplete)); }});
}

}  // namespace tavorin::campaign
