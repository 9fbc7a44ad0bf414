#include <gmock/gmock.h>

#include "scene/active/atlistRank/atlistRankViewModel.h"
#include "scene/active/multiActive/multiActiveViewModel.h"
#include "scene/home/wife/wifeViewModel.h"
#include "scene/map/alliance/allianceParams.h"
#include "scene/map/alliance/allianceViewModel.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"
#include "scene/map/rank/rankViewModel.h"
#include "support/playerFixture.h"

namespace tavorin {
namespace {

// Fields for which the game says what a value that is no number, or no list, stands for. A success that sends one is
// read so, and is no damage.
struct TolerantReads : PlayerFixture {
    Ref<rank::RankViewModel> ranks = make<rank::RankViewModel>();
    Ref<alliance::AllianceViewModel> alliance = make<alliance::AllianceViewModel>();
    Ref<allianceFight::AllianceFightViewModel> fight = make<allianceFight::AllianceFightViewModel>();
    Ref<atlistRank::AtlistRankViewModel> sprints = make<atlistRank::AtlistRankViewModel>();
    Ref<multiActive::MultiActiveViewModel> bossEvent = make<multiActive::MultiActiveViewModel>();
    Ref<wives::WifeViewModel> wives = make<wives::WifeViewModel>();
    // Holds what a callback was given, for a reply whose result is read there and not from a
    // model; the alliance rank row alone uses it.
    std::string seen;
};

// Gives the number's own text, or the caller's word when the value is no number.
std::string numberOr(const NumberOrText& value, std::string_view none) {
    return value.number() ? value.text() : std::string(none);
}

TEST_F(TolerantReads, AreNoDamage) {
    const struct {
        const char* field;
        // Plain function pointers, so the lambdas capture nothing and get the fixture as their
        // argument.
        void (*send)(TolerantReads& test);
        const char* reply;
        std::string (*read)(TolerantReads& test);
        std::string value;
    } fields[] = {
        {"a cross-server alliance's total influence: 0",
         [](TolerantReads& t) { t.ranks->reqCrossRank({}); },
         R"({"alliance": [[1, "甲", "破損", 2, 5, 0, "乙", 3]]})",
         [](TolerantReads& t) { return std::to_string(t.ranks->crossRank().alliance.at(0).influence); }, "0"},
        {"the alliance's place in the alliance fight's rank: none",
         [](TolerantReads& t) {
             t.alliance->reqAllianceRank({t, [&t](const alliance::RankReply& rank) {
                                              t.seen = rank.warPlace ? std::to_string(*rank.warPlace) : "none";
                                          }});
         },
         R"({"rank": [3, ["無", 0]]})", [](TolerantReads& t) { return t.seen; }, "none"},
        {"the own alliance's fight rank: unranked, so that no opponent is named",
         [](TolerantReads& t) {
             // The fight is created inside the entry's callback, once the reply's fields are in
             // place. The reply does name an opponent, but with an own rank that is no number the
             // text must leave it out.
             t.fight->reqEnter({t, [&t] { t.fight->create(*make<alliance::AllianceFightParams>()); }});
         },
         R"({"info": [[0], [], 0, 0, 0, 0, "無"], "enemy": [9, 5, "敵盟", 1, 3, 0, 0]})",
         [](TolerantReads& t) { return t.fight->getPrepareText().front().text; }, "我方已成功參戰，請等待本輪盟戰開戰。"},
        {"a sprint's rank: none",
         [](TolerantReads& t) { t.sprints->reqEnter({}); },
         R"({"info": [[1, [3], 0]]})",
         [](TolerantReads& t) { return numberOr(t.sprints->data.atListinfo[1].rank, "none"); }, "none"},
        {"the boss event's own rank: none",
         [](TolerantReads& t) { t.bossEvent->reqIntoActive(1, {}); },
         R"({"info": [5, [{"1": 2}, 7], ["盟", [2], 3]]})",
         [](TolerantReads& t) {
             // Both ranks arrive as text or a list, so each of the two standings is read and
             // joined into one string.
             const auto& standing = t.bossEvent->data.perDataInfo;
             return numberOr(standing.own.rank, "none") + " " + numberOr(standing.alliance.rank, "none");
         },
         "none none"},
        {"the wives met, when no list: as they were",
         [](TolerantReads& t) { t.wives->reqEnter({}); },
         R"({"unLock": "破損"})", [](TolerantReads& t) { return std::to_string(t.user.wife(1)->isLock); }, "0"},
    };
    // The wife is unlocked beforehand, so the 0 expected in the last row shows that a broken list
    // left her state alone.
    user.wife(1)->setUnLock();
    for (const auto& [field, send, answer, read, value] : fields) {
        SCOPED_TRACE(field);
        // Cleared for each row, so that a dialog raised by one is not blamed on the next.
        netView.dialog.clear();
        send(*this);
        Json message = Json::parse(answer).value();
        // The success mark is added here, so the rows carry just the fields under test; without it
        // the reply would not count as a success.
        message.set("stat", 1);
        reply(message);
        EXPECT_EQ(netView.dialog, "");
        EXPECT_EQ(read(*this), value);
    }
}

}  // namespace
}  // namespace tavorin
