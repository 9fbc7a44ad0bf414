/*
 * Offers the positions a member can be given, and expulsion, in a pop-up. The menu keeps a copy of
 * the member list, counts the holders of each position in it and compares them with the limits of
 * the alliance's level. A choice is first checked against the player's own position, then sent to
 * the server. After a successful reply the listener learns of the change, the stage is refreshed
 * and the menu closes.
 */
#include "scene/map/alliance/positionMenu.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/allianceLevel.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "ui/ui.h"
#include "util/lookUp.h"

namespace tavorin::alliance {
namespace {

constexpr double buttonStep = 95;

class PositionMenu final : public gUI::Popup {
public:
    PositionMenu(AllianceStage& stage, Amount userID, std::vector<PersonRow> memberList, MemberChange listener)
        : Popup(0.7),
          stage_(stage),
          userID_(userID),
          memberList_(std::move(memberList)),
          listener_(std::move(listener)),
          openedAs_(member().position) {
        // The button group must exist before draw(), which clears and refills it; popIn() comes
        // last, once the panel is filled.
        const auto box = panel().add(gUI::createCommonBox(600, 550));
        box->addTitle("assets/image/scene/alliance/title/title11.png");
        box->btnClose->onRelease = closeAction();
        buttons_ = panel().add(newGroup());
        draw();
        popIn();
    }

private:
    PersonRow& member() {
        const auto found = std::ranges::find(memberList_, userID_, &PersonRow::userID);
        if (found == memberList_.end()) memberList_.push_back({.userID = userID_});
        return found == memberList_.end() ? memberList_.back() : *found;
    }

    void draw() {
        // The whole group is rebuilt, as draw() runs again after an appointment to show the new
        // counts and the new current position.
        buttons_->clear();
        const auto count = [this](AlliancePosition position) {
            return std::ranges::count(memberList_, position, &PersonRow::position);
        };
        const AllianceInfo& info = stage_.model().allianceInfo;
        const AllianceLevelRow* level = serverData().table<AllianceLevelRow>().find(info.lv);
        // If the table has no row for the level, both limits are 0, so deputy and elite count as
        // full.
        const int deputyNum = level ? level->deputyNum : 0;
        const int eliteNum = level ? level->eliteNum : 0;
        const auto deputies = count(AlliancePosition::deputy);
        const auto elites = count(AlliancePosition::elite);
        struct Choice {
            AlliancePosition position;
            std::string text;
            bool isFull;
        };
        std::vector<Choice> choices;
        // The deputy choice is offered to the leader alone. With 2 deputies and a limit of 2 it
        // reads 副盟主(2/2) and is marked full.
        if (info.position == AlliancePosition::leader) {
            choices.push_back(
                {AlliancePosition::deputy, fmt::format("副盟主({}/{})", deputies, deputyNum), deputies >= deputyNum});
        }
        choices.push_back({AlliancePosition::elite, fmt::format("精英({}/{})", elites, eliteNum), elites >= eliteNum});
        // Plain membership has no limit here, so this choice is unavailable just when the member
        // already holds it.
        choices.push_back({AlliancePosition::member, "成員", false});
        double y = screen::center.y - 160;
        for (const Choice& choice : choices) {
            const auto button = buttons_->add(
                gUI::createCommonButton(
                    {.text = choice.text,
                     .width = 300,
                     .height = 76,
                     .onRelease = gUI::withClick({*this, [this, position = choice.position] { appoint(position); }})}),
                {375, y});
            const bool isCurrent = choice.position == member().position;
            button->setAvailable(!choice.isFull && !isCurrent);
            if (isCurrent) {
                buttons_->add(newText("當前職位", {.size = 24, .color = gColor::green}), {545, y}, anchor::left);
            }
            y += buttonStep;
        }
        // The expel button takes the next place after the loop: 125 below the screen's middle
        // after three choices, 30 below it after two.
        buttons_->insertWithTag("btnExpel",
                                gUI::createCommonButton({.text = "逐出聯盟",
                                                         .width = 300,
                                                         .height = 76,
                                                         .btnType = 36,
                                                         .onRelease = gUI::withClick({*this, [this] { expel(); }})}),
                                {375, y});
    }

    // A greater enum value means a lower position, so the order of the enum matters. For a player
    // whose own value is 2, a position of 3 passes while 2 and 1 fail.
    bool outranks(AlliancePosition position) const {
        return static_cast<int>(position) > static_cast<int>(stage_.model().allianceInfo.position);
    }

    void appoint(AlliancePosition position) {
        if (!outranks(position)) return void(gUI::toast("您沒有此權限"));
        // The contribution needed is looked up by the number of the position. With 500 needed, a
        // member at 499 is turned away before any request is sent.
        const Amount threshold = valueOr(stage_.model().needContribution, static_cast<int>(position));
        if (threshold > member().contributionAll)
            return void(gUI::toast(fmt::format("被變更者個人貢獻需大于{}", threshold)));
        AllianceStage& stage = stage_;
        stage.model().reqPosition(
            userID_, position,
            {*this, [this, &stage, position] {
                 // The local copy is changed before the redraw, because draw() takes its counts
                 // and the current position from it. The listener hears of the change later, when
                 // the player confirms the dialog.
                 member().position = position;
                 draw();
                 gUI::showTextOption({.texts = {"已任命為" + stage.model().getPositionName(position)},
                                      .showType = gUI::ShowType::okOnly,
                                      .okListener = {*this, [this, &stage, position] {
                                                         listener_(userID_, position);
                                                         stage.refresh();
                                                         popOut();
                                                     }}});
             }});
    }

    void expel() {
        // This tests the position held when the menu opened, which a later change to the local
        // copy does not touch.
        if (!outranks(openedAs_)) return void(gUI::toast("您沒有此權限"));
        gUI::showTextOption({.texts = {"是否將其逐出聯盟？"},
                             .okListener = {*this, [this] {
                                                AllianceStage& stage = stage_;
                                                stage.model().reqOut(userID_, {*this, [this, &stage] {
                                                                                   // An empty position tells the listener that the
                                                                                   // member is gone. The stage is reached through a
                                                                                   // local reference, so the refresh after popOut()
                                                                                   // reads no member of the menu.
                                                                                   listener_(userID_, std::nullopt);
                                                                                   popOut();
                                                                                   stage.refresh();
                                                                               }});
                                            }}});
    }

    AllianceStage& stage_;
    Ref<Group> buttons_;
    Amount userID_;
    std::vector<PersonRow> memberList_;
    MemberChange listener_;
    // Declared last on purpose: its initial value comes from a search that needs the user ID and
    // the member list, and members are initialised in order of declaration.
    AlliancePosition openedAs_;
};

}  // namespace

Ref<Group> createPositionMenu(AllianceStage& stage, Amount userID, std::vector<PersonRow> memberList,
                              MemberChange listener) {
    return make<PositionMenu>(stage, userID, std::move(memberList), std::move(listener));
}

}  // namespace tavorin::alliance
