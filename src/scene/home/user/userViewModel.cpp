/*
 * Sends the promotion request, writes its reply into the shared user model, and builds the
 * numbered list of what an office brings. The pages read the model afterwards, so the reply must
 * be applied before `done` runs.
 */
#include "scene/home/user/userViewModel.h"

#include "model/userModel.h"

namespace tavorin::profile {
namespace {

constexpr int firstWifeID = 1;

void takeOffice(const Row& info) {
    PlayerData& player = userModel().data;
    const int level = info.integer(1, player.officeLV);
    WifeModel* firstWife = userModel().wife(firstWifeID);
    // Compares the old level with the new, so it must precede the assignment. Going from 1 to 2
    // unlocks the first wife; going from 2 to 3 does not.
    if (player.officeLV == 1 && level == 2 && firstWife) firstWife->setUnLock();
    player.officeLV = level;
    player.exp = info.amount(2, player.exp);
    // Looked up after the level is set, so this is the office just reached.
    const OfficeRow* office = userModel().getOfficeCfg();
    if (office && office->unLockServantID > 0) userModel().unLockServant(office->unLockServantID);
}

}  // namespace

void UserViewModel::reqOfficeUp(Action done) {
    request(
        {.cmd = "030400"}, [](const Json& reply) { takeOffice(reply["info"]); }, done);
}

std::vector<Benefit> benefitsOf(const OfficeRow& office, BenefitList list) {
    const bool isPage = list == BenefitList::page;
    std::vector<Benefit> benefits{
        {"、經營商產累積上限提升至", std::to_string(office.moneyMaxTimes)},
        {"、經營農產累積上限提升至", std::to_string(office.foodMaxTimes)},
        {"、招募士兵累積上限提升至", std::to_string(office.soldierMaxTimes)},
        {isPage ? "、處理政務累計上限提升至" : "、處理政務累積上限提升至", std::to_string(office.affairsMaxTimes)}};
    // The salary comes last on the page but ahead of the limits in the celebration.
    benefits.insert(isPage ? benefits.end() : benefits.begin(),
                    {"、每日官品俸祿", std::to_string(office.salaryFormat.amount), "元寶"});
    if (office.unLockServantID > 0)
        benefits.insert(benefits.begin(), {"、解鎖門客-", ServantModel::getName(office.unLockServantID)});
    // Numbered last, so the numbers follow the final order. With a servant to unlock, the salary
    // is 6 on the page and 2 in the celebration.
    for (std::size_t index = 0; index < benefits.size(); ++index)
        benefits[index].label.insert(0, std::to_string(index + 1));
    return benefits;
}

}  // namespace tavorin::profile
