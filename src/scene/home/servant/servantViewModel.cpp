/*
 * Sends the training requests and writes their replies into the player's servants, books and
 * props. A reply is handled in two steps: a receiver updates the records and returns the
 * follow-up, which is run afterwards, so a caller's `done` sees the new state. Requests that spend
 * a prop on a book go through sendBookProp(), which builds on send(). The free functions read the
 * same player state to order the servants and to tell which of them can be raised.
 */
#include "scene/home/servant/servantViewModel.h"

#include <algorithm>

#include "data/clientData.h"
#include "data/serverData.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "util/tablelib.h"

namespace tavorin::servants {
namespace {

void mappingEnter(const Json& reply) {
    for (const Row& row : reply.list("servant")) {
        // Ids the player has no servant for are skipped, and the present experience serves as the
        // fallback for the amount.
        if (ServantModel* servant = userModel().servant(row.integer(1))) servant->exp = row.amount(2, servant->exp);
    }
}

/// The screen counts up to it level by level, so it must be one that exists.
int withinLevels(int level) {
    // With a table of 400 rows, 0 becomes 1 and 405 becomes 400. The max is outermost so that an
    // empty table still gives 1.
    return std::max(1, std::min(level, serverData().table<ServantLvRow>().size()));
}

// A skill the servant lacks counts as level 0, so one that first appears at level 1 is a gain of
// 1.
int skillLevel(const ServantModel& servant, int skillID) {
    const ServantSkillModel* skill = lookUp(servant.skills, skillID);
    return skill ? skill->skillLV : 0;
}

}  // namespace

void ServantViewModel::reqEnter(Action done) {
    // The flag is kept in the player's data, not in this object, so a later view model skips the
    // request too. `done` then runs at once, before this method returns.
    if (userModel().data.isServantCallPort) return done();
    request(
        {.cmd = "040100"},
        [](const Json& reply) {
            mappingEnter(reply);
            userModel().data.isServantCallPort = true;
        },
        done);
}

void ServantViewModel::reqUpServantLV(int servantID, Action done) {
    send("040101", servantID, {}, [this, done](ServantModel& servant, const Json& reply) -> Then {
        const Row& info = reply["info"];
        servant.lv = withinLevels(info.integer(1, servant.lv));
        servant.exp = info.amount(2, servant.exp);
        userModel().data.money = info.count(3, userModel().data.money);
        // Overwritten by each level-up, so wasMiracle() has to be asked after this reply and
        // before the next one.
        miracle_ = info.integer(4);
        return done;
    });
}

void ServantViewModel::reqUpBookLv(const BookModel& book, int propID, Callback<void(bool)> done) {
    sendBookProp("040102", book, propID, [done](BookModel& record, int newLevel) -> Then {
        // Only a higher level is stored and reported: for a book at 4, a reply of 5 gives true,
        // while 4 or 3 leaves the book alone and gives false. The two other ways to raise a book
        // store whatever level comes.
        const bool hasLevelled = newLevel > record.bookLV;
        if (hasLevelled) record.bookLV = newLevel;
        return [done, hasLevelled] { done(hasLevelled); };
    });
}

void ServantViewModel::reqBookUPByExp(const BookModel& book, Callback<void(bool)> done) {
    send("040103", book.servantID, {{"bookID", book.bookID}},
         [bookID = book.bookID, done](ServantModel& servant, const Json& reply) -> Then {
             BookModel* record = servant.findBook(bookID);
             if (!record) return {};
             const int newLevel = reply["info"].integer(1, record->bookLV);
             servant.bookExp = reply["info"].amount(2, servant.bookExp);
             // The exchange stores the new level and yields the old one, so the comparison is
             // settled here, before `done` runs.
             return [done, hasChanged = std::exchange(record->bookLV, newLevel) != newLevel] { done(hasChanged); };
         });
}

void ServantViewModel::reqBookUpByProps(const BookModel& book, int propID, Callback<void(bool)> done) {
    sendBookProp("040107", book, propID, [done](BookModel& record, int newLevel) -> Then {
        return [done, hasChanged = std::exchange(record.bookLV, newLevel) != newLevel] { done(hasChanged); };
    });
}

void ServantViewModel::reqPromote(int servantID, const Awards& needFormat, Action done) {
    send("040104", servantID, {}, [needFormat, done](ServantModel& servant, const Json& reply) -> Then {
        // The reply supplies just the reward. The cost comes from the caller's list, copied into
        // the closure, and the grade goes up by one locally.
        userModel().reduce(needFormat);
        ++servant.honorID;
        userModel().award(parseAwards(reply.list("reward")));
        return done;
    });
}

void ServantViewModel::reqUpSkill(int servantID, int skillID, Callback<void(Amount)> done) {
    send("040105", servantID, {{"skillType", skillID}},
         [skillID, done](ServantModel& servant, const Json& reply) -> Then {
             const Row& info = reply["info"];
             // Has to be read before initSkills() replaces the skills. A skill that goes from 3 to
             // 4 reports 1; if the reply brings no list of skills, nothing is replaced and the
             // gain is 0.
             const Amount before = skillLevel(servant, skillID);
             servant.skillExp = info.amount(1, servant.skillExp);
             if (info[2].isArray()) servant.initSkills(info.each(2, parseIdAndLevel));
             return [done, gained = skillLevel(servant, skillID) - before] { done(gained); };
         });
}

void ServantViewModel::reqUpHaloLV(int servantID, int haloID, const AwardTuple& cost, Action done) {
    // The reply's content is not read: its arrival raises the halo by one level and takes the cost
    // the caller passed in.
    send("040106", servantID, {{"haloID", haloID}}, [haloID, cost, done](ServantModel& servant, const Json&) -> Then {
        const auto halo = std::ranges::find(servant.halos, haloID, &Halo::haloID);
        if (halo != servant.halos.end()) ++halo->haloLV;
        userModel().reduce(cost);
        return done;
    });
}

void ServantViewModel::send(std::string cmd, int servantID, Json::Members fields,
                            std::function<Then(ServantModel&, const Json&)> receive) {
    fields.emplace("servantID", servantID);
    // Captures the id and not a pointer, so the servant is looked up at the time of the reply.
    const auto acknowledge = [servantID, receive = std::move(receive)](const Json& reply) {
        ServantModel* servant = userModel().servant(servantID);
        return servant ? receive(*servant, reply) : Then();
    };
    request({.cmd = std::move(cmd), .data = std::move(fields)}, acknowledge, [](const Then& then) {
        // A receiver returns an empty function when its record is gone, and calling an empty
        // std::function would throw.
        if (then) then();
    });
}

void ServantViewModel::sendBookProp(std::string cmd, const BookModel& book, int propID,
                                    std::function<Then(BookModel&, int)> receive) {
    // Stops before anything is sent, so the caller's `done` doesn't run when the prop has run out.
    if (userModel().getPropNumber(propID) <= 0) {
        gUI::toast("道具不足！");
        return;
    }
    send(std::move(cmd), book.servantID, {{"bookID", book.bookID}, {"propID", propID}},
         [bookID = book.bookID, propID, receive = std::move(receive)](ServantModel& servant, const Json& reply) {
             const Row& info = reply["info"];
             // The prop's count is written before the book is looked up, so it is up to date even
             // if the book isn't found.
             if (PropModel* prop = userModel().prop(propID)) prop->number = info.amount(2, prop->number);
             BookModel* record = servant.findBook(bookID);
             return record ? receive(*record, info.integer(1, record->bookLV)) : Then();
         });
}

std::vector<ServantModel*> getUnLockServantsBySort() {
    std::vector<ServantModel*> list = userModel().getNotExileServants();
    tablelib::bubbleSort(list, [](const ServantModel* a, const ServantModel* b) { return a->sort < b->sort; });
    // The exiled are appended after the sort, so their `sort` values play no part: sorts 3 and 1
    // in service and an exiled 2 come out as 1, 3, 2. The pointers lead to the player's own
    // records, so changes made through them are kept.
    for (ServantModel* servant : userModel().getUnLockServant()) {
        if (isExiled(*servant)) list.push_back(servant);
    }
    return list;
}

bool isExiled(const ServantModel& servant) {
    return userModel().data.exileServants.contains(servant.servantID);
}

bool isCanShowRed(const ServantModel& servant) {
    return !isExiled(servant) && (isCanUpSkill(servant) || isCanUpBookByExp(servant));
}

bool isCanUpHonnor(const ServantModel& servant) {
    const ServantHonorRow* next = getNextHonor(servant);
    // Needs a further grade, the present grade's top level and enough for each cost. The null test
    // has to come first, as the costs are read through `next`. An empty list of costs passes,
    // since all_of is true for it.
    return next && servant.lv == servant.getMaxLv() &&
           std::ranges::all_of(next->needFormat, [](const AwardTuple& cost) { return userModel().canAfford(cost); });
}

bool isCanUpSkill(const ServantModel& servant) {
    // False for a servant without skills, as any_of finds nothing in an empty map; the same goes
    // for the books below.
    return std::ranges::any_of(servant.skills, [](const auto& entry) { return entry.second.getIsCanUpByExp(); });
}

bool isCanUpBookByExp(const ServantModel& servant) {
    return std::ranges::any_of(servant.books, &BookModel::getIsCanUpByExp);
}

const ServantHonorRow* getNextHonor(const ServantModel& servant) {
    return serverData().table<ServantHonorRow>().after(servant.honorID);
}

int getStrongBookProp(Attribute specialty) {
    return valueOr(clientData().data().book.strongProps, specialty);
}

std::optional<int> getScrollProp(int star) {
    constexpr int twoStarScroll = 227;  // The higher grades count down from it.
    // Two stars give 227, three give 226 and six give 223; one or seven stars give nothing.
    return star >= 2 && star <= 6 ? std::optional(twoStarScroll - (star - 2)) : std::nullopt;
}

std::vector<std::string> getWarmHintText() {
    return {"經營商產可以獲得大量銀兩哦！"};
}

}  // namespace tavorin::servants
