// The bag: recipes, the declarations of titles, and the props that change who the player is.

#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/players.h"
#include "base/propUse.h"
#include "base/writtenTables.h"
#include "engine/core/utf8.h"

namespace tavorin::server {
namespace {

constexpr int renameCard = 25;
constexpr int disguiseMask = 86;
// The "mixType" that selects the table "propsMixArea"; any other value means "propsMix".
constexpr int areaRecipeType = 2;
constexpr std::size_t longestDeclaration = 40;

Json enter(Call& call) {
    return Json::object({{"decl", pairsByID(call.role["declarations"])}, {"mix", pairsByID(call.role["compounded"])}});
}

Json compound(Call& call) {
    const bool isOfArea = call.request.integer("mixType") == areaRecipeType;
    const Json& recipe = call.row(isOfArea ? "propsMixArea" : "propsMix", call.request["mixID"]);
    require(call.request.integer("mixTimes") == 1, "每次只能合成一份");
    // Only a recipe flagged "canTimeout" has a window, and both of its ends belong to it.
    require(!recipe.flag("canTimeout") || (recipe.amount("aStart") <= call.now && call.now <= recipe.amount("aEnd")),
            "限時合成時間已過");
    // increase returns the count including this time: with a limit of 3 the third compound yields
    // 3 and passes, the fourth yields 4 and is refused. A limit of 0 means none, and nothing is
    // counted.
    if (const Amount limit = recipe.amount("maxTimes"); limit > 0) {
        require(increase(call.role.edit("compounded"), keyOf(recipe.integer("mixID"))) <= limit, "已達合成上限");
    }
    take(call, parseAwards(recipe.list("materialFormat")));
    countDeed(call, "compound");
    return Json::object({{"info", give(call, parseAward(recipe["productFormat"]))[1]}});
}

// Only a title that the player holds validly can carry a declaration, and a new text replaces the
// former one.
Json editDeclaration(Call& call) {
    const int propID = call.request.integer("propID");
    const std::string text = call.request.text("attach");
    require(isPropValid(call, call.role, propID), "尚未擁有該稱號");
    // Counts decoded characters, not bytes: 40 Chinese characters pass although they take 120
    // bytes in UTF-8.
    require(!text.empty() && utf8::decode(text).size() <= longestDeclaration, "宣言長度有誤");
    call.role.edit("declarations").set(keyOf(propID), text);
    return {};
}

// The effect is the new name alone, so the returned awards are empty. A faulty name throws before
// the role is touched.
Awards changeName(Call& call, int /*count*/) {
    const std::string nickName = call.request.text("attach");
    if (const auto fault = findNameFault(call, nickName)) throw Refusal(*fault);
    call.role.set("nickName", nickName);
    return {};
}

// Here "attach" is read as a number, the figure wanted.
Awards changeFigure(Call& call, int /*count*/) {
    const int figureID = call.request.integer("attach");
    require(isOrdinaryFigure(figureID), "形象不存在");
    call.role.set("figureID", figureID);
    return {};
}

const PropUse renaming({renameCard, changeName});
const PropUse disguising({disguiseMask, changeFigure});
// The dated table is given the same two columns that compound() checks.
const Feature bag({
    .commands = {{"050101", compound}, {"050102", enter}, {"050103", editDeclaration}},
    .tables = {writtenTable("propsMix"), datedTable("propsMixArea", "aStart", "aEnd")},
});

}  // namespace
}  // namespace tavorin::server
