/*
 * Shows a dialog that asks for a name, and passes on a name that is accepted. The kind of naming
 * decides the title picture, the price line and whether the dice is shown. Every button goes
 * through buttonAction, which ends the typing before it acts. confirm then checks the name and the
 * gold, and reports through onComplete, for an alliance directly and otherwise after the server's
 * answer.
 */
#include "gamelib/gUI/rename.h"

#include "engine/input/keyboard.h"
#include "gamelib/gFunc/randomNames.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

class RenameDialog final : public Popup {
public:
    explicit RenameDialog(const RenameOptions& options);

private:
    bool isFree() const { return options_.birth == Naming::newborn; }
    bool isAlliance() const { return options_.birth == Naming::alliance; }
    Amount price() const { return options_.price; }

    void addFrame();
    void addInputRow();
    void addPriceLine();
    /// The action after the click, with the typing ended.
    Action buttonAction(std::function<void()> action);
    void confirm();

    RenameOptions options_;
    // Exists before the constructor's body runs, so the add functions can fill it. Its panel comes
    // from the Popup base, which is built earlier still.
    Ref<Group> box_ = panel().add(newGroup(), screen::center);
    Ref<ui::InputField> input_;
};

RenameDialog::RenameDialog(const RenameOptions& options) : Popup(0.7), options_(options) {
    addFrame();
    addInputRow();
    if (!isFree()) addPriceLine();
    box_->add(createCommonButton({.text = "確定", .onRelease = buttonAction([this] { confirm(); })}), {-120, 95});
    box_->add(createCommonButton({.text = "取消", .btnType = 13, .onRelease = buttonAction([this] { popOut(); })}),
              {120, 95});
    popIn();
}

void RenameDialog::addFrame() {
    constexpr Point header{0, -155};
    box_->add(ui::newSprite9Image("assets/image/image9/image7.png", {590, 300}));
    // Made 310 by 600 and then turned a quarter, so it lies 600 wide and 310 high.
    box_->add(ui::newSprite9Image("assets/image/image9/image73.png", {310, 600}, 40))->rotation = 90;
    box_->add(newImage("assets/image/image9/image5.png"), header);
    box_->add(newImage(isFree() ? "assets/image/title/title95.png" : "assets/image/title/title21.png"), header);
}

void RenameDialog::addInputRow() {
    // Sits 30 higher when the price line needs the room below it.
    const auto row = box_->add(newGroup(), {0, isFree() ? -25 : -55});
    row->add(ui::newSprite9Image("assets/image/image9/image56.png", {350, 55}, 16));
    row->add(newImage("assets/image/imgButton/img9.png"), {-150, 0});
    const std::string firstName = options_.defaultName.empty() ? gFunc::getName() : options_.defaultName;
    input_ = row->insertWithTag("input",
                                ui::newInputField({.width = 300,
                                                   .height = 55,
                                                   .text = firstName,
                                                   .textColor = gColor::lightWhite,
                                                   .holder = "請輸入昵稱",
                                                   .size = 30}),
                                {25, -4});

    const auto dice =
        row->insertWithTag("btnDice",
                           ui::newButton({.image = "assets/image/button/btn9.png",
                                          .onRelease = buttonAction([this] { input_->setText(gFunc::getName()); })}),
                           {220, 0});
    dice->setScale(0.8);
    dice->isVisible = !isAlliance();
}

void RenameDialog::addPriceLine() {
    constexpr double y = 15;
    const std::string line = std::string("是否使用                修改") + (isAlliance() ? "聯盟昵稱" : "昵稱");
    const auto words = box_->add(newText(line, {.size = 26}), {0, y});
    // The price goes into the run of spaces. Four characters stand before it, at 0 to 3, and the
    // sixteen spaces take 4 to 19, so the text resumes at 20. Both indices must follow any change
    // to these words.
    const double gapLeft = words->bounds().left + words->placeOf(4).x;
    const double gapRight = words->bounds().left + words->placeOf(20).x;

    const auto cost = newGroup();
    // Icon and number meet at the group's origin, one ending and the other starting there. The
    // group is then centred in the gap as a whole.
    cost->add(newImage("assets/image/res/4.png", {36, 36}), {}, anchor::right);
    cost->add(newText(std::to_string(price()), {.size = 29, .color = gColor::green}), {}, anchor::left);
    // Shrinks a price too wide for the gap, but never enlarges one: a gap of 120 and a cost 150
    // wide give 0.8.
    cost->setScale(std::min(1.0, (gapRight - gapLeft) / cost->width()));
    box_->add(cost, {(gapLeft + gapRight) / 2, y}, anchor::center);
}

Action RenameDialog::buttonAction(std::function<void()> action) {
    return withClick({*this, [action = std::move(action)] {
                          keyboard().setFocus();
                          action();
                      }});
}

// The name is checked first, so a bad one brings a toast even when gold is short. With a price of
// 20, a player with 19 gold is sent to recharge and one with 20 goes on. The gold is only compared
// here, not taken off. The name is copied into the callback because the answer comes after this
// call has returned.
void RenameDialog::confirm() {
    const std::string name = input_->text();
    if (const auto fault = checkNickName(name)) {
        toast(*fault);
    } else if (!isFree() && userModel().data.gold < price()) {
        gotoRecharge();
    } else if (isAlliance()) {
        options_.onComplete(name);
    } else {
        gReq().reqChangeName({.childID = options_.childID, .nickName = name},
                             {*this, [this, name] { options_.onComplete(name); }});
    }
}

}  // namespace

Ref<Group> rename(const RenameOptions& options) {
    return stage().add(make<RenameDialog>(options));
}

}  // namespace tavorin::gUI
