/*
 * Shows the form for founding an alliance and sends the request. The rows array drives the layout,
 * and fields_ keeps the input fields in the same order, which create() relies on when it reads the
 * texts by index. Editing the last field moves the whole panel up and back again through
 * liftForKeyboard(). Once the request is answered, the model's allianceID tells whether the
 * alliance exists, and the stage then takes over.
 */
#include "engine/input/keyboard.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/switch.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "scene/map/alliance/formFields.h"
#include "scene/map/alliance/noAlliance.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr double left = 135;
constexpr double firstFieldY = 260;
constexpr double fieldStep = 110;
// liftForKeyboard() subtracts screen::center.y again, so the panel ends up 530 above its resting
// place.
constexpr double liftedCentre = screen::center.y - 530;

class FoundForm final : public gUI::Popup {
public:
    explicit FoundForm(AllianceStage& stage) : Popup(0.7), stage_(stage) {
        // Taken before the panel can be lifted, since it is the height to which the panel returns.
        restY_ = panel().y;
        const auto box = panel().add(gUI::createCommonBox(650, 1000));
        box->addTitle("assets/image/scene/alliance/title/title3.png");
        // The keyboard is dismissed first, so it does not stay behind when the form goes.
        box->btnClose->onRelease = gUI::withClick({*this, [this] {
                                                       AllianceViewModel::keyBoardNil();
                                                       popOut();
                                                   }});
        // The order is a contract with create(): name, WeChat, QQ, password, declaration. A row
        // put in the middle would shift the indices there. Only the declaration, the lowest field,
        // has a listener that lifts the panel.
        const FormField rows[] = {
            {.label = "聯盟名稱：(必填)",
             .holder = "請輸入8個字以內名稱(必填)",
             .maxLetters = AllianceViewModel::nameLetters},
            {.label = "盟主微信：", .holder = "請輸入15位以內盟主微信"},
            {.label = "聯盟Q群：", .holder = "請輸入15位以內聯盟QQ"},
            {.label = "聯盟密碼：(必填)", .holder = "請輸入6~15位字母或數字(必填)", .isSecure = true},
            {.label = "對外宣言：",
             .holder = "點擊編輯文本，40字以內",
             .size = {480, 170},
             .isMultiText = true,
             .inputListener = {*this, [this](EditPhase phase) { liftForKeyboard(phase); }}},
        };
        // The labels stand at 260, 370, 480, 590 and 700. The last field, 170 high, thus covers
        // 732 to 902 and ends above the switch at 960.
        for (double y = firstFieldY; const FormField& row : rows) {
            fields_.push_back(addFormField(panel(), {left, y}, row));
            y += fieldStep;
        }
        panel().add(newText("允許其他玩家隨機加入:", {.size = 24, .color = gColor::hex("7ebae8")}), {left, 960},
                    anchor::left);
        panel().add(gUI::createSwitch({.isON = true, .listener = {*this, [this](bool isON) { isRandom_ = isON; }}}),
                    {560, 960});
        panel().insertWithTag(
            "btnCreate",
            gUI::createCommonButton({.text = "創建聯盟", .onRelease = gUI::withClick({*this, [this] { create(); }})}),
            {375, 1040});
        const layout::Nodes price{panel().add(newImage("assets/image/res/4.png")),
                                  panel().add(newText(std::to_string(stage.model().createCost),
                                                      {.size = 24, .color = gColor::hex("fee959")}))};
        price[0]->setScale(0.6);
        layout::centerInX(375, price, 6);
        layout::setY(1105, price);
        popIn();
    }

private:
    void liftForKeyboard(EditPhase phase) {
        if (phase == EditPhase::began) {
            tween::to(panel(), {.y = restY_ + liftedCentre - screen::center.y, .time = 100ms});
            // The shade gets its handler only when the 100 ms lift is over; from then on a tap
            // beside the panel dismisses the keyboard.
            after(100ms, {*this, [this] {
                              gFunc::touchRelease(shade(), {*this, [] { AllianceViewModel::keyBoardNil(); }});
                          }});
        } else if (phase == EditPhase::ended || phase == EditPhase::submitted) {
            tween::to(panel(), {.y = restY_, .time = 100ms});
        }
    }

    void create() {
        AllianceViewModel::keyBoardNil();
        const std::vector<std::string> texts = textsOf(fields_);
        // A fault in the texts is shown as a toast and ends the attempt before a request is made.
        if (const auto fault = AllianceViewModel::checkName(texts)) return void(gUI::toast(*fault));
        AllianceViewModel& model = stage_.model();
        // Whatever isCreate() returns other than true stops here without a further message from
        // the form.
        if (model.isCreate({texts[0], texts[1], texts[2], texts[3], texts[4]}) != true) return;
        // The reply uses the stage alone, not the form's members. The capture refers to the stage
        // object itself, so it does not dangle when create() returns.
        AllianceStage& stage = stage_;
        model.reqCreateAlliance({.name = texts[0],
                                 .weiXin = texts[1],
                                 .qq = texts[2],
                                 .pwd = texts[3],
                                 .declaration = texts[4],
                                 .isRandom = isRandom_},
                                {*this, [&stage] {
                                     // The reply arrives here in the failing case too, so success
                                     // is judged by whether the model now has an alliance ID.
                                     if (stage.model().allianceInfo.allianceID == 0)
                                         return void(gUI::toast("申請失敗"));
                                     stage.allianceView();
                                     stage.createCelebrationPopup(Celebration::founded);
                                 }});
    }

    AllianceStage& stage_;
    std::vector<Ref<ui::InputField>> fields_;
    // Must match the switch's initial isON, because the listener reports only later changes.
    bool isRandom_ = true;
    double restY_ = 0;
};

}  // namespace

Ref<Group> createFoundForm(AllianceStage& stage) {
    return make<FoundForm>(stage);
}

}  // namespace tavorin::alliance
