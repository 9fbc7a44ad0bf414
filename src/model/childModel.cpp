#include "model/childModel.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "model/userModel.h"

namespace tavorin {
namespace {

constexpr int levelsPerTalentGrade = 10;
constexpr int voiceCount = 20;

/// Which of the lines, and of their sounds, is a child's own; from 0.
int voiceOf(int childID) {
    return (childID % voiceCount + voiceCount) % voiceCount;
}

}  // namespace

std::string_view Child::getIdentityName(int identityID) {
    constexpr std::array names = {"童生", "秀才", "舉人", "進士", "探花", "榜眼", "狀元"};
    return identityID >= 1 && identityID <= std::ssize(names) ? names[identityID - 1] : "";
}

const ChildIdentityRow* Child::getIdentityConfig() const {
    return serverData().table<ChildIdentityRow>().find(identityID);
}

void ChildModel::initData(const Row& row) {
    childID = row.integer(1);
    nickName = row.text(2);
    imageID = row.integer(3);
    sex = Sex{row.integer(4)};
    mommy = row.integer(5);
    talentLV = row.integer(6);
    lv = row.integer(7);
    exp = row.amount(8);
    Attributes::operator=(parseAttributes(row, 9));
    special = row.integer(13);
    identityID = row.integer(14);
    trainTimes = row.integer(15);
    trainTime = row.amount(16);
    isAdult = row.flag(17);
    twinID = row.integer(18);
    requestID = row.amount(19);

    status = MarriageStatus{row[20].integer(1)};
    const Row& detail = row[20][2];
    if (status == MarriageStatus::seeking || status == MarriageStatus::proposing) requestTime = detail.amount(1);
    if (status == MarriageStatus::proposing) {
        requestUserID = detail.amount(2);
        requestName = detail.text(3);
    }
    if (getIsMarriage()) initFamily(detail);
}

void ChildModel::initFamily(const Row& row) {
    family = {};
    if (row.size() == 0) return;
    family.childID = row.integer(1);
    family.nickName = row.text(2);
    family.identityID = row.integer(3);
    family.Attributes::operator=(parseAttributes(row, 4));
    family.marriageTime = row.amount(8);
    requestName = row.text(9);
    family.imageID = row.integer(10);
    family.lv = row.integer(11);
    family.isAdult = row.flag(12);
    family.sex = Sex{row.integer(13)};
}

int ChildModel::getMaxLV() const {
    return std::clamp(talentLV, 0, std::numeric_limits<int>::max() / levelsPerTalentGrade) * levelsPerTalentGrade;
}

std::optional<Amount> ChildModel::getNeedExp(int level) {
    const ChildExpRow* row = serverData().table<ChildExpRow>().find(level);
    return row ? std::optional(row->exp) : std::nullopt;
}

WifeModel* ChildModel::getMommy() const {
    return userModel().wife(mommy);
}

void ChildModel::calIdentityID() {
    const Amount total = getTotalAttr();
    const ChildIdentityRow* rank = serverData().table<ChildIdentityRow>().findIf(
        [total](const ChildIdentityRow& row) { return row.min <= total && total <= row.max; });
    if (rank) identityID = rank->identityID;
}

std::string ChildModel::spaeckText() const {
    const std::vector<std::string>& lines = clientData().data().childSpeech;
    return voiceOf(childID) < std::ssize(lines) ? lines[voiceOf(childID)] : "";
}

std::string ChildModel::getSoundName() const {
    return fmt::format("child{}", lv < firstMinorLevel ? 0 : voiceOf(childID) + 1);
}

}  // namespace tavorin
