#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/bookModel.h"
#include "model/servantSkillModel.h"

namespace tavorin {

struct Halo {
    int haloID = 0;
    int haloLV = 0;

    /// The row of its level; null when there is no such level.
    const HaloLevelRow* getLevelConfig() const;
};

/// One attribute of a servant, with where it comes from. Only the total is rounded (down).
struct AttributeParts {
    Amount total = 0;
    double books = 0;  ///< 資質加成
    Amount pills = 0;  ///< 丹丸加成
    double wives = 0;  ///< 紅顏技能
    double halos = 0;  ///< 光環加成, the honour group's bonus included
};

/// A servant: the player's record of one, or a short-lived one made from an id, such as a rival's.
class ServantModel {
public:
    // The two honour groups, whose members raise each other by a rate that grows with the number owned.
    static constexpr int groupOfFourType = 6;
    static constexpr int groupOfFiveType = 7;
    static constexpr std::array tAdd4 = {0.15, 0.3, 0.45, 0.6};
    static constexpr std::array tAdd5 = {0.2, 0.4, 0.6, 0.8, 1.0};

    ServantModel() = default;
    explicit ServantModel(int id) { setServantID(id); }

    bool isLock = true;
    int servantID = 0;
    std::string name;
    int lv = 1;
    Amount exp = 0;
    bool isUserServant = false;
    Attribute specialtyID{};
    int honorID = 1;  ///< The servant's honour grade.
    Amount bookExp = 0;
    Amount skillExp = 0;
    int servantType = 0;
    int sort = 0;
    ByAttribute<double> wifeBonus;     ///< From wives' skills, in points.
    ByAttribute<double> wifeBonusAdd;  ///< The same, in per cent of the base attribute.
    std::map<int, Amount> props;       ///< The pills taken, by prop id.
    std::vector<BookModel> books;
    std::map<int, ServantSkillModel> skills;
    std::vector<Halo> halos;
    std::vector<std::string> tChat = {"何人膽敢與吾爭鋒！"};
    std::string servantInfo = "暫無簡介。";

    /// Fills the record from the tables, with every book at level 1.
    void setServantID(int id);
    /// An unlocked servant also enters the player's `bookServants`.
    void initBooks(const std::vector<IdAndLevel>& rows);
    void initSkills(const std::vector<IdAndLevel>& rows);
    void initHalo(const std::vector<IdAndLevel>& rows);

    /// Empty for an unknown id.
    static std::string getName(int servantID);
    std::string getSpecialtyName() const;
    BookModel* findBook(int bookID);
    std::vector<IdAndLevel> getBriefBooks() const;

    // Aptitude, and the attributes that grow from it.
    Amount getBookAttr(Attribute attribute) const;
    Amount getBookTotalAttr() const;
    Amount getAttr(Attribute attribute) const { return getAttrParts(attribute).total; }
    AttributeParts getAttrParts(Attribute attribute) const;
    Amount getTotalAttr() const;

    // In a fight.
    Amount getSoldier() const;
    Amount getFightValue() const;
    /// The chance of a critical hit, as a fraction.
    double getCritRatio() const;
    /// Its extra damage, as a fraction.
    double getCritAdd() const;

    // Levels and honour grades. A row that does not exist is null, and its limits are 0.
    const ServantLvRow* getCurLvConfig() const;
    const ServantLvRow* getNextLvConfig() const;
    const ServantHonorRow* getHonorConfig() const;
    int getMaxLv() const;
    int getBookMaxLV() const;

    /// Whether the servant has a bonus of a group or a halo to show.
    bool getIsHadHonorAdd() const;
    /// "全屬性增加10%"
    static std::string getHaloTableToStr(const HaloEffect& effect);

    /// One of the servant's lines, never the same twice in a row.
    std::string getRandomChat();

private:
    Amount pillPoints(Attribute attribute) const;
    double groupRate(Attribute attribute) const;
    double haloBonus(Attribute attribute, double base) const;
    double skillValue(int skillID) const;

    int lastRandomIndex_ = 0;
};

}  // namespace tavorin
