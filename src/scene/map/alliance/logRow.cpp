/*
 * Turns alliance log entries into coloured text and into records for the log list. An entry's type
 * selects both its sentence and its speaker, and the arguments are read by position, with a
 * meaning that differs from type to type. An entry that yields no sentence becomes an empty line
 * instead of an error. The records keep a copy of the entry and work out the words only when an
 * item is built.
 */
#include "scene/map/alliance/logRow.h"

#include "data/clientData.h"
#include "data/serverData.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/awardTexts.h"
#include "scene/map/alliance/allianceTables.h"
#include "ui/ui.h"
#include "util/lookUp.h"

namespace tavorin::alliance {
namespace {

constexpr Color highlight = Color::of(0x00d122);
constexpr double defaultWidth = 650;

// Gives an empty string for a number outside 1 to 4 or one without a table row. The caller takes
// that as a sign to drop the whole line.
std::string positionName(const Json& position) {
    const int number = position.asInteger();
    if (number < 1 || number > 4) return "";
    const auto* row = lookUp(clientData().data().alliancePosition, AlliancePosition{number});
    return row ? row->position : "";
}

/// The last boss of that level, as the log names it.
const BossRow* bossOfLevel(int level) {
    // The loop runs on after a match, so with several bosses of one level the last in table order
    // wins. Null means that no boss has that level.
    const BossRow* found = nullptr;
    for (const BossRow& row : serverData().table<BossRow>()) {
        if (row.bossLV == level) found = &row;
    }
    return found;
}

// An empty result means that the entry has no display; describeLogEntry relies on this. It is
// returned for types without a case, such as 13, and where a table row or position name that the
// sentence needs is not found.
std::vector<ui::TextPiece> lineOf(const LogEntry& entry) {
    const Json& args = entry.args;
    const auto green = [](std::string text) { return ui::TextPiece(std::move(text), highlight); };
    switch (entry.type) {
        case 0: return {"創建了聯盟"};
        case 1: {
            const BuildRow* row = serverData().table<BuildRow>().at(args.integer(2));
            if (!row) return {};
            return {"進行了" + row->buildName + "，獲得 " + gFunc::getAwardToStr(row->rewardFormat)};
        }
        case 2: return {"加入了聯盟"};
        case 3: return {"退出了聯盟"};
        case 4: return {"把大人 ", green(args.text(3)), " 逐出了聯盟。"};
        case 5: {
            const std::string from = positionName(args[4]);
            const std::string to = positionName(args[2]);
            // Both the old and the new position must be known, or the sentence would be left with
            // a gap.
            if (from.empty() || to.empty()) return {};
            return {"被 " + from, green(args.text(3)), " 任命為 " + to};
        }
        case 6: return {"更改了聯盟公告，請注意查看！"};
        case 7: {
            const BossRow* boss = bossOfLevel(args.integer(3));
            if (!boss) return {};
            // Argument 2 picks the currency: 1 takes the boss's wealth price, any other value its
            // gold price. Argument 3 is the level, used for the lookup and in the sentence.
            const bool isWealth = args.integer(2) == 1;
            const std::string price = std::to_string(isWealth ? boss->wealth : boss->gold);
            return {ui::TextPiece("花費 " + price + (isWealth ? "聯盟財富" : "元寶") + " 開啟了" + args.text(3) +
                                      "級副本，各位大人快快前往抵御BOSS！",
                                  gColor::green)};
        }
        case 8: {
            const AwardTuple award = parseAward(args[3]);
            return {ui::TextPiece("擊殺了" + args.text(2) + "級BOSS，獎勵 " + gFunc::getAwardToStr({award}),
                                  gColor::green)};
        }
        case 9: return {args.text(1) + "級BOSS在與各位大人苦戰后，逃離了戰場！"};
        case 10: return {"將聯盟名稱改為 " + args.text(3)};
        // Only the text "0" selects the word for closing; every other value, text or not, selects
        // the word for opening.
        case 11: return {std::string(args[2].isText() && args[2].asText() == "0" ? "關閉" : "開啟") + "了自由加入！"};
        case 12: return {"恭喜諸位大人，聯盟等級已升至 " + args.text(1) + " 級"};
        case 14: return {"把盟主之位轉讓給 ", green(args.text(2)), " 恭喜新盟主上任 "};
        case 15: return {"由于 ", green(args.text(1)), " 超過15天未上線 ，", green(args.text(2)), " 成為新盟主"};
        default: return {};
    }
}

// For most types argument 1 is the name of whoever acted. In types 9 and 12 it is a level, and in
// 15 it is the name that lineOf puts in the sentence, so these three must be listed here and get
// the fixed system speaker.
std::string speakerOf(int type, const Json& args) {
    switch (type) {
        case 9:
        case 12:
        case 15: return "系統公告";
        case 4:
        case 6:
        case 10:
        case 11: return "盟主：" + args.text(1);
        default: return "大人：" + args.text(1);
    }
}

}  // namespace

LogLine describeLogEntry(const LogEntry& entry) {
    LogLine described{.line = lineOf(entry)};
    // An entry without a line of its own shows as an empty one, and the rest of the log still shows.
    if (described.line.empty()) return described;
    described.speaker = speakerOf(entry.type, entry.args);
    // Compares with the very string that speakerOf returns for system types; the two literals must
    // be changed together.
    described.isSystem = described.speaker == "系統公告";
    return described;
}

gUI::Record newSpokenRecord(std::string time,
                            std::function<std::pair<ui::TextPiece, std::vector<ui::TextPiece>>()> words) {
    // `words` runs each time a closed item is built, not when the record is made, so table lookups
    // happen at that moment. For an open list it is not called at all.
    return {.time = std::move(time), .createItem = [words](double width, bool isOpen) {
                auto item = newGroup();
                if (isOpen) return item;
                const auto [speaker, line] = words();
                const auto name = item->insertWithTag(
                    "txtName", newText(speaker.text, {.size = 22, .color = speaker.color.value_or(gColor::orange)}));
                name->setAnchor(anchor::topLeft);
                item->insertWithTag("txtMultiInfo",
                                    ui::newMultiText({.texts = line, .width = width > 0 ? width : defaultWidth}),
                                    {0, 30});
                return item;
            }};
}

gUI::Record createNoticeItem(const LogEntry& entry) {
    // The entry is captured by value, so the record does not depend on the vector that it came
    // from.
    return newSpokenRecord(entry.time, [entry] {
        const LogLine described = describeLogEntry(entry);
        return std::pair(ui::TextPiece(described.speaker, described.isSystem ? gColor::red : gColor::orange),
                         described.line);
    });
}

gUI::Records createNoticeItems(const std::vector<LogEntry>& entries) {
    gUI::Records records;
    for (const LogEntry& entry : entries) records.push_back(createNoticeItem(entry));
    return records;
}

}  // namespace tavorin::alliance
