#pragma once

#include "gamelib/viewModel.h"
#include "model/propModel.h"
#include "model/servantModel.h"

namespace tavorin::servants {

/// The servants' training. The server decides every outcome; each request copies it into the player's state before it
/// runs `done`.
class ServantViewModel : public ViewModel {
public:
    /// Fetches the servants' experience, once a login.
    void reqEnter(Action done) override;

    void reqUpServantLV(int servantID, Action done);
    /// By the strong prop, which may fail.
    void reqUpBookLv(const BookModel& book, int propID, Callback<void(bool hasLevelled)> done);
    void reqBookUPByExp(const BookModel& book, Callback<void(bool hasChanged)> done);
    /// By a scroll.
    void reqBookUpByProps(const BookModel& book, int propID, Callback<void(bool hasChanged)> done);
    void reqPromote(int servantID, const Awards& needFormat, Action done);
    void reqUpSkill(int servantID, int skillID, Callback<void(Amount levelsGained)> done);
    void reqUpHaloLV(int servantID, int haloID, const AwardTuple& cost, Action done);

    /// Whether the last level-up was a miracle.
    bool wasMiracle() const { return miracle_ > 0; }

private:
    /// What follows a reply once it has been read soundly.
    using Then = std::function<void()>;

    /// Sends a request about a servant. `receive` gets the servant's record as it is when the reply comes, and gives
    /// what follows; without the servant, nothing does.
    void send(std::string cmd, int servantID, Json::Members fields,
              std::function<Then(ServantModel&, const Json& reply)> receive);
    void sendBookProp(std::string cmd, const BookModel& book, int propID,
                      std::function<Then(BookModel&, int newLevel)> receive);

    int miracle_ = 0;
};

/// Those in service by their `sort`, then the exiled by id.
std::vector<ServantModel*> getUnLockServantsBySort();

bool isExiled(const ServantModel& servant);
/// A promotion alone lights no dot.
bool isCanShowRed(const ServantModel& servant);
bool isCanUpHonnor(const ServantModel& servant);
bool isCanUpSkill(const ServantModel& servant);
bool isCanUpBookByExp(const ServantModel& servant);
/// Null at the top grade.
const ServantHonorRow* getNextHonor(const ServantModel& servant);

/// The id of the prop that raises a book of that specialty by chance.
int getStrongBookProp(Attribute specialty);
/// The id of the scroll that raises a book of that grade for certain; only two to six stars have one.
std::optional<int> getScrollProp(int star);

std::vector<std::string> getWarmHintText();

}  // namespace tavorin::servants
