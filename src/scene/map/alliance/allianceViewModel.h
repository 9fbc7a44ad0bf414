#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/battle/strikeSource.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/allianceDetail.h"
#include "gamelib/viewModel.h"
#include "scene/map/alliance/allianceRecords.h"
#include "scene/map/alliance/allianceTables.h"

namespace tavorin::alliance {

/// The texts that the alliance's forms check, each with its own rules.
enum class FieldType { qq = 1, weiXin = 2, password = 3, declaration = 4, notice = 5, name = 6 };

/// Which form's labels `checkName` names its faults with. The key's name is the one that the information form passes.
enum class FormKey { founding, isCreate };

/// What a tier of the alliance recharge allows the player.
enum class TierClaim { open, claimed, allTaken };

/// The player's alliance and the requests that change it. The view's instance is also the alliance fight's.
class AllianceViewModel final : public ViewModel, public StrikeSource {
public:
    AllianceViewModel();

    // --- state ---
    AllianceInfo allianceInfo;
    AllianceRights positionLimit;
    GameTime exitTime = 0;
    Amount createCost = 0;
    Amount renameCost = 0;
    GameTime coolTime = 0;
    /// By position, the total contribution that an appointment to it needs.
    std::map<int, Amount> needContribution;
    int allianceFightOpenLv = 0;
    std::optional<int> isAssign;
    int myMsgType = 0;
    /// Times bought, by exchange id.
    std::vector<std::pair<int, int>> exchange;
    std::vector<LogEntry> tRecord;  ///< Newest first.
    std::vector<BossRecord> tBossRecord;
    std::vector<PersonRow> transferList;
    struct TransferTerms {
        Amount price = 0;  ///< In alliance wealth.
        int days = 0;      ///< Within which a candidate must have logged in.
    };
    TransferTerms transferAttach;
    std::vector<int> tApplyID;
    std::vector<BossEntry> bossList;
    BossEntry boss;
    RechargeState intoAllianceRechargeInfo;
    ClaimRecord lookGetInfo;

    // --- mapping ---
    void reqEnter(Action done) override;
    bool getIsOpen() const override;
    void mappingEnter(const Json& reply);
    void mappingAllianceInfo(const Json& info);
    /// A missing array resets the record: so does any reply without one that is mapped through here.
    void mappintAllianceBaseInfo(const Json& aBase);

    /// Every alliance request but the recharge's: shows a change of membership, and ends the operation on one that
    /// takes the player out of the scene.
    void baseCall(NetCall request);

    // --- checks; each toasts its fault ---
    /// The most characters of an alliance's name.
    static constexpr int nameLetters = 8;
    static bool checkField(std::string_view text, FieldType type);
    static std::optional<std::string> checkName(const std::vector<std::string>& texts, FormKey key = FormKey::founding);
    static bool isChange(const std::array<std::string, 4>& texts);
    /// Nothing when `checkName` finds a fault, which the form shows itself.
    std::optional<bool> isCreate(const std::array<std::string, 5>& texts) const;
    /// The id typed into a search, once it is one.
    static std::optional<int> isCheck(std::string_view text);
    static void keyBoardNil();

    // --- helpers ---
    struct ExchangeOffer {
        std::vector<const ExchangeRow*> current;
        std::vector<const ExchangeRow*> next;  ///< What the next level adds.
    };
    ExchangeOffer getExchange() const;
    int timesExchanged(int exchangeID) const;
    std::string getPositionName(std::optional<AlliancePosition> position = {}) const;
    static std::string getAlliancePost(const Json& position);
    static bool checkCanOpenBoss();
    GameTime getExitCanEnterTime() const { return exitTime + coolTime; }
    static const BossRow* getBossConfigByBossLV(int level);
    std::optional<TierClaim> isGetAward(int tier) const;
    static bool getRechargeIsOpen();
    static std::string getDateStr(GameTime from, GameTime to);
    static std::string getDateYearStr(GameTime from, GameTime to);

    // --- the raid boss's strikes ---
    AttackType attackType() const override { return AttackType::allianceBoss; }
    StrikeOrder upDown() const override { return upDown_; }
    void setUpDown(StrikeOrder order) override;
    /// The servant that the boss screen offers first; 0 for none.
    int getNotCombat() const { return roster.nextServantID(upDown_); }

    // --- requests ---
    void reqNotice(Callback<void(const std::vector<LogEntry>&)> done);
    struct FoundingForm {
        std::string name;
        std::string weiXin;
        std::string qq;
        std::string pwd;
        std::string declaration;
        bool isRandom = true;
    };
    void reqCreateAlliance(const FoundingForm& form, Action done);
    void reqAllianceApply(Action done);
    void reqCheck(int allianceID, Callback<void(const AllianceRecord&, bool isApplied)> done);
    /// `done` tells whether the alliance took the player at once.
    void reqApply(int allianceID, Callback<void(bool isAdmitted)> done);
    void reqBuild(int buildID, Action done);
    void reqCheckApply(Callback<void(std::vector<PersonRow>)> done);
    enum class ApplyOption { accept = 1, refuse = 2, refuseAll = 3 };
    void reqApplyOption(Amount requestUserID, ApplyOption option, Action done, Action onFailure = {});
    void reqIsON(Action done, Action onFailure);
    void reqChangeInfo(const std::array<std::string, 4>& texts, Action done);
    void reqChangeName(const std::string& name, Action done);
    void reqClose(const std::string& pwd, Action done);
    void reqTransferList(Action done);
    void reqAllianceTransfer(Amount goalUserID, const std::string& pwd, Callback<void(const Outcome&)> done);
    void reqPassWordVerify(const std::string& pwd, Callback<void(const Outcome&)> done);
    void reqResetPassWord(const std::string& pwd, Callback<void(const Outcome&)> done);
    void reqMember(Callback<void(std::vector<PersonRow>)> done);
    /// The caller changes its own row of that member in `done`.
    void reqPosition(Amount goalUserID, AlliancePosition position, Action done);
    /// The caller removes the member from its own list in `done`.
    void reqOut(Amount goalUserID, Action done);
    void reqQuit(Action done);
    void reqExchange(const ExchangeRow& row, Action done);
    void reqRaid(Action done, Action onFailure = {});
    void reqOpenRaid(int bossLV, int openType, Action done);
    void reqEnterRaid(int bossLV, Action done, Action onFailure = {});
    struct Strike {
        Amount blood = 0;
        Amount fightValue = 0;
        int bossLV = 0;
        StrikeResult my;
    };
    void reqFight(int bossLV, int servantID, Callback<void(const Strike&)> done, Action onFailure = {});
    void reqBossRank(int bossLV, Callback<void(std::vector<DamageRow>)> done);
    void reqTranNotice(int bossLV, Action done);
    void reqAllianceRank(Callback<void(const RankReply&)> done);
    void reqInfo(int allianceID, Callback<void(const AllianceCard&, const std::vector<AllianceCardMember>&)> done);
    void reqIntoAllianceRecharge(Action done, Action onFailure = {});
    void reqGetAllianceAward(int levelID, Callback<void(const Awards&)> done, Action onFailure);
    void reqGetRecord(int levelID, Action done);

    /// The rights of a position.
    static AllianceRights rightsOf(AlliancePosition position);

private:
    void sendRequest(NetCall sent) override { baseCall(std::move(sent)); }
    void takeLeaving(const Json& reply);
    void readLog(const Json& reply, std::string_view field = "notice");
    bool isInCoolDown() const;

    StrikeOrder upDown_ = StrikeOrder::strongestFirst;
    struct CachedQuery {
        Json reply;
        Milliseconds time{};
    };
    std::map<int, CachedQuery> tAllianceQueryCache;
};

}  // namespace tavorin::alliance
