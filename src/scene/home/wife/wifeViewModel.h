#pragma once

#include <array>

#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/stockLabel.h"
#include "gamelib/viewModel.h"
#include "model/childModel.h"
#include "model/wifeModel.h"

namespace tavorin::wives {

inline constexpr int energyProp = 53;
inline constexpr std::array grandRewardProps = {22, 29, 47, 48};

/// What the notice of a birth tells. Of twins it has the first one's talent, and the rest from the last.
struct Birth {
    int childID = 0;
    Sex sex = Sex::unknown;
    int talentLV = 0;
};

/// What came of a favour or of a random summons.
struct Encounter {
    int wifeID = 0;
    double exp = 0;
    std::optional<double> favor;  ///< A summons brings none.
    bool isMiracle = false;
    std::optional<Birth> birth;
};

struct RewardGain {
    double favor = 0;
    double charm = 0;
};

/// One wife's share of a one-key summons.
struct SummonsShare {
    int wifeID = 0;
    Amount newExp = 0;
    int miracles = 0;
};

struct WifeLists {
    std::vector<int> met;
    std::vector<int> unmet;
};

/// The wives, the energy for summoning them, and their rewards and skills.
class WifeViewModel : public ViewModel {
public:
    void reqEnter(Action done) override;
    void reqSexualBeauty(int wifeID, Callback<void(const Encounter&)> done);
    void reqGrantRewardBeauty(int wifeID, int propID, Callback<void(const RewardGain&)> done);
    void reqRandomSubpoena(Callback<void(const Encounter&)> done);
    void reqRecoverEnergy(int propID, Action done);
    /// `index` is the skill's position in her list, from 1.
    void reqUpSkill(int wifeID, int index, Amount needExp, Action done);
    /// The new experience waits in `expInfo` until `addWifeExp`, so that the gains can be shown first.
    void reqOnekeySubpoena(Action done);

    const std::vector<SummonsShare>& expInfo() const { return expInfo_; }
    void addWifeExp();
    /// Brings the energy up to date, and gives it.
    gUI::Stock energy();

    static WifeLists getDeblockBeauty();
    /// Her position among the player's wives, from 1.
    static std::optional<int> getIndex(int wifeID);
    /// In gold.
    static Amount getFavourCost(const WifeModel& wife);
    /// What the next level costs; nothing at the highest.
    static std::optional<Amount> getNeedExp(const WifeSkill& skill);
    /// Whether one of her skills can be raised now.
    static bool isAddSkillLv(const WifeModel& wife);
    /// Whether the player has anything to reward a wife with.
    static bool getAwardRed();
    /// The name of a set of attributes: "武力、智力屬性".
    static std::string_view getAddArrt(int attributeCode);
    static std::string getEffectText(const WifeSkillEffect& effect, double level);
    /// One of her lines, at random.
    static std::string getWifeText(int wifeID);

private:
    void mappingEnter(const Json& enterData);
    void takeEnergy(const Row& pair);

    gFunc::RegeneratingCount energy_;
    std::vector<SummonsShare> expInfo_;
};

}  // namespace tavorin::wives
