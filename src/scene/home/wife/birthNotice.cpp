/*
 * Shows a modal notice of a birth, with the child's voice, a framed picture and two buttons. Yes
 * goes to the child's scene and No just removes the notice; both silence the voice first.
 */
#include "scene/home/wife/birthNotice.h"

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/navigation.h"
#include "ui/ui.h"

namespace tavorin::wives {
namespace {

class BirthNotice final : public gUI::Popup {
public:
    explicit BirthNotice(const Birth& birth) : Popup(0.7) {
        voice_ = childFigure::playSound(birth.childID);
        addPicture(birth);
        panel().add(ui::newSprite9Image("assets/image/image9/image37.png", {640, 220}, 20), {375, 995});
        panel().add(newImage("assets/image/tip/tip86.png"), {375, 945});
        // The child's ID is copied, since the button is pressed long after the constructor's
        // reference to the birth has served.
        const auto visit = [this, childID = birth.childID] {
            stopVoice();
            gFunc::gotoScene("home.childView", {.childID = childID});
        };
        addButton("是", 230, {*this, visit});
        addButton("否", 520, {*this, [this] {
                                  stopVoice();
                                  remove();
                              }});
        tween::from(panel(), {.alpha = 0, .time = 1000ms});
    }

private:
    // Empties voice_ as it reads it, so the channel is handed over for stopping only once.
    void stopVoice() { gMusic().stopChannel(std::exchange(voice_, std::nullopt)); }

    void addPicture(const Birth& birth) {
        Group& picture = *panel().add(newGroup(), {375, 580});
        // The picture's own size sets both frames. The outer one is 20 larger each way: a picture
        // of 600 by 400 gets a frame of 620 by 420, 10 beyond each edge.
        const Size size = picture.add(newImage("assets/image/bg/bg145.jpg"))->size();
        picture.add(ui::newSprite9Image("assets/image/image9/image73.png", size, 50));
        picture.add(ui::newSprite9Image("assets/image/image9/image55.png", {size.width + 20, size.height + 20}, 20));
        picture.add(newImage(birth.sex == Sex::boy ? "assets/image/tip/tip88.png" : "assets/image/tip/tip87.png"),
                    {-240, -150});
        picture.add(newImage("assets/image/wives/child/baby/1.png"), {0, 20});
        picture.add(newImage("assets/image/bg/bg16.png", {400, 64}), {0, 230});
        // The label ends at x = 10 and the talent image begins there, so the two meet whatever
        // their widths.
        picture.add(newImage("assets/image/tip/tip85.png"), {10, 230}, anchor::right);
        picture.add(childFigure::createTalentImg(birth.talentLV), {10, 230}, anchor::left);
    }

    void addButton(std::string text, double x, Action action) {
        panel().add(gUI::createCommonButton({.text = std::move(text), .onRelease = gUI::withClick(action)}), {x, 1040});
    }

    std::optional<int> voice_;
};

}  // namespace

void showBirthNotice(Group& screen, const Birth& birth) {
    screen.add(make<BirthNotice>(birth));
}

}  // namespace tavorin::wives
