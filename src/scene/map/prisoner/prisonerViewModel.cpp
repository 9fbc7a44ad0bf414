/*
 * Keeps the state of the prisoners' education and asks the server to change it. Both requests are
 * answered with an info row that mappingEnter copies into the fields; entry also rebuilds the list
 * of captured prisoners from the map table. The current prisoner, his blood and the reasons for a
 * refusal are worked out from those fields on each call, so they need no upkeep of their own.
 */
#include "scene/map/prisoner/prisonerViewModel.h"

#include <fmt/ranges.h>

#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gUI/toast.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "util/text.h"

namespace tavorin::prison {
namespace {

constexpr int specialImageID = 17;

// The comparison is strict: with the player at map 12, a prisoner of map 11 is captured and one of
// map 12 is not yet.
bool isCaptured(const MapRow& map) {
    return map.prisonerID != 0 && map.mapID < userModel().data.map.mapID;
}

// The prisoner table has no picture, so it is set here, on a copy that leaves the table's row as
// it was.
Prisoner recordOf(int number, int imageID) {
    Prisoner record = PrisonerViewModel::getPrisonerConfig(number);
    record.imageID = imageID;
    return record;
}

}  // namespace

Prisoner Prisoner::parse(const Json& record) {
    return {.prisonerID = record.integer("prisonerID"),
            .name = record.text("name"),
            .needPrestige = record.amount("needPrestige"),
            .maxTimes = record.integer("maxTimes"),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

bool PrisonerViewModel::getIsOpen() const {
    return serverData().table<MapRow>().findIf(isCaptured) != nullptr;
}

void PrisonerViewModel::reqEnter(Action done) {
    request(
        {.cmd = "100200"},
        [this](const Json& reply) {
            mappingEnter(reply);
            progressHadPrisonerConfig();
        },
        done);
}

void PrisonerViewModel::mappingEnter(const Json& reply) {
    const Row& info = reply["info"];
    prestige = info.amount(1);
    // Positions count from 1, so a reply of 0 becomes the first prisoner.
    prisonerID = std::max(info.integer(2), 1);
    fightTimes = info.integer(3);
}

void PrisonerViewModel::progressHadPrisonerConfig() {
    hadPrisonerConfig.clear();
    regularCount_ = 0;
    for (const MapRow& map : serverData().table<MapRow>()) {
        if (map.prisonerID != 0) ++regularCount_;
        if (isCaptured(map)) hadPrisonerConfig.push_back(recordOf(map.prisonerID, map.bossID));
    }
    // The special prisoner joins only when every regular one is captured. He then stands at
    // regularCount_ + 1, and this is what lets isCurrentRegular compare a position with
    // regularCount_.
    if (userModel().data.isOpenDeath && capturedCount() == regularCount_)
        hadPrisonerConfig.push_back(recordOf(Prisoner::specialID, specialImageID));
}

std::optional<std::string_view> PrisonerViewModel::findRefusal() const {
    // Must come first, as the next check reads through current().
    if (!current()) return "所有犯人已教育！";
    if (current()->needPrestige > prestige) return "名望不足！";
    if (userModel().sceneData.isOnePrisoner && !isOneKeyUnlocked()) return "解鎖條件：解鎖第4個囚犯";
    return {};
}

void PrisonerViewModel::reqFight(Callback<void(const Awards&)> done) {
    if (const auto refusal = findRefusal()) {
        gUI::toast(*refusal);
        return;
    }
    // The new state is stored and the awards are credited before they are returned, so the view
    // finds the model up to date when it shows them.
    const auto receive = [this](const Json& reply) {
        mappingEnter(reply);
        const Awards awards = parseAwards(reply["info"].list(4));
        userModel().award(awards);
        return awards;
    };
    request({.cmd = userModel().sceneData.isOnePrisoner ? "100202" : "100201", .data = {{"prisonerID", prisonerID}}},
            receive, done);
}

const Prisoner* PrisonerViewModel::current() const {
    // The position counts from 1 and the vector from 0. The pointer leads into hadPrisonerConfig,
    // so it must not be kept across a new entry, which rebuilds the list.
    return prisonerID >= 1 && prisonerID <= capturedCount() ? &hadPrisonerConfig[prisonerID - 1] : nullptr;
}

double PrisonerViewModel::bloodPercent() const {
    const double maxTimes = getPrisonerConfig(prisonerID).maxTimes;
    // With 20 educations a day and 5 taken this gives (20 - 5) / 20 * 100 = 75. A limit of 0 gives
    // 0 and avoids the division.
    return maxTimes > 0 ? (maxTimes - fightTimes) / maxTimes * 100 : 0;
}

bool PrisonerViewModel::isOneKeyUnlocked() const {
    return checkLimit(OneKeyFeature::prisoner, capturedCount());
}

Amount PrisonerViewModel::dailyOutput() {
    const MapRow* cleared = userModel().getPreMapConfig();
    return cleared ? cleared->prestige : 0;
}

Prisoner PrisonerViewModel::getPrisonerConfig(int number) {
    const Table<Prisoner>& table = serverData().table<Prisoner>();
    const Prisoner* row = table.find(number) ? table.find(number) : table.last();
    // An empty table has no last row either, and a default record is returned.
    return row ? *row : Prisoner{};
}

// The full-width bracket is preferred: the plain one is used only in a name without it. Splitting
// removes the brackets, so each line after the first gets its own back, and "甲(乙)" becomes "甲" and
// "(乙)".
std::vector<std::string> PrisonerViewModel::getSplitName(std::string_view name) {
    const std::string_view bracket = name.find("（") != name.npos ? "（" : "(";
    std::vector<std::string> lines = common::split(name, bracket);
    for (std::size_t line = 1; line < lines.size(); ++line) lines[line].insert(0, bracket);
    return lines;
}

std::string PrisonerViewModel::getAwardToStr(const Awards& awards) {
    std::vector<std::string> names;
    for (const AwardTuple& award : gFunc::conbineFormat(awards)) names.push_back(userModel().getFormatName(award));
    return fmt::to_string(fmt::join(names, "、"));
}

}  // namespace tavorin::prison
