/*
 * Lays out the page that ends a playback: a plate, a title, a message, the score and, after a
 * fight with duels, buttons for the replay and the hurt ranking. The outcome picks one of two sets
 * of images, and the alliances and their numbers of fighters pick the message and decide whether
 * the buttons appear. The page only calls the actions it is given; moving and removing it is left
 * to the caller.
 */
#include "scene/map/allianceFight/resultPage.h"

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr double plateY = 560;
constexpr double textY = 580;
constexpr double buttonsY = 860;
constexpr double textDrop = 50;

struct ResultLook {
    std::string plate;
    std::string textPlate;
    std::string title;
    std::string button;
    std::string buttonOver;
    // Scales a button and its label alike, so the label keeps its fit on either image.
    double buttonScale;
    std::string replayLabel;
    std::string rankLabel;
};

// Both sets are built once and live until the program ends, so the returned reference stays valid.
const ResultLook& lookOf(bool isWin) {
    static const ResultLook victory{"assets/image/other/ironplate.png",  "assets/image/image9/image136.png",
                                    "assets/image/tip/tip151.png",       "assets/image/button/btn4.png",
                                    "assets/image/button/btn4_over.png", 0.7,
                                    "assets/image/tip/tip146.png",       "assets/image/tip/tip147.png"};
    static const ResultLook defeat{"assets/image/other/defeated.png",     "assets/image/image9/image134.png",
                                   "assets/image/tip/tip24.png",          "assets/image/button/btn107.png",
                                   "assets/image/button/btn107_over.png", 1,
                                   "assets/image/tip/tip153.png",         "assets/image/tip/tip152.png"};
    return isWin ? victory : defeat;
}

/// Texts in a row, centred together about x 0.
Ref<Group> centredLine(std::vector<Ref<Text>> pieces) {
    const auto line = newGroup();
    double x = 0;
    for (const Ref<Text>& piece : pieces) {
        line->add(piece, {x, 0}, anchor::left);
        x += piece->width();
    }
    // The pieces were laid out from 0, and `x` now holds their whole width. Pieces 200 and 100
    // wide stood at 0 and 200; moved back by 150, they start at -150 and 50 and fill -150 to 150.
    for (const Ref<Node>& piece : line->children()) piece->x -= x / 2;
    return line;
}

}  // namespace

Ref<Group> createResultPage(const AllianceFightViewModel& model, const ResultPageOptions& options) {
    const bool isWin = options.isWin == 1;
    const ResultLook& look = lookOf(isWin);
    const TeamRecord& left = model.tFightList[0];
    const TeamRecord& right = model.tFightList[1];
    const bool noEnemy = right.allianceID == noOpponent;
    const int minimum = model.minJoinPerNum;
    const auto page = newGroup();
    page->y = -screen::height;
    page->add(newImage(look.plate), {screen::center.x, plateY});
    const auto title = page->add(newImage(look.title), {screen::center.x, plateY - 125});
    // The particles take the title's position, so the title has to be placed first.
    if (isWin) page->add(particleLoader::newEmitter("assets/particle/3.json"), title->position());

    const auto texts = page->add(newGroup(), {screen::center.x, textY});
    texts->add(ui::newSprite9Image(look.textPlate, {550, 140}), {0, 25});
    // Tested before the victory, since a walkover has no opponent whose name could be shown.
    if (noEnemy) {
        texts->add(newText("無聯盟敢來應戰，本輪盟戰不戰而勝！", {.size = 30}), {0, 0}, anchor::center);
    } else if (isWin) {
        texts->add(centredLine({newText("恭喜本輪盟戰戰勝 ", {.size = 30}),
                                newText(right.allianceName, {.size = 30, .color = gColor::orange})}));
    } else {
        // Only the left team's own shortage changes the wording of a defeat.
        const bool isShort = static_cast<int>(left.fighters.size()) < minimum;
        texts->add(
            newText(isShort ? "我方參戰人數不足，本輪盟戰失敗！" : "本輪盟戰失敗，請大人再接再厲！", {.size = 30}),
            {0, 0}, anchor::center);
    }
    // A victory over a real opponent is worth that opponent's level; a walkover or a defeat uses
    // the left team's own. With levels 5 and 8, a win shows +8, a defeat -5 and a walkover +5.
    const int score = isWin && !noEnemy ? right.allianceLV : left.allianceLV;
    texts->add(centredLine({newText("盟戰分數：", {.size = 28}),
                            newText((isWin ? "+" : "-") + std::to_string(score),
                                    {.size = 28, .color = isWin ? gColor::green : gColor::red})}),
               {0, 50});

    // The same condition by which the playback decides that there are no duels. Such a page has
    // nothing to replay or rank, so the texts drop from 580 to 630 and it returns before the
    // buttons are made.
    const bool isShortFight = noEnemy || static_cast<int>(right.fighters.size()) < minimum ||
                              static_cast<int>(left.fighters.size()) < minimum;
    if (isShortFight) {
        texts->y += textDrop;
        return page;
    }
    // This helper may capture by reference because it is called only below, within this function.
    // The button's handler runs later, so it copies its action.
    const auto button = [&](double x, std::string_view name, const std::string& label, const Action& action) {
        const auto pressed = page->add(ui::newButton({.image = look.button,
                                                      .over = look.buttonOver,
                                                      .onRelease = {*page,
                                                                    [action] {
                                                                        gMusic().playEffect("button");
                                                                        action();
                                                                    }}}),
                                       {x, buttonsY});
        pressed->name = name;
        pressed->setScale(look.buttonScale);
        page->add(newImage(label), {x, buttonsY})->setScale(look.buttonScale);
    };
    button(screen::center.x - 140, "btnReplay", look.replayLabel, options.onReplay);
    button(screen::center.x + 140, "btnHurtRank", look.rankLabel, options.onHurtRank);
    return page;
}

}  // namespace tavorin::allianceFight
