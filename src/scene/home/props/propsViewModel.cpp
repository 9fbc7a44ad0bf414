/*
 * Sends the bag's requests, writes their results into the user model and answers the views'
 * questions about props from there. The entry reply fills a cache in the player's scene data,
 * which later requests update in place, so declarations and the counts of limited recipes stay
 * current without being asked for again. In each request the model is changed before the caller's
 * callback runs, so views can simply read it then.
 */
#include "scene/home/props/propsViewModel.h"

#include "data/clientData.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "util/tablelib.h"
#include "util/text.h"

namespace tavorin::bag {
namespace {

constexpr int longestDeclaration = 40;
constexpr int fewestForAChoice = 5;

// Empty until the entry reply has been stored, so readers and writers check it first.
std::optional<PropSceneEnterData>& cache() {
    return userModel().sceneData.propSceneEnterData;
}

void mappingEnter(const Json& reply) {
    // `emplace` starts from an empty entry, so nothing of an earlier one is mixed in.
    PropSceneEnterData& entry = cache().emplace();
    for (const Row& row : reply.list("decl")) entry.decl[row.integer(1)] = row.text(2);
    for (const Row& row : reply.list("mix")) entry.mix[row.integer(1)] = row.integer(2);
}

/// What a use does to the player without an award that says so.
void changeIdentity(const Requests::UseProp& use) {
    PlayerData& player = userModel().data;
    if (use.propID == renameCard) player.nickName = use.attach.asText();
    if (use.propID == disguiseMask) player.figureID = use.attach.asInteger();
    if (use.propID == propIDs::stewardCostume) {
        // Using the costume that the steward already wears takes it off, which is stored as 0.
        player.huaAnFigureID = player.huaAnFigureID == use.propID ? 0 : use.propID;
    }
    // The model is built from the id alone, just to look up its status.
    if (PropModel(use.propID).status == PropStatus::specialHead) {
        player.figureID = use.propID + PropModel::specialHeadOffset;
    }
}

std::vector<int> idsInDisplayOrder(std::vector<PropModel*> props) {
    // Lower `sort` values come first.
    tablelib::bubbleSort(props, [](const PropModel* one, const PropModel* other) { return one->sort < other->sort; });
    std::vector<int> ids;
    for (const PropModel* prop : props) ids.push_back(prop->propID);
    return ids;
}

void toast(std::string_view text) {
    NetView::instance().toast(text);
}

}  // namespace

void PropsViewModel::reqEnter(Action done) {
    // With the cache filled, `done` runs at once, before this method returns, and no request is
    // sent.
    if (cache()) return done();
    const auto receive = [](const Json& reply) { mappingEnter(reply); };
    request({.cmd = "050102"}, receive, done);
}

void PropsViewModel::reqUse(const Requests::UseProp& use, Callback<void(const Requests::PropUse&)> done) {
    const auto receive = [use, done](const Requests::PropUse& result) {
        // Must come before `done`, whose listeners redraw from the user model. `use` is captured
        // by value, as the caller's request does not live until the answer.
        changeIdentity(use);
        done(result);
    };
    gReq().reqUseProp(use, {*this, receive}, {.keepAlive = this});
}

void PropsViewModel::reqCompound(const Recipe& recipe, Action done) {
    // A refusal returns without calling `done`, so the caller's refresh runs only after a success.
    if (recipe.canTimeout && !recipe.isOpenLimit()) return toast("限時合成時間已過");
    if (!recipe.isMaterialEnough()) return toast("材料不足！");
    const auto receive = [recipe](const Json& reply) {
        userModel().award(parseAward(reply["info"]));
        // The materials are taken off as awards with a negative amount: a recipe that needs 3 of a
        // prop books -3.
        for (const AwardTuple& material : recipe.materialFormat) {
            userModel().award(material.withAmount(-material.amount));
        }
        // Only limited recipes are counted. One not made before has no entry yet; `[]` creates it
        // at 0 and the increment makes it 1.
        if (recipe.isLimited() && cache()) ++cache()->mix[recipe.mixID];
    };
    request({.cmd = "050101", .data = {{"mixID", recipe.mixID}, {"mixType", recipe.configType}, {"mixTimes", 1}}},
            receive, done);
}

void PropsViewModel::reqEditDeclare(int propID, const std::string& text, Action done) {
    if (const auto fault = checkContent(text)) return toast("宣言" + *fault);
    // A text of exactly 40 passes, one of 41 is refused.
    if (common::ulen(text) > longestDeclaration) return toast("宣言超過40個字符！");
    const auto receive = [propID, text](const Json&) {
        // Kept locally so that `declarationOf` returns the new text without another entry request.
        if (cache()) cache()->decl[propID] = text;
    };
    request({.cmd = "050103", .data = {{"attach", text}, {"propID", propID}}}, receive, done);
}

GameTime isPast(const PropModel& prop) {
    // With none held the end time is not looked at, and -1 makes the prop count as expired.
    return prop.number > 0 ? prop.getEndTime() - timelib::getCurTime() : -1;
}

bool isWorn(const PropModel& prop) {
    return prop.propID == userModel().data.honorID || prop.propID == userModel().data.huaAnFigureID;
}

std::string declarationOf(int propID) {
    // Gives an empty text before the entry reply as well.
    return cache() ? valueOr(cache()->decl, propID) : "";
}

std::vector<int> heldProps() {
    return idsInDisplayOrder(userModel().getExistProps());
}

std::vector<int> clothes() {
    return idsInDisplayOrder(userModel().getClothProps());
}

bool isPlentiful(const PropModel& prop) {
    // From 5 held the count is worth asking for, provided the switch is on.
    return userModel().sceneData.oneKeySwitch.oneKeyUseProp && prop.number >= fewestForAChoice;
}

Amount mostAtOnce(const PropModel& prop) {
    // An `isMultiUse` of 10 caps the count at 10 with 30 held and at 7 with 7 held. Values up to 5
    // set no cap here, so the limit is the whole stock.
    return prop.isMultiUse > fewestForAChoice ? std::min<Amount>(prop.isMultiUse, prop.number) : prop.number;
}

bool isUsedOnServant(int propID) {
    return clientData().data().needShowServantListProp.contains(propID);
}

bool bringsServant(int propID) {
    return clientData().data().getServantProp.contains(propID);
}

bool bringsOwnedServant(int propID) {
    const ServantModel* servant = userModel().servant(valueOr(clientData().data().getServantProp, propID));
    // A servant who is known but still locked does not count as owned.
    return servant && !servant->isLock;
}

std::string itemExplain(const AwardTuple& item) {
    if (item.kind == AwardKind::prop) return PropModel::getPropEffect(item.id);
    return valueOr(clientData().data().baseAttr, item.id).centent;
}

std::vector<ServantModel*> getUnLockServantsBySort() {
    std::vector<ServantModel*> servants = userModel().getNotExileServants();
    tablelib::bubbleSort(servants, [](const ServantModel* one, const ServantModel* other) {
        // The comparison is reversed against the one for props, so that the highest total comes
        // first.
        return one->getBookTotalAttr() > other->getBookTotalAttr();
    });
    return servants;
}

Presentation getWindomType(const Awards& awards) {
    if (awards.empty()) return Presentation::none;
    // Only the first award is examined for a servant or wife; after that the number of awards
    // decides. One prop floats, three open the box, and a servant followed by two props gets the
    // board.
    const AwardKind kind = awards.front().kind;
    if (kind == AwardKind::servant || kind == AwardKind::wife) return Presentation::board;
    return awards.size() > 1 ? Presentation::box : Presentation::floating;
}

}  // namespace tavorin::bag
