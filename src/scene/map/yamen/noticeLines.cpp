/*
 * Builds the coloured text pieces that tell one fight from a JSON row read by position; the two
 * functions expect different layouts, so the green text is field 5 in noticeLine but field 4 in
 * defenceLine.
 */
#include "scene/map/yamen/noticeLines.h"

#include <array>

#include "gamelib/gColor.h"
#include "model/servantModel.h"

namespace tavorin::yamen {
namespace {

constexpr int chaseType = 5;

}  // namespace

std::vector<ui::TextPiece> noticeLine(const Json& row, NoticeWording wording) {
    const bool isList = wording == NoticeWording::list;
    const bool isChase = row.integer(11) == chaseType;
    const std::string name = ServantModel::getName(row.integer(3));
    const std::string count = row.text(6) + (isList ? "名門客" : " 名門客");
    const std::string ending = isChase ? (isList ? "，扣分翻倍！" : "扣分翻倍！") : "";
    std::vector<ui::TextPiece> pieces;
    if (row.integer(8) == 0) {
        pieces.push_back("屬下門客" + name + " " + (isChase ? "追捕" : "擊敗") + " ");
    } else {
        pieces.push_back("屬下門客" + name + " " + (isChase ? "追捕" : "") + "全殲 ");
    }
    pieces.push_back({row.text(5) + " ", gColor::green});
    pieces.push_back(count + ending);
    // Only the list tells a streak, and only from three on.
    if (isList && row.integer(10) > 2) pieces.push_back({"完成了" + row.text(10) + "連殺！", gColor::red});
    return pieces;
}

std::vector<ui::TextPiece> defenceLine(const Json& row) {
    constexpr std::array verbs = {"挑釁", "復仇", "挑戰", "挑釁", "追捕"};
    const int type = row.integer(7);
    // Type 1 picks verbs[0] and type 5 picks verbs[4]; a type outside that range leaves the verb
    // empty instead of reading past the array.
    const std::string verb = type >= 1 && type <= 5 ? verbs[static_cast<std::size_t>(type - 1)] : "";
    const std::string opening = "屬下門客 " + ServantModel::getName(row.integer(3)) + " 前來" + verb;
    if (row.integer(8) == 1) return {opening + "，全殲了我方", {row.text(4), gColor::green}, "名門客"};
    // Reached when field 8 is not 1: a count of zero or less means that the visitor beat nobody,
    // so no number is told.
    if (row.amount(4) <= 0) return {opening + "，被我方數落而回"};
    return {opening + "，戰勝了我方", {row.text(4), gColor::green}, "名門客"};
}

}  // namespace tavorin::yamen
