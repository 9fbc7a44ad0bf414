/*
 * Lets the player look up another player by number and send a servant to chase them. ChaseTab
 * checks the typed number, requests that player and draws the card; its chase button opens
 * ChaseList, where picking a servant asks the model to ready a chase. remembered_ joins the two
 * steps: it takes the number when the reply arrives, is 0 while no player is shown, and is the
 * user id that the list sends. Once the chase is ready, the pre-fight screen opens and the visit
 * panel is removed.
 */
#include <fmt/format.h>

#include "engine/input/keyboard.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/playerLookup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/servantList.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/yamen/visitTabs.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

// The tab hangs its parts from this height, and the header line of ChaseList lies 60 above it.
constexpr double top = screen::center.y - 340;

Ref<Group> pair(std::string_view label, std::string_view value) {
    return gUI::createLabelledValue(label, value, gColor::green, gColor::lightWhite, 24);
}

/// The chase's rows; each shows its servant's card in place of the head.
const gUI::ServantRowLook rowLook{.plateSize = Size{640, 185},
                                  .plateEdges = std::nullopt,
                                  .figurePlace = Point{-220, 0},
                                  .figureScale = 0.7,
                                  .textLeft = -120,
                                  .name = {.size = 26, .color = gColor::yellow},
                                  .labelColor = gColor::lightWhite,
                                  .nameGap = 40,
                                  .linePitch = 35,
                                  .buttonX = 230};

/// The entry read as a number is the player's own, written with leading zeros or not.
bool isOwnNumber(const std::string& typed) {
    // Text that is no number gives an empty optional, which equals no id, so it passes on to the
    // isPlayerNumber() check in lookUp().
    return gFunc::typedNumber(typed) == userModel().data.userID;
}

// The servants who can be sent after one player, laid over the visit panel. The servants and the
// set of those already sent are read once, at construction, so an open list does not follow later
// changes in the model. It holds plain pointers and owns no servant: the models have to outlive
// the list.
class ChaseList final : public Group {
public:
    ChaseList(ArenaScreens& screens, gUI::Popup& visitPanel, std::string name, Amount goalUserID)
        : screens_(screens),
          visitPanel_(visitPanel),
          goalUserID_(goalUserID),
          servants_(screens.model().getServantChase()),
          sent_(screens.model().isBattle()) {
        // Almost invisible, but it keeps touches from the tab beneath. It is added to the list
        // itself rather than to box_, so it keeps its full size while the box pops in and out.
        add(ui::newMaskLayer(0.01))->blockTouches();
        box_ = add(newGroup());
        const auto frame = box_->add(gUI::createCommonBox(730, 960), screen::center);
        frame->addTitle("assets/image/title/title146.png");
        frame->btnClose->onRelease =
            gUI::withClick({*this, [this] {
                                // The list removes itself only when the box has finished its
                                // animation; earlier, the box would vanish with it.
                                animations::popOut(*box_, {.onComplete = {*this, [this] { remove(); }}});
                            }});
        box_->add(gUI::createLabelledValue("追捕對象：", name, gColor::orange, gColor::lightWhite, 24), {60, top - 60});
        box_->add(
            newText(fmt::format("追捕令：{}", userModel().getPropNumber(YamenViewModel::chaseToken)), {.size = 24}),
            {690, top - 60}, anchor::right);
        box_->add(ui::newSprite9Image("assets/image/image9/image28.png", {680, 800}, ui::Edges(20)),
                  {screen::center.x, screen::center.y + 40});
        box_->add(
            gUI::createRowView({.width = 650,
                                .height = 780,
                                .rowHeight = 200,
                                .rowNum = static_cast<int>(servants_.size()),
                                .isTableView = true,
                                .createItemFunc = {*this, [this](Group& row, int index) { fillRow(row, index); }}}),
            {screen::center.x, screen::center.y + 40});
        animations::popIn(*box_);
    }

private:
    void fillRow(Group& row, int index) {
        // Row indices count from 1, so row 1 shows servants_[0].
        const ServantModel& servant = *servants_[static_cast<std::size_t>(index - 1)];
        // The servant's card, without its name and level, in place of the head.
        const auto card = servantFigure::newCardImg(servant);
        // The braces need one element type, hence the explicit Ref<Node> around txtLv. A part that
        // is null on this card is skipped.
        for (const Ref<Node>& hidden : {card->imgName, card->nameBacking, card->imgLvBg, Ref<Node>(card->txtLv)}) {
            if (hidden) hidden->isVisible = false;
        }
        // A copy, because rowLook is shared by all rows and the figure differs in each.
        gUI::ServantRowLook look = rowLook;
        look.figure = card;
        // Centred in a row 200 high; the plate's 185 leave a gap of 15 to the next.
        const auto plate = row.add(make<gUI::ServantListRow>(servant, 640, look), {0, 100});
        plate->addLine("等級：", std::to_string(servant.lv));
        plate->addLine("資質：", std::to_string(servant.getBookTotalAttr()));
        plate->addLine("屬性：", std::to_string(servant.getTotalAttr()));
        // A servant already sent gets the note in place of a button, so the row ends here.
        if (sent_.contains(servant.servantID)) return plate->addNote("已出使", {.size = 26, .color = gColor::red});
        // The button's action keeps the id by value instead of a reference to the servant.
        const int servantID = servant.servantID;
        const auto button =
            ui::newButton({.image = "assets/image/button/btn6.png",
                           .over = "assets/image/button/btn6_over.png",
                           .text = "追捕",
                           .size = 26,
                           .onRelease = gUI::withClick({*this, [this, servantID] { chase(servantID); }})});
        button->name = fmt::format("btnChaseWith{}", servantID);
        button->setSize({160, 65});
        plate->addButton(button);
    }

    void chase(int servantID) {
        // Checked before any request goes out. Without a token the list stays open and nothing is
        // sent.
        if (userModel().getPropNumber(YamenViewModel::chaseToken) <= 0) return void(gUI::toast("道具不足！"));
        // Local references let the action below capture the screens and the panel without `this`,
        // so its body needs nothing from the list when the reply comes.
        ArenaScreens& screens = screens_;
        gUI::Popup& panel = visitPanel_;
        screens.model().reqReady({.fightType = FightType::chase, .enemyUserID = goalUserID_, .servantID = servantID},
                                 {panel, [&screens, &panel] {
                                      // The next screen is opened first. The panel is the owner
                                      // named for this action, so its removal is the last step,
                                      // with nothing after it that could still use the panel.
                                      screens.preFightView();
                                      panel.remove();
                                  }});
    }

    ArenaScreens& screens_;
    gUI::Popup& visitPanel_;
    Amount goalUserID_;
    std::vector<ServantModel*> servants_;
    std::set<int> sent_;
    Ref<Group> box_;
};

class ChaseTab final : public Group {
public:
    ChaseTab(ArenaScreens& screens, gUI::Popup& visitPanel) : screens_(screens), visitPanel_(visitPanel) {
        add(newImage("assets/image/tip/tip140.png"), {screen::center.x, top});
        add(newImage("assets/image/box/box91.png"), {320, top + 60})->xScale = 0.9;
        input_ = insertWithTag("chaseNumber", gUI::newPlayerNumberField(), {320, top + 60});
        input_->setAnchor(anchor::center);
        insertWithTag("btnLookUp",
                      ui::newButton({.image = "assets/image/button/btn36.png",
                                     .over = "assets/image/button/btn36_over.png",
                                     .text = "查詢",
                                     .size = 26,
                                     .defaultColor = gColor::hex("e8ffff"),
                                     .onRelease = gUI::withClick({*this, [this] { lookUp(); }})}),
                      {640, top + 60});
        add(newImage("assets/image/tip/tip141.png"), {screen::center.x, top + 130});
        add(ui::newSprite9Image("assets/image/box/box92.png", {640, 480}), {screen::center.x, top + 390});
        // An empty group at the middle of the frame; drawCard() places everything relative to this
        // point and can clear it without touching the frame.
        card_ = add(newGroup(), {screen::center.x, top + 390});
        // Decided once, when the tab is built. While fighting is closed, looking players up still
        // works, but there is no way into the servant list.
        if (screens.model().isFightingOpen()) {
            insertWithTag("btnChase",
                          ui::newButton({.image = "assets/image/button/btn6.png",
                                         .over = "assets/image/button/btn6_over.png",
                                         .text = "追捕",
                                         .size = 26,
                                         .onRelease = gUI::withClick({*this, [this] { openList(); }})}),
                          {screen::center.x, top + 680});
        }
        add(newText("*被追捕者將被扣除雙倍衙門分數", {.size = 22, .color = gColor::grayYellow}),
            {screen::center.x, top + 730}, anchor::center);
    }

private:
    void lookUp() {
        keyboard().setFocus();
        const std::string& typed = input_->text();
        // The player's own number leaves the card and remembered_ as they were, so the two still
        // name the same player.
        if (isOwnNumber(typed)) return void(gUI::toast("追捕對象不能為自己"));
        if (!screens_.model().isPlayerNumber(typed)) {
            gUI::toast("玩家編號不存在");
            card_->clear();
            // Forgotten together with the card; otherwise openList() would start a chase of a
            // player who is no longer shown.
            remembered_ = 0;
            return;
        }
        // Reads the optional without a test, which relies on isPlayerNumber() having accepted only
        // text that typedNumber() can read.
        const Amount number = *gFunc::typedNumber(typed);
        // This player is already on the card, so tapping again sends no second request.
        if (number == remembered_) return;
        screens_.model().reqEnemy(number, {*this, [this, number] {
                                               // Set with the reply, not with the request: until
                                               // then the old card is still shown, and the number
                                               // has to match it.
                                               remembered_ = number;
                                               drawCard();
                                           }});
    }

    void drawCard() {
        card_->clear();
        card_->add(newImage("assets/image/bg/bg122.png"))->setScale(1.15);
        // Read by position: 1 is the name, 2 the honour, 3 the figure, 4 the office level, and 5
        // to 8 the values on the lower plate.
        const Json& target = screens_.model().data.chaseInfo;
        // The figure is put in a container of 300 by 450, which cuts off whatever reaches beyond
        // it, as the body is set 60 below the centre.
        const auto clip = card_->add(newContainer({300, 450}), {-160, 0}, anchor::center);
        const auto body = clip->add(
            playerFigure::createBody(
                {.figureID = target.integer(3, 1), .officeLV = target.integer(4, 1), .honorID = target.integer(2)}),
            {0, 60});
        body->setScale(0.9);
        const std::optional<int> honorID = pictureID(target[2]);
        const auto& honours = UserModel::getAllHonorProps();
        // The title's picture is used only for an id that is among the known honours. With no
        // valid id, or one that is not listed, the stamp of the office level takes the same place.
        if (honorID && std::ranges::count(honours, *honorID) > 0) {
            card_->add(newImage(fmt::format("assets/image/user/palace/title/{}.png", *honorID)), {-40, -110});
        } else {
            card_->add(playerFigure::createOfficeStamp(target.integer(4, 1)), {-40, -110})->setScale(0.7);
        }
        if (screens_.model().variant.hasAreas()) {
            // The area, as its shown number followed by the picture of "區".
            card_->add(newImage("assets/image/image9/image141.png"), {150, -212});
            card_->add(
                gUI::createNumImg(std::to_string(gFunc::getPlat(screens_.model().rivalArea())) + "q", {.imgType = 43}),
                {150, -212});
        }
        card_->add(newImage("assets/image/bg/bg16.png"), {150, -160});
        card_->add(newText(target.text(1), {.size = 26, .color = gColor::yellow}), {150, -160}, anchor::center);
        // 80 high around 190, so it spans 150 to 230 and holds the two lines at 170 and 210.
        card_->add(ui::newSprite9Image("assets/image/bg/bg12.png", {600, 80}), {0, 190})->alpha = 0.9;
        card_->add(pair("勢力：", target.text(5)), {-280, 170});
        card_->add(pair("門客數量：", target.text(6)), {20, 170});
        card_->add(pair("衙門分數：", target.text(7)), {-280, 210});
        card_->add(pair("分數排行：", gUI::shownPlace(target.amount(8))), {20, 210});
    }

    void openList() {
        keyboard().setFocus();
        // 0 means that no looked-up player is on the card, so there is nobody to chase yet.
        if (remembered_ == 0) return void(gUI::toast("請輸入玩家編號"));
        // Added to the visit panel rather than to this tab, so the list lies over the whole panel.
        // The name comes from chaseInfo and the id from remembered_, and both were set by the same
        // lookup.
        visitPanel_.add(make<ChaseList>(screens_, visitPanel_, screens_.model().data.chaseInfo.text(1), remembered_));
    }

    ArenaScreens& screens_;
    gUI::Popup& visitPanel_;
    Ref<ui::InputField> input_;
    Ref<Group> card_;
    Amount remembered_ = 0;
};

}  // namespace

Ref<Group> createChaseTab(ArenaScreens& screens, gUI::Popup& visitPanel) {
    return make<ChaseTab>(screens, visitPanel);
}

}  // namespace tavorin::yamen
