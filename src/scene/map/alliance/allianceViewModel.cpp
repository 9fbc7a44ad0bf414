/*
 * Keeps the player's alliance state in step with the server's replies and checks what the
 * alliance's forms and search take in. mappingEnter updates the sections that a reply carries,
 * while baseCall wraps a request so that a membership notice is handled, and the base record
 * mapped, before the caller's own ack runs. Part of the state, such as the alliance id and wealth,
 * also lives in the shared user model, so code that changes the alliance must write both places.
 */
#include "scene/map/alliance/allianceViewModel.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "data/serverData.h"
#include "data/storageData.h"
#include "data/tables/activeTime.h"
#include "engine/input/keyboard.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "tools/dayWindow.h"
#include "util/lookUp.h"
#include "util/text.h"

namespace tavorin::alliance {
namespace {

constexpr int firstLogLevel = 5;

AlliancePosition positionOf(int position) {
    // Only 1 to 4 are cast to a position; 0 or 5, for instance, gives none.
    return position >= 1 && position <= 4 ? AlliancePosition{position} : AlliancePosition::none;
}

std::string nameOfPosition(AlliancePosition position) {
    const auto* row = lookUp(clientData().data().alliancePosition, position);
    return row ? row->position : "";
}

/// The line of a membership notice, and whether it ends the visit.
std::pair<std::string, bool> noticeLine(int kind, const Json& args) {
    // Kinds 3 and 6 both tell of an appointment, but only 3 ends the visit. Argument 1 is a
    // person's name in kinds 2 and 4 and a position number in 3 and 6. A kind without a case, 5
    // among them, gives an empty line and lets the visit go on.
    switch (kind) {
        case 1: return {"大人已加入聯盟！", true};
        case 2: return {"大人已被 " + args.text(1) + " 逐出聯盟！", true};
        case 3: return {"大人被任命為 " + nameOfPosition(positionOf(args.integer(1))) + " 請重進聯盟!", true};
        case 4: return {args.text(2) + " 已被 " + args.text(1) + " 解散！", true};
        case 6: return {"大人被任命為 " + nameOfPosition(positionOf(args.integer(1))), false};
        default: return {"", false};
    }
}

/// Whether the change of the player's alliance that `myMsg` tells of takes the player out of the alliance's screens.
bool endsVisit(const Json& myMsg) {
    // The size is tested first, so the fields of an empty notice are never read.
    return myMsg.size() > 0 && noticeLine(myMsg.integer(1), myMsg[2]).second;
}

bool hasOnly(std::string_view text, bool (*allowed)(unsigned char)) {
    // An empty text passes, because all_of holds on nothing; a caller that needs at least one
    // letter must test for that itself.
    return std::ranges::all_of(text, [allowed](char letter) { return allowed(static_cast<unsigned char>(letter)); });
}

bool isDigit(unsigned char letter) {
    return letter >= '0' && letter <= '9';
}

bool isLetterOrDigit(unsigned char letter) {
    return isDigit(letter) || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

// Returns false so that a check can toast and fail in one expression: in `length <= 15 ||
// fails(...)` the toast appears only when the length is over 15.
bool fails(std::string_view toast) {
    gUI::toast(toast);
    return false;
}

}  // namespace

// Starts from the strike order that setUpDown last stored, so the choice outlives this instance.
AllianceViewModel::AllianceViewModel() : upDown_(strikeOrderOf(storageData().userData.raidViewUpDown)) {}

bool AllianceViewModel::getIsOpen() const {
    // The comparison is strict: an office level of 5 is still closed, and 6 opens the alliance.
    return userModel().data.officeLV > firstLogLevel;
}

AllianceRights AllianceViewModel::rightsOf(AlliancePosition position) {
    const auto* row = lookUp(clientData().data().alliancePosition, position);
    return row ? row->limit : AllianceRights{};
}

void AllianceViewModel::mappingEnter(const Json& reply) {
    // The order counts when a reply has both sections: each writes allianceInfo.notice, and the
    // text from aBase, mapped second, is the one that stays.
    if (reply.has("info")) mappingAllianceInfo(reply["info"]);
    if (reply.has("aBase")) mappintAllianceBaseInfo(reply["aBase"]);
    if (reply.has("base")) {
        const Json& base = reply["base"];
        exitTime = base.amount(1);
        createCost = base.amount(2);
        renameCost = base.amount(3);
        coolTime = base.amount(4);
        // Rules carry no position of their own here; they are numbered from 1 in list order, so
        // the second rule's amount is stored under 2. Clearing first removes positions that a
        // shorter new list no longer has.
        needContribution.clear();
        for (int position = 1; const Json& rule : base.list(5)) {
            needContribution[position++] = rule.amount(2);
        }
        allianceFightOpenLv = base.integer(6, 3);
    }
    // The counts are replaced whole. Appending to the old ones would count purchases twice, since
    // timesExchanged adds up all pairs of an id.
    if (reply.has("exchange")) {
        exchange.clear();
        for (const Json& pair : reply.list("exchange")) exchange.emplace_back(pair.integer(1), pair.integer(2));
    }
    if (reply.has("notice")) readLog(reply);
    if (reply.has("myMsg")) myMsgType = reply["myMsg"].integer(1);
    // Assigned on every call, unlike the sections above, so an earlier value does not outlast the
    // next mapped reply.
    isAssign = reply.optionalInteger("isAssign");
}

void AllianceViewModel::mappingAllianceInfo(const Json& info) {
    allianceInfo.isRandom = info.integer(1) == 1;
    allianceInfo.notice = info.text(2);
    allianceInfo.position = positionOf(info.integer(3, 4));
    auto& own = userModel().data.alliance;
    // The present value is passed as the fallback, so a reply without the field leaves the
    // contribution as it was.
    own.contribution = info.amount(4, own.contribution);
    own.contributionAll = info.amount(5, own.contributionAll);
    allianceInfo.buildID = info.integer(6);
    allianceInfo.isHintAllianceFight = info.integer(7, 1) != 0;
    allianceInfo.isGetFightAward = info.integer(8, 1) != 0;
    allianceInfo.isGetAllianceRecharge = info.integers(9);
    if (allianceInfo.position != AlliancePosition::none) positionLimit = rightsOf(allianceInfo.position);
}

void AllianceViewModel::mappintAllianceBaseInfo(const Json& aBase) {
    const AllianceRecord record = parseAllianceRecord(aBase);
    allianceInfo.allianceID = record.allianceID;
    allianceInfo.name = record.name;
    allianceInfo.lv = record.lv;
    allianceInfo.ownerNickName = record.ownerNickName;
    allianceInfo.curMemberNum = record.memberCount;
    allianceInfo.totalInfluence = record.influence;
    allianceInfo.declaration = record.declaration;
    allianceInfo.notice = record.notice;
    allianceInfo.weiXin = record.weiXin;
    allianceInfo.qq = record.qq;
    allianceInfo.isOpenBoss = record.isOpenBoss;
    allianceInfo.enterNum = record.enterNum;
    // The user model holds its own alliance id and name, which must agree with allianceInfo. The
    // player's position is not in this record and stays as mappingAllianceInfo set it.
    auto& own = userModel().data.alliance;
    own.exp = record.exp;
    own.wealth = record.wealth;
    own.allianceID = record.allianceID;
    own.allianceName = record.name;
}

void AllianceViewModel::readLog(const Json& reply, std::string_view field) {
    tRecord = reply.each(field, parseLogEntry);
}

void AllianceViewModel::baseCall(NetCall request) {
    // The caller's ack is moved into this wrapper and runs last, after the base record is mapped.
    // With kind 2 the line is shown, OK leads out through homeORmap, and neither the mapping nor
    // the ack runs; with kind 6 the line is shown and both still run.
    request.ackFunc = {
        *this, [this, ack = std::move(request.ackFunc)](const Json& reply) {
            const Json& myMsg = reply["myMsg"];
            if (myMsg.size() > 0) {
                const int kind = myMsg.integer(1);
                const auto [line, endsVisit] = noticeLine(kind, myMsg[2]);
                // Kind 5 has no line of its own; the view answers it with the joined popup.
                if (kind != 5) {
                    gUI::showTextOption({.texts = {line},
                                         .showType = gUI::ShowType::okOnly,
                                         .okListener = endsVisit ? Action{*this, [] { gUI::homeORmap(); }} : Action{}});
                }
                if (endsVisit) return;
            }
            if (reply.has("aBase")) mappintAllianceBaseInfo(reply["aBase"]);
            ack(reply);
        }};
    // The caller's done is held back by the same rule as its ack. The reply is examined again
    // because the two callbacks share no state.
    request.doneFunc = {*this, [done = std::move(request.doneFunc)](const Json& reply) {
                            if (!endsVisit(reply["myMsg"])) done(reply);
                        }};
    call(std::move(request));
}

bool AllianceViewModel::checkField(std::string_view text, FieldType type) {
    const int length = common::ulen(text);
    switch (type) {
        // Only the first fault is toasted: sixteen letters typed as a qq report the length, not
        // the format. An empty qq passes, while a password needs 6 to 15 letters or digits.
        case FieldType::qq:
            if (length > 15) return fails("QQ格式過長！");
            if (!hasOnly(text, isDigit)) return fails("QQ格式錯誤！");
            return true;
        case FieldType::weiXin: return length <= 15 || fails("微信格式過長！");
        case FieldType::password:
            if (text.empty()) return fails("密碼不能為空!");
            if (length < 6 || length > 15) return fails("密碼長度錯誤！");
            if (!hasOnly(text, isLetterOrDigit)) return fails("密碼格式錯誤！");
            return true;
        case FieldType::declaration: return length <= 40 || fails("對外宣言超過40個字符！");
        case FieldType::notice: return length <= 40 || fails("對內公告超過40個字符！");
        case FieldType::name: return (length > 0 && length <= nameLetters) || fails("聯盟名稱長度錯誤！");
    }
    return true;
}

std::optional<std::string> AllianceViewModel::checkName(const std::vector<std::string>& texts, FormKey key) {
    static const std::vector<std::string> foundingLabels{"聯盟名稱", "微信", "QQ", "密碼", "對外宣言"};
    static const std::vector<std::string> infoLabels{"盟主微信", "聯盟Q群", "對內公告", "對外宣言"};
    // Labels are matched to texts by index, so each list must keep the order in which its form
    // passes them. A text beyond the list is still checked, but its fault carries no label.
    const auto& labels = key == FormKey::isCreate ? infoLabels : foundingLabels;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const std::string& text = texts[index];
        const std::string label = index < labels.size() ? labels[index] : "";
        // The full-width space takes more than one byte, so it is sought as a string and not as a
        // single char.
        if (text.find(' ') != text.npos || text.find("\u3000") != text.npos) return label + "不允許包含空格！";
        if (text.find('\\') != text.npos) return label + "不允許包含\\！";
        if (text.find('"') != text.npos) return label + "不允許包含\"！";
    }
    return std::nullopt;
}

bool AllianceViewModel::isChange(const std::array<std::string, 4>& texts) {
    // The && chain stops at the first fault, so at most one toast is shown.
    return checkField(texts[0], FieldType::weiXin) && checkField(texts[1], FieldType::qq) &&
           checkField(texts[2], FieldType::notice) && checkField(texts[3], FieldType::declaration);
}

std::optional<bool> AllianceViewModel::isCreate(const std::array<std::string, 5>& texts) const {
    // There are three answers: nothing for a fault of checkName, which is not toasted here, false
    // once a toast has been shown, and true when the form may be sent.
    if (checkName({texts.begin(), texts.end()})) return std::nullopt;
    // Gold equal to the cost is enough. This comes before the field checks, so a player short of
    // gold sees that toast first.
    if (userModel().data.gold < createCost) return fails("費用不足");
    return checkField(texts[0], FieldType::name) && checkField(texts[1], FieldType::weiXin) &&
           checkField(texts[2], FieldType::qq) && checkField(texts[3], FieldType::password) &&
           checkField(texts[4], FieldType::declaration);
}

std::optional<int> AllianceViewModel::isCheck(std::string_view text) {
    // One leading sign is set aside for the digit test, so a lone "+" leaves nothing and is
    // refused.
    const std::string_view digits = text.starts_with('-') || text.starts_with('+') ? text.substr(1) : text;
    if (digits.empty() || !hasOnly(digits, isDigit)) {
        gUI::toast("請輸入大于0的數字");
        return std::nullopt;
    }
    // The plus is dropped before parsing: "+12" is read as "12". Digits that typedNumber does not
    // accept are answered as an alliance that does not exist.
    const std::optional<Amount> id = gFunc::typedNumber(text.starts_with('+') ? digits : text);
    if (!id) {
        gUI::toast("聯盟不存在");
        return std::nullopt;
    }
    return static_cast<int>(*id);
}

void AllianceViewModel::keyBoardNil() {
    keyboard().setFocus();
}

// The offer holds pointers to the table's rows, not copies, so it must not be kept longer than the
// table.
AllianceViewModel::ExchangeOffer AllianceViewModel::getExchange() const {
    ExchangeOffer offer;
    const auto& table = serverData().table<ExchangeRow>();
    for (const ExchangeRow& row : table) {
        if (row.lv == allianceInfo.lv) offer.current.push_back(&row);
    }
    const auto sameAward = [](const ExchangeRow* a, const ExchangeRow& b) {
        return a->rewardFormat.kind == b.rewardFormat.kind && a->rewardFormat.id == b.rewardFormat.id;
    };
    // This needs the finished current list, hence the second pass. At alliance level 3, a row of
    // level 4 is listed only if no row of level 3 gives an award of the same kind and id; a
    // difference in price or limit alone does not make it new.
    for (const ExchangeRow& row : table) {
        if (row.lv != allianceInfo.lv + 1) continue;
        if (std::ranges::none_of(offer.current, [&](const ExchangeRow* held) { return sameAward(held, row); }))
            offer.next.push_back(&row);
    }
    return offer;
}

int AllianceViewModel::timesExchanged(int exchangeID) const {
    // Pairs with the same id are added up: (7, 1) and (7, 2) give 3 for id 7. An id never bought
    // gives 0.
    int times = 0;
    for (const auto& [id, count] : exchange) {
        if (id == exchangeID) times += count;
    }
    return times;
}

std::string AllianceViewModel::getPositionName(std::optional<AlliancePosition> position) const {
    // Without an argument this names the player's own position.
    return nameOfPosition(position.value_or(allianceInfo.position));
}

std::string AllianceViewModel::getAlliancePost(const Json& position) {
    // These labels are fixed, while getPositionName reads the table. Here 0 has a label of its
    // own, for someone who has left.
    switch (position.asInteger()) {
        case 0: return "已退盟";
        case 1: return "盟   主";
        case 2: return "副盟主";
        case 3: return "精   英";
        case 4: return "成   員";
        default: return "";
    }
}

bool AllianceViewModel::checkCanOpenBoss() {
    // It can be opened from 1 o'clock to 23 o'clock, both included.
    const GameTime now = timelib::getCurTime();
    // The same reading of the clock picks the day and is tested against its window, so midnight
    // cannot fall between the two.
    if (timelib::todayWindow(now, 1, 23).phaseAt(now, timelib::WindowEnd::inclusive) != timelib::WindowPhase::running) {
        return fails("副本BOSS休息，請在1點后開啟！");
    }
    return true;
}

const BossRow* AllianceViewModel::getBossConfigByBossLV(int level) {
    const auto& table = serverData().table<BossRow>();
    const BossRow* found = table.findIf([level](const BossRow& row) { return row.bossLV == level; });
    // A level without a row takes the last one: if the table ended at level 50, level 51 would get
    // that boss.
    return found ? found : table.last();
}

std::optional<TierClaim> AllianceViewModel::isGetAward(int tier) const {
    const auto& info = intoAllianceRechargeInfo;
    // This is tested before the player's own claim, so a tier that is both claimed and used up
    // reports allTaken. With 9 of 10 taken the test moves on; an empty result means that neither
    // case applies, and the caller decides whether the tier is open.
    if (const TierState* state = lookUp(info.tLevelGetState, tier); state && state->taken == state->limit)
        return TierClaim::allTaken;
    if (info.tGetAward.contains(tier)) return TierClaim::claimed;
    return std::nullopt;
}

bool AllianceViewModel::getRechargeIsOpen() {
    return activeTime::getIsOpen(ActiveFamily::allianceRecharge);
}

std::string AllianceViewModel::getDateStr(GameTime from, GameTime to) {
    return timelib::formatDayHour(from) + "-" + timelib::formatDayHour(to);
}

std::string AllianceViewModel::getDateYearStr(GameTime from, GameTime to) {
    return timelib::formatYMDH(from) + "-" + timelib::formatYMDH(to);
}

void AllianceViewModel::setUpDown(StrikeOrder order) {
    // The member serves this instance and the stored number the next one, so both are set before
    // saving.
    upDown_ = order;
    storageData().userData.raidViewUpDown = static_cast<int>(order);
    storageData().saveStroage();
}

bool AllianceViewModel::isInCoolDown() const {
    // Leaving at 1000 with a coolTime of 600 blocks joining up to 1599; at 1600 the wait is over.
    if (timelib::getCurTime() >= getExitCanEnterTime()) return false;
    gUI::toast("退出聯盟后" + timelib::parseToCn(coolTime) + "無法加入聯盟");
    return true;
}

void AllianceViewModel::takeLeaving(const Json& reply) {
    // Both copies of the id are cleared, as the view takes an allianceInfo.allianceID of 0 for no
    // alliance. The new exitTime restarts the wait that isInCoolDown measures, with coolTime kept
    // from the last mappingEnter that carried it.
    allianceInfo.allianceID = 0;
    userModel().data.alliance.allianceID = 0;
    const Json& base = reply["base"];
    exitTime = base.amount(1);
    createCost = base.amount(2);
    renameCost = base.amount(3);
}

}  // namespace tavorin::alliance
