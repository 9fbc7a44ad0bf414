/*
 * Builds servants from the rule tables and works out their attributes, fighting strength and
 * display texts. setServantID lays down the starting halos, books and skills through the same init
 * methods that later take the server's lists, and each of those replaces what was there. Attribute
 * sums are computed anew on every call from books, pills, group, halos and wives. They also rest
 * on the shared player state: its feature switches and the servants owned decide the bonuses, and
 * initBooks enters holders in its bookServants.
 */
#include "model/servantModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "data/clientData.h"
#include "engine/core/log.h"
#include "model/userModel.h"
#include "util/common.h"
#include "util/numlib.h"

namespace tavorin {
namespace {

constexpr Amount soldiersPerLevel = 5'000;

std::vector<IdAndLevel> startingBooks(const ServantRow& row) {
    std::vector<IdAndLevel> books;
    books.reserve(row.books.size());
    for (const int bookID : row.books) books.push_back({.id = bookID, .level = 1});
    return books;
}

std::vector<IdAndLevel> startingHalos(const ServantRow& row) {
    std::vector<IdAndLevel> halos;
    for (const int haloID : row.halo) {
        // The starting level comes from the halo's base row; a halo without one is left out.
        if (const auto* base = serverData().row<ServantHaloBaseRow>(haloID)) halos.push_back({haloID, base->lv});
    }
    return halos;
}

std::vector<std::string> chatLines(int servantID) {
    const ServantChatRow* chat = serverData().table<ServantChatRow>().find(servantID);
    if (chat && !chat->content.empty()) return chat->content;
    return {"有我相助，必將如虎添翼！"};
}

// The rate depends on how many servants of the type are owned, and counts beyond the list use its
// last entry. With four rates, 3 owned takes index 2 and 6 owned takes index 3.
double rateByMembersOwned(std::span<const double> rates, int servantType) {
    const std::size_t owned = userModel().getExistServantByType(servantType).size();
    // None owned is handled apart, because subtracting 1 from an unsigned 0 would give a huge
    // index.
    return owned == 0 ? 0 : rates[std::min(owned, rates.size()) - 1];
}

bool raises(const HaloEffect& effect, Attribute attribute) {
    return std::ranges::find(effect.attributes, attribute) != effect.attributes.end();
}

std::string raisedAttributesText(const HaloEffect& effect) {
    // An effect that raises all the attributes gets one collective word instead of a list.
    if (std::ranges::all_of(allAttributes, [&](Attribute each) { return raises(effect, each); })) return "全屬性";

    constexpr ByAttribute<std::string_view> names = {"武力", "智力", "政治", "魅力"};
    std::string text;
    for (const Attribute attribute : effect.attributes) {
        // Values outside allAttributes have no entry in names and are passed over.
        if (std::ranges::count(allAttributes, attribute) == 0) continue;
        // Each name is put in front of the text so far, so the names read in the reverse of the
        // effect's order.
        text = fmt::format("{}{}{}", names[attribute], text.empty() ? "" : "、", text);
    }
    return text + "屬性";
}

}  // namespace

// Null when either the halo or its level is not in the tables; haloBonus then skips the halo.
const HaloLevelRow* Halo::getLevelConfig() const {
    const ServantHaloRow* halo = serverData().row<ServantHaloRow>(haloID);
    return halo ? halo->haloLVConfig.find(haloLV) : nullptr;
}

void ServantModel::setServantID(int id) {
    servantID = id;
    const ServantRow* row = serverData().row<ServantRow>(id);
    // An unknown id is still stored, but everything else stays as it was.
    if (!row) return;

    name = row->name;
    specialtyID = row->specialtyID;
    servantType = row->servantType;
    sort = row->sort;
    initHalo(startingHalos(*row));
    // Has to follow the id and the name, which initBooks copies into the books and the list of
    // holders.
    initBooks(startingBooks(*row));
    initSkills(row->skills);
    tChat = chatLines(id);
    servantInfo = valueOr(clientData().data().servantInfo, id, "暫無簡介。");
}

void ServantModel::initBooks(const std::vector<IdAndLevel>& rows) {
    books.clear();
    for (const auto& [bookID, level] : rows) {
        // Books that the tables do not know are skipped, so the result may be shorter than the
        // list given.
        if (!serverData().row<BookRow>(bookID)) continue;
        BookModel& book = books.emplace_back();
        book.setBookID(bookID);
        book.bookLV = level;
        book.servantID = servantID;
        book.isUserServant = isUserServant;

        // The lookup creates the book's entry even while the servant is locked, so a book without
        // holders has an empty map.
        auto& holders = userModel().data.bookServants[bookID];
        // Only an unlocked servant is a holder. Calling this again adds no second entry, since
        // emplace keeps an existing one.
        if (!isLock) holders.emplace(servantID, name);
    }
}

void ServantModel::initSkills(const std::vector<IdAndLevel>& rows) {
    skills.clear();
    // A skill needs its holder: a reply that names no servant, such as a damaged one, may still list skills.
    if (servantID == 0) return;
    for (const auto& [skillID, level] : rows) {
        if (skillID == 0 || !serverData().row<ServantSkillRow>(skillID)) continue;
        // A skill listed twice is created once and ends with the later level.
        skills.try_emplace(skillID, skillID, servantID).first->second.skillLV = level;
    }
}

void ServantModel::initHalo(const std::vector<IdAndLevel>& rows) {
    halos.clear();
    // Unknown halos are kept here and merely give no bonus later.
    for (const auto& [haloID, level] : rows) halos.push_back({.haloID = haloID, .haloLV = level});
}

std::string ServantModel::getName(int servantID) {
    const ServantRow* row = serverData().table<ServantRow>().find(servantID);
    return row ? row->name : "";
}

std::string ServantModel::getSpecialtyName() const {
    // Qualified because the plain name would find this member and not the free function.
    return tavorin::getSpecialtyName(specialtyID);
}

// The pointer leads into books and is no longer valid after initBooks has rebuilt the list.
BookModel* ServantModel::findBook(int bookID) {
    const auto found = std::ranges::find(books, bookID, &BookModel::bookID);
    return found == books.end() ? nullptr : &*found;
}

std::vector<IdAndLevel> ServantModel::getBriefBooks() const {
    std::vector<IdAndLevel> brief;
    brief.reserve(books.size());
    for (const BookModel& book : books) brief.push_back({.id = book.bookID, .level = book.bookLV});
    return brief;
}

// This is the servant's aptitude for the attribute: the sum over the books of that specialty
// alone.
Amount ServantModel::getBookAttr(Attribute attribute) const {
    Amount sum = 0;
    for (const BookModel& book : books) {
        if (book.specialtyID == attribute) sum += book.getAttr();
    }
    return sum;
}

Amount ServantModel::getBookTotalAttr() const {
    Amount sum = 0;
    for (const BookModel& book : books) sum += book.getAttr();
    return sum;
}

AttributeParts ServantModel::getAttrParts(Attribute attribute) const {
    // The servers round the same sum, so the order of these operations matters.
    const double level = lv;
    const auto aptitude = static_cast<double>(getBookAttr(attribute));
    const Amount pills = pillPoints(attribute);
    // (level - 1) * (level + 2) / 2 is the sum of the numbers from 2 to level, so reaching level k
    // adds a fifth of k times the aptitude. At level 10 with aptitude 20 and 50 points from pills:
    // 54 * 20 * 0.2 = 216, plus 200, plus 50, gives 466.
    const double base = (level - 1) * (level + 2) / 2 * aptitude * 0.2 + aptitude * 10 + static_cast<double>(pills);

    const double fromGroup = base * groupRate(attribute);
    const double fromHalos = haloBonus(attribute, base);
    // A fixed amount plus a percentage of the base: 30 and 10% on a base of 466 give 76.6. Group,
    // halos and wives all work on the same base, so their rates add up and do not compound.
    const double fromWives = wifeBonus[attribute] + base * wifeBonusAdd[attribute] / 100;
    // The integer part is taken once, from the whole sum; cutting each part first could give a
    // lower total. The group's bonus is reported together with the halos, and the books' part is
    // the base without the pills.
    return {.total = common::getIntPart(base + fromGroup + fromHalos + fromWives),
            .books = base - static_cast<double>(pills),
            .pills = pills,
            .wives = fromWives,
            .halos = fromGroup + fromHalos};
}

Amount ServantModel::getTotalAttr() const {
    Amount sum = 0;
    for (const Attribute attribute : allAttributes) sum += getAttr(attribute);
    return sum;
}

Amount ServantModel::pillPoints(Attribute attribute) const {
    double points = 0;
    for (const auto& [propID, count] : props) {
        const ServantPill* pill = lookUp(clientData().data().servantProps, propID);
        // A prop that is not a pill is logged and adds nothing.
        if (!pill) logs::debug(fmt::format("prop {} is not a pill", propID));
        if (pill && pill->specialtyID == attribute) points += static_cast<double>(count) * pill->value;
    }
    return common::getIntPart(points);
}

// The result is a factor and not a percentage: 0.1 adds a tenth of the base. The group of four
// raises force and political, the group of five force alone, and other types get nothing.
double ServantModel::groupRate(Attribute attribute) const {
    if (!userModel().data.isOpenServantHonor) return 0;
    if (servantType == groupOfFourType && (attribute == Attribute::force || attribute == Attribute::political)) {
        return rateByMembersOwned(tAdd4, servantType);
    }
    if (servantType == groupOfFiveType && attribute == Attribute::force) return rateByMembersOwned(tAdd5, servantType);
    return 0;
}

double ServantModel::haloBonus(Attribute attribute, double base) const {
    if (!userModel().data.isOpenServantIntensify) return 0;
    double bonus = 0;
    for (const Halo& halo : halos) {
        const HaloLevelRow* level = halo.getLevelConfig();
        if (!level) continue;
        const HaloEffect& effect = level->effectFormat;
        if (!effect.isAttributeBonus || !raises(effect, attribute)) continue;
        // On a base of 466, an amount of 10 adds 46.6 as a percentage and 10 as a fixed bonus.
        bonus += effect.isPercentage ? base * effect.amount / 100 : effect.amount;
    }
    return bonus;
}

Amount ServantModel::getSoldier() const {
    return lv * soldiersPerLevel;
}

Amount ServantModel::getFightValue() const {
    // Soldiers are multiplied by the books' force aptitude, not by the full force, which is added
    // once afterwards. Level 10 with aptitude 20 gives 50,000 * 20 = 1,000,000 before that.
    const double troops = static_cast<double>(getSoldier()) * getBookAttr(Attribute::force);
    return common::getIntPart(troops + getAttr(Attribute::force));
}

double ServantModel::getCritRatio() const {
    return skillValue(ServantSkillModel::critRatioSkillID);
}

double ServantModel::getCritAdd() const {
    return skillValue(ServantSkillModel::critDamageSkillID);
}

double ServantModel::skillValue(int skillID) const {
    const ServantSkillModel* skill = lookUp(skills, skillID);
    // A skill that the servant lacks counts as 0.
    return skill ? skill->getValue() : 0;
}

const ServantLvRow* ServantModel::getCurLvConfig() const {
    return serverData().table<ServantLvRow>().find(lv);
}

const ServantLvRow* ServantModel::getNextLvConfig() const {
    return serverData().table<ServantLvRow>().after(lv);
}

const ServantHonorRow* ServantModel::getHonorConfig() const {
    return serverData().row<ServantHonorRow>(honorID);
}

int ServantModel::getMaxLv() const {
    const ServantHonorRow* honor = getHonorConfig();
    // Without a row for the honour the cap is 0, as it is for books below.
    return honor ? honor->maxServantLV : 0;
}

int ServantModel::getBookMaxLV() const {
    const ServantHonorRow* honor = getHonorConfig();
    return honor ? honor->maxBookLV : 0;
}

bool ServantModel::getIsHadHonorAdd() const {
    // Types 0 and 4 stand for no group here; such a servant qualifies only by having a halo.
    const bool belongsToAGroup = servantType != 0 && servantType != 4;
    return belongsToAGroup || !halos.empty();
}

std::string ServantModel::getHaloTableToStr(const HaloEffect& effect) {
    // Only attribute bonuses have a text; other effects give an empty one.
    if (!effect.isAttributeBonus) return "";
    return fmt::format("{}增加{}{}", raisedAttributesText(effect), numlib::text(effect.amount),
                       effect.isPercentage ? "%" : "");
}

std::string ServantModel::getRandomChat() {
    if (tChat.empty()) return "";
    const int count = static_cast<int>(tChat.size());
    int index = rng().upTo(count);
    // Avoids saying the same line twice running: a repeated 3 becomes 2, and a repeated 1 becomes
    // 2. With a single line min gives 1, and it is repeated.
    if (index == lastRandomIndex_) index = index > 1 ? index - 1 : std::min(2, count);
    lastRandomIndex_ = index;
    // The index counts from 1, the list from 0.
    return tChat[index - 1];
}

}  // namespace tavorin
