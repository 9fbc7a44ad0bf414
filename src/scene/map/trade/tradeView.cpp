/*
 * Draws the trade voyage and turns a tap on a city into a duel, its result and the boat's next
 * leg. The map hands the tapped city to a dialog, the dialog hands a finished Duel to play(), and
 * closing the result either sails on or, after a loss, just discards the duel panel. Progress
 * lives in the view model and is read anew at each refresh, so a reply must be settled before a
 * refresh runs. create() builds map, top bar and one-key parts before refresh(), which uses them
 * all.
 */
#include <fmt/format.h>

#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/rulesPage.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/ladder/ladderWidgets.h"
#include "gamelib/ladder/oneKeyPicker.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/trade/cityDialog.h"
#include "scene/map/trade/duelPanel.h"
#include "scene/map/trade/resultPanel.h"
#include "scene/map/trade/seaMap.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::trade {
namespace {

// Boxes, icons and numbers are all placed from these two points. For the brains box at 170, the
// icon lies at 170 - 112 = 58 and the number at 170 + 12 = 182.
constexpr Point brainsPlace{170, 140};
constexpr Point moneyPlace{455, 140};
/// For the boat to reach the next block before its cities are drawn.
constexpr Milliseconds blockChangeTime = 3700ms;

class TradeView final : public View<TradeViewModel> {
    void create() override {
        map_ = add(make<SeaMap>(SeaMap::OnCity{*this, [this](const City& city) { createCityDialog(city); }}));
        addFrame();
        addTopBar();
        addOneKey();
        refresh();
        gMusic().rePlayBGM("raid");
    }

    void addFrame() {
        add(newImage("assets/image/bg/bg58.png", {screen::width, 70}), {screen::center.x, screen::height},
            anchor::bottom);
        add(newImage("assets/image/bg/bg58.png", {screen::width, 240}), {screen::center.x, 120})->rotation = 180;
        add(newImage("assets/image/title/title164.png"), {screen::center.x, 52});
        add(gUI::createRuleBtn(RulesPage::trade), {60, 52});
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn67.png",
                                     .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
                      {694, 52});
    }

    void addTopBar() {
        add(newImage("assets/image/scene/trade/box/box3.png"), {screen::center.x, brainsPlace.y});
        addValueBox("assets/image/scene/trade/other/brains.png", brainsPlace);
        addValueBox("assets/image/res/2.png", moneyPlace);
        // The numbers have a group of their own, so refreshTop() can clear and rewrite them
        // without touching boxes and icons.
        values_ = add(newGroup());
        gFunc::setTap(*insertWithTag("btnRank", newImage("assets/image/scene/trade/button/button2.png"), {660, 140}),
                      ladder::rankAction(*this, model_, "assets/image/title/title165.png"));
    }

    void addValueBox(std::string_view icon, Point place) {
        add(newImage("assets/image/scene/trade/box/box2.png"), place);
        add(newImage(icon), place - Point(112, 0));
    }

    void addOneKey() {
        note_ = add(ui::newStrokeText(fmt::format("*單日最高通商勝利{}場解鎖一鍵通商", model_->oneKeyNeedWave),
                                      {.color = gColor::lightWhite, .strokeColor = gColor::black}),
                    {screen::center.x, 1314});
        const Action fetch{*this, [this] { model_->reqEnterOneKey({*this, [this] { createOneKeyPanel(); }}); }};
        btnOneKey_ = insertWithTag(
            "btnOneKey",
            ui::newButton({.image = "assets/image/button/btn111.png", .onRelease = ladder::onSameDay(*model_, fetch)}),
            {100, 1292});
        // Starts hidden with the note shown; refreshHouse() swaps the two once hisMaxMapNum is 1.
        btnOneKey_->isVisible = false;
    }

    void refresh() {
        map_->place(model_->curMap);
        refreshTop();
        refreshHouse();
        // No won city lies before city 1, so the first leg starts from the harbour, which
        // sailFrom() takes as 0.
        if (model_->curMap == 1) sailFrom(0);
    }

    void refreshTop() {
        constexpr Point besideIcon{12, -1};
        values_->clear();
        values_->add(newText(numlib::Y(userModel().getBrains()), {.size = 24}), brainsPlace + besideIcon);
        values_->add(newText(numlib::Y(userModel().data.money), {.size = 24}), moneyPlace + besideIcon);
    }

    void refreshHouse() {
        if (model_->hisMaxMapNum == 1) {
            btnOneKey_->isVisible = true;
            note_->isVisible = false;
        }
        // Comes after the test above so that it can overrule it: with maxMapNum 20 and curMap 21
        // the button is hidden although it was unlocked.
        if (model_->curMap > model_->maxMapNum) btnOneKey_->isVisible = false;
        if (model_->curMap > lastCity) gUI::toast("已通關所有通商城市，請明日再來");
        map_->refreshHouse(model_->curMap);
    }

    void sailFrom(int city) {
        // Stays over the view until the arrival callback removes it, so a voyage has to end by
        // calling onArrival.
        const auto blocker = add(ui::newMaskLayer());
        map_->sailFrom(city, {*blocker, [blocker] { blocker->remove(); }});
    }

    void createCityDialog(const City& city) {
        add(make<CityDialog>(model_, city,
                             Callback<void(const Duel&)>{*this, [this](const Duel& duel) { play(duel); }}));
    }

    void play(const Duel& duel) {
        // Runs after play() has returned, so it keeps its own copy of isWon.
        const Action goOn{*this, [this, isWon = duel.isWon] {
                              discard(duelPanel_);
                              if (isWon) leaveWonCity();
                          }};
        duelPanel_ = add(
            createDuelPanel(duel, {*this, [this, duel, goOn] { addOnTop(createDuelResult(*model_, duel, goOn)); }}));
        // The reply was settled before the Duel arrived, so the new silver can be shown while the
        // duel panel is still up.
        refreshTop();
    }

    void leaveWonCity() {
        // The settled win has already moved curMap on: with curMap 8, the city just won is 7.
        const int wonCity = model_->curMap - 1;
        // After the last city of a block, the redraw waits 3700 ms while the boat sails over;
        // within a block the next city is drawn before the boat leaves.
        if (slotOf(wonCity) == citiesPerBlock) {
            map_->passCurrentCity();
            after(blockChangeTime, {*this, [this] { refreshHouse(); }});
        } else {
            refreshHouse();
        }
        sailFrom(wonCity);
    }

    void createOneKeyPanel() {
        const auto showResult = [this](int citiesWon) {
            // A one-key run can pass several cities, so closing its result redraws everything and
            // lets the map jump to curMap rather than sail there.
            addOnTop(createOneKeyResult(*model_, citiesWon, {*this, [this] { refresh(); }}));
        };
        add(make<ladder::OneKeyPicker>(model_,
                                       ladder::OneKeyPicker::Options{.titlePath = "assets/image/title/title166.png",
                                                                     .prompt = "請選擇需要推到的據點：",
                                                                     .shade = 0.6,
                                                                     .onFought = {*this, showResult}}));
    }

    Ref<SeaMap> map_;
    Ref<Group> values_;
    Ref<Node> note_;
    Ref<Node> btnOneKey_;
    Ref<Group> duelPanel_;
};

const SceneEntry<TradeView> entry{"map.tradeView"};

}  // namespace
}  // namespace tavorin::trade
