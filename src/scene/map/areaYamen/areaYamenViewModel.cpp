/*
 * Runs the arena on the cross-server server by supplying the shared yamen view model with a set of
 * arena options, a few extra request fields and the totals of the two areas. Entry goes straight
 * to the base class once the area rank URL is known, and otherwise passes through the contest hub
 * first. The entry reply fills the totals and the rival area, and later replies refresh them. The
 * winner, the player's place and the right to challenge are all worked out from that state, so
 * they mean something only after entry.
 */
#include "scene/map/areaYamen/areaYamenViewModel.h"

#include <algorithm>

#include "data/runtimeData.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"

namespace tavorin::yamen {
namespace {

using multiRank::MultiListRankViewModel;

constexpr std::string_view hubScene = "active.multiListRankView";
constexpr int enterNumber = 0;
constexpr int readyNumber = 3;
constexpr int enemyNumber = 10;

}  // namespace

const ArenaVariant& crossServerArena() {
    // Built on the first call and kept for the whole run, so the reference that the view model
    // passes to its base stays valid.
    static const ArenaVariant arena{
        .cmdPrefix = "0101",
        .cmdSuffix = "_RC",
        .commonFields =
            [] {
                // A lambda rather than a stored value, so the area type is read each time the
                // fields are built and not frozen when the arena is.
                return Json::Members{{"areaType", MultiListRankViewModel::areaType()}};
            },
        .areaLabel = [](int areaType) { return "【" + gFunc::getPlatString(areaType) + "】"; },
        .hasOneKey = false,
        .hasRank = false,
        .hasLastChallenge = false,
        .sendsNoticeDate = false,
        .lastsForRun = true,
        .hasRivalScore = false,
        .comparesHits = false,
        .hasHonours = false,
        .opensEmptyNotices = true,
        .comboDropCut = 10,
        .streakTextSize = 24,
        .streakTextWidth = 750,
        .speaksInWhite = true};
    return arena;
}

void AreaYamenViewModel::reqEnter(Action done) {
    if (!runtimeData().getAreaRankUrl().empty()) return YamenViewModel::reqEnter(std::move(done));
    // Reached without the contest list: its hub names the cross-server server first, and the role with it.
    const auto hub = gFunc::sceneModel(hubScene).as<MultiListRankViewModel>();
    if (!hub) return;
    hub->reqEnter({*this, [this, hub, done] {
                       multiUI::init(hub);
                       hub->getIsCanJoin(contestType);
                       YamenViewModel::reqEnter(done);
                   }});
}

void AreaYamenViewModel::extendRequest(int number, Json::Members& fields) const {
    if (number == enterNumber) {
        fields.emplace("isPlayer", static_cast<int>(userModel().data.isPlayer));
        fields.emplace("userID", userModel().data.userID);
    }
    // Until a reply has named the rival area, 0 is sent in its place.
    if (number == readyNumber) fields.emplace("enemyAreaType", enemyAreaType.value_or(0));
    if (number == enemyNumber) fields.emplace("goalAreaType", enemyAreaType.value_or(0));
}

void AreaYamenViewModel::onReply(int number, const Json& reply) {
    // The entry reply has its totals in `base`; a held rival reply never comes here, so old totals stay old.
    if (number != enterNumber) refreshData(reply);
}

void AreaYamenViewModel::refreshData(const Json& reply) {
    // The totals sit in the second element of aInfo; a reply without aInfo leaves the held totals
    // as they are.
    if (reply.has("aInfo")) aeraTotalInfo = multiUI::parseTotals(reply["aInfo"][1]);
}

void AreaYamenViewModel::onRival(const Json& enemy) {
    // The area comes with every reply, whether or not it found a rival.
    if (enemy.optionalInteger(3)) enemyAreaType = enemy.integer(3);
}

void AreaYamenViewModel::mappingEnter(const Json& reply) {
    // The base mapping has to come first, because the lines below overwrite some of the fields it
    // may have filled.
    YamenViewModel::mappingEnter(reply);
    const Json& info = reply["info"];
    data.noticeInfo = Json::array();
    data.noticeConditions = info.integer(12);
    data.propTimes = info.integer(13);
    data.isOpenOnekey = 0;
    data.oneKeyNeedVIP.reset();

    const Json& base = reply["base"];
    aeraTotalInfo = multiUI::parseTotals(base[1]);
    const int own = MultiListRankViewModel::areaType();
    for (const multiUI::AreaTotal& row : aeraTotalInfo) {
        // With own area 1 and rows for 1 and 2, this settles on 2. If no row differs, the earlier
        // value stays.
        if (row.areaType != own) enemyAreaType = row.areaType;
    }
    // Stays the empty array set above when the reply carries no list here.
    if (base[2].isArray()) data.noticeInfo = base[2];
}

int AreaYamenViewModel::getWinAreaType() const {
    // Reads both rows by index, so the totals must hold at least two. At 500 against 500 the
    // comparison fails and the second row's area is returned.
    return aeraTotalInfo[0].total > aeraTotalInfo[1].total ? aeraTotalInfo[0].areaType : aeraTotalInfo[1].areaType;
}

int AreaYamenViewModel::getAreaRank() const {
    const int own = MultiListRankViewModel::areaType();
    const auto mine = std::ranges::find(aeraTotalInfo, own, &multiUI::AreaTotal::areaType);
    if (mine == aeraTotalInfo.end()) return 0;
    std::vector<Amount> totals;
    totals.reserve(aeraTotalInfo.size());
    for (const multiUI::AreaTotal& row : aeraTotalInfo) totals.push_back(row.total);
    std::ranges::sort(totals, std::greater());
    int place = 0;
    for (std::size_t index = 0; index < totals.size(); ++index) {
        // There is no break, so the last equal total decides. Totals of 80 and 50 put the area
        // with 50 at place 2, and 50 and 50 put both areas at place 2.
        if (totals[index] == mine->total) place = static_cast<int>(index) + 1;
    }
    return place;
}

std::vector<HintLine> AreaYamenViewModel::getNoEntryHint(int kind) const {
    if (kind == 1) {
        return {{"區服衙門活動已結束！"},
                {"恭喜 ", std::to_string(gFunc::getPlat(getWinAreaType())), " 區取得勝利！"},
                {"請參賽區服所有玩家領取獎勵哦~"}};
    }
    return {
        {"大人并未參與本次區服衙門活動"}, {"但所在區服獲勝后全體玩家均可領"}, {"取獎勵，請大人為參賽者吶喊助威哦~"}};
}

bool AreaYamenViewModel::canChallenge(const Json& notice) const {
    // Compared with false rather than negated: a notice without an area gives nullopt, which is
    // not equal to false, so it can't be challenged.
    return YamenViewModel::canChallenge(notice) && isOwnArea(notice[12]) == false &&
           userModel().data.isPlayer == ContestRole::participant && !isActiveOver;
}

std::optional<bool> AreaYamenViewModel::isOwnArea(const Json& areaType) const {
    // A row that names no area is of neither.
    if (!areaType.isNumber()) return std::nullopt;
    return areaType.asInteger() == MultiListRankViewModel::areaType();
}

bool AreaYamenViewModel::isCheck(std::string_view text) {
    return gFunc::typedNumber(text).has_value();
}

}  // namespace tavorin::yamen
