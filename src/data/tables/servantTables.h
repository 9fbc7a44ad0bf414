#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/attribute.h"
#include "data/awardTuple.h"
#include "data/serverData.h"

namespace tavorin {

/// A book, skill or halo with its level. On the wire it is [id, level].
struct IdAndLevel {
    int id = 0;
    int level = 1;

    bool operator==(const IdAndLevel&) const = default;
};

IdAndLevel parseIdAndLevel(const Row& row);

/// By servant id.
struct ServantRow {
    static constexpr std::string_view table = "servants";
    static ServantRow parse(const Json& record);

    int servantID = 0;
    std::string name;
    Attribute specialtyID{};
    int servantType = 0;
    int sort = 0;
    std::vector<int> books;  ///< The ids of all its groups of books, in order.
    Awards unLockFormat;     ///< The servant's price.
    std::vector<IdAndLevel> skills;
    std::vector<int> halo;
};

/// By book id.
struct BookRow {
    static constexpr std::string_view table = "books";
    static BookRow parse(const Json& record);

    int bookID = 0;
    std::string name;
    Attribute specialtyID{};
    int star = 0;
    int aptitude = 0;  ///< Attribute points a level.
    std::string content;
};

/// By level.
struct ServantLvRow {
    static constexpr std::string_view table = "servantLV";
    static ServantLvRow parse(const Json& record);

    int lv = 0;
    Amount exp = 0;  ///< What it takes to reach this level from the one below.
};

/// By attribute number.
struct SpecialtyRow {
    static constexpr std::string_view table = "specialty";
    static SpecialtyRow parse(const Json& record);

    Attribute specialtyID{};
    std::string name;
};

/// By star grade.
struct BookExpRow {
    static constexpr std::string_view table = "bookExp";
    static BookExpRow parse(const Json& record);

    int star = 0;
    Amount exp = 0;  ///< The book experience that any one level costs.
};

/// By honour grade.
struct ServantHonorRow {
    static constexpr std::string_view table = "servantHonor";
    static ServantHonorRow parse(const Json& record);

    int honorID = 0;
    std::string name;
    int maxServantLV = 0;
    int maxBookLV = 0;
    Awards needFormat;  ///< The cost of the promotion to this grade.
    Awards rewardFormat;
};

/// By skill id.
struct ServantSkillRow {
    static constexpr std::string_view table = "servantSkill";
    static ServantSkillRow parse(const Json& record);

    int skillID = 0;
    std::string name;
    std::string effectTxt;        ///< Shown after the value.
    double initial = 0;           ///< Per cent of effect a level.
    std::vector<Amount> expList;  ///< What it costs to reach each level, from level 1 on.
};

/// By servant id.
struct ServantChatRow {
    static constexpr std::string_view table = "servantChat";
    static ServantChatRow parse(const Json& record);

    int servantID = 0;
    std::vector<std::string> content;
};

/// By halo id.
struct ServantHaloBaseRow {
    static constexpr std::string_view table = "servantHaloBase";
    static ServantHaloBaseRow parse(const Json& record);

    int haloID = 0;
    int lv = 0;  ///< The starting level.
    std::string name;
    int imageID = 0;
};

/// What one level of a halo does.
struct HaloEffect {
    bool isAttributeBonus = false;  ///< Other kinds of effect mean nothing to the client.
    std::vector<Attribute> attributes;
    bool isPercentage = false;  ///< Of the base attribute; otherwise a flat amount.
    double amount = 0;
};

struct HaloLevelRow {
    static HaloLevelRow parse(const Json& record);

    int haloLV = 0;
    HaloEffect effectFormat;
    AwardTuple upgradeFormat;  ///< The cost of reaching this level.
};

/// By halo id.
struct ServantHaloRow {
    static constexpr std::string_view table = "servantHalo";
    static ServantHaloRow parse(const Json& record);

    int haloID = 0;
    Table<HaloLevelRow> haloLVConfig;  ///< By level.
};

/// "武力" and so on; empty without a row.
std::string getSpecialtyName(Attribute specialty);

}  // namespace tavorin
