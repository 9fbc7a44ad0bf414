/*
 * Keeps each chat channel as a list of messages in the area's or the shared state and answers the
 * client's polls from it. `on`, `byChatType` and `forMembers` bind an operation to a channel; the
 * operation first lets the computer-made players catch up, then posts or reads. `messagesOf` picks
 * the list and `post` alone adds to it, keeping the times strictly rising, on which paging and
 * catching up rely. No timer runs: chatter is made up when a request asks for the channel.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "base/awards.h"
#include "base/contestAreas.h"
#include "base/household.h"
#include "base/players.h"
#include "engine/core/utf8.h"

namespace tavorin::server {
namespace {

// The numeric values shift the turns in `catchUpChatter`, so reordering the channels changes who
// says what.
enum class Channel { area, alliance, cross, contest };

constexpr int hornProp = 129;
constexpr int untitledCostume = 84;
constexpr int pollMilliseconds = 5'000;
constexpr std::size_t longestMessage = 40;
constexpr std::size_t pageSize = 10;
constexpr std::size_t keptMessages = 60;
constexpr int crossAreas = 23;

constexpr Time chatterInterval = 90;
constexpr auto chatter = std::to_array<const char*>({
    "各位大人早，今日的俸祿都領了麼？",
    "剛升了一品，特來報喜！",
    "士兵又打光了，這一關好難。",
    "門客的書籍記得升，資質比等級要緊。",
    "犬子剛中舉人，誠心求一門親事。",
    "政務堆成山，師爺又在催了。",
    "尋訪遇見一位佳人，可惜緣分未到。",
    "銀兩不夠用，先把智力門客練起來。",
    "新來的，請諸位前輩多多關照。",
    "翰林院還有空位，歡迎同來編修。",
    "糧草要留著招兵，別都拿去賑災。",
    "今日運勢不錯，連出兩次神跡！",
    "牢裡的犯人別忘了教育。",
    "通商走到第幾國了？我卡在半路。",
    "榜首那位大人的勢力真是望塵莫及。",
    "歇息片刻，回頭再來收租。",
});

/// "2016-01-31 08:05:09". These texts sort as the times do, and the client pages by them.
std::string timeText(Time time) {
    using namespace std::chrono;
    // Time counts seconds from the start of 2016: 2621109 is 30 days, 8 hours, 5 minutes and 9
    // seconds, hence the text above.
    const year_month_day date = sys_days(year(2016) / January / 1) + days(time / server::day);
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time % server::day / hour, time % hour / minute, time % minute);
}

Json::Array& messagesOf(Call& call, Channel channel) {
    // Area and cross chat both use the key "all" and stay apart only because one lies in the
    // area's state and the other in the shared one.
    Json& chat = (channel == Channel::area || channel == Channel::alliance ? call.area : call.shared).edit("chat");
    switch (channel) {
        case Channel::alliance: return chat.edit("alliance" + call.role["alliance"].text("allianceID")).editElements();
        case Channel::contest: return chat.edit("contest" + keyOf(call.request.integer("rankType"))).editElements();
        default: return chat.edit("all").editElements();
    }
}

// The returned reference points into the list and holds only until the list changes again. If the
// last message is at second 500, another sent in that second gets 501. Name, title and level are
// stored with the message, so an old one keeps those its sender had then.
Json& post(Json::Array& messages, const Player& sender, std::string_view text, Time time) {
    // No two messages share a second, or a page that ends on the first would lose the second.
    if (!messages.empty()) time = std::max(time, messages.back().amount("time") + 1);
    if (messages.size() >= keptMessages) messages.erase(messages.begin());
    return messages.emplace_back(Json::object({{"userID", sender.userID},
                                               {"nickName", sender.nickName},
                                               {"areaType", sender.areaType},
                                               {"vipLV", sender.vipLV},
                                               {"honorID", sender.honorID == untitledCostume ? 0 : sender.honorID},
                                               {"text", text},
                                               {"time", time}}));
}

/// Who of the computer-made players speaks at a turn: those of the own area, of both areas of the contest, or of all.
int chatterArea(const Call& call, Channel channel, std::size_t turn) {
    const int rival = contestRivalArea(call.areaType);
    switch (channel) {
        case Channel::area: return call.areaType;
        // In the same order whichever of the two areas asks, as they share the channel.
        case Channel::contest: return turn % 2 == 0 ? std::min(call.areaType, rival) : std::max(call.areaType, rival);
        default: return static_cast<int>(turn % crossAreas) + 1;
    }
}

/// Adds what the computer-made players have said since the last message.
void catchUpChatter(Call& call, Channel channel) {
    if (channel == Channel::alliance) return;
    Json::Array& messages = messagesOf(call, channel);
    // Goes on from the last message, but at most 16 * 90 = 1440 seconds back. With now at 10000
    // and a last message at 9700, lines appear at 9790, 9880 and 9970; the next request starts
    // from 9970, so none is added twice.
    Time time = call.now - std::ssize(chatter) * chatterInterval;
    if (!messages.empty()) time = std::max(time, messages.back().amount("time"));
    for (time += chatterInterval; time <= call.now; time += chatterInterval) {
        const auto turn = static_cast<std::size_t>(time / chatterInterval) + static_cast<std::size_t>(channel) * 5;
        const std::vector<Player> players = computerPlayers(chatterArea(call, channel, turn));
        // The list of players must not be empty, as its size is the divisor.
        post(messages, players[turn * 7 % players.size()], chatter[turn % chatter.size()], time);
    }
}

// Fields are told apart by position alone, and the alliance rows have an order of their own. The
// time goes out as text, the form in which `page` compares it with `loadTime`.
Row messageRow(Channel channel, const Json& message) {
    const std::string time = timeText(message.amount("time"));
    if (channel == Channel::alliance) {
        return Json::array({message["areaType"], 0, message["userID"], message["nickName"], message["text"], time,
                            message["vipLV"], message["honorID"], message["position"]});
    }
    return Json::array({message["userID"], message["nickName"], message["areaType"], message["text"], time,
                        message["vipLV"], message["honorID"]});
}

/// All messages after `loadTime`, a page of those before it or, without one, the newest page.
Json::Array page(Call& call, Channel channel) {
    const std::string loadTime = call.request.text("loadTime");
    const bool wantsOlder = call.request.flag("msgType");
    Json::Array rows;
    for (const Json& message : messagesOf(call, channel)) {
        const std::string time = timeText(message.amount("time"));
        // Both comparisons are strict, so the message whose time the client names is not sent
        // again.
        if (loadTime.empty() || (wantsOlder ? time < loadTime : time > loadTime))
            rows.push_back(messageRow(channel, message));
    }
    // Newer messages go out uncut, as dropping some would leave a gap. Otherwise the last ten rows
    // stay: of 25 older messages the 15 oldest are dropped, and the next request for older ones
    // reaches them.
    if ((wantsOlder || loadTime.empty()) && rows.size() > pageSize) rows.erase(rows.begin(), rows.end() - pageSize);
    return rows;
}

int officeToSpeak(const Call& call, Channel channel) {
    return channel == Channel::cross ? call.area.integer("areaChatOffice", 3) : call.area.integer("chatOffice", 1);
}

Json replyWith(const Call& call, Json info) {
    const Json config = Json::array(
        {pollMilliseconds, pollMilliseconds, officeToSpeak(call, Channel::area), officeToSpeak(call, Channel::cross)});
    return Json::object({{"info", std::move(info)}, {"config", config}});
}

// Unlike `fetch`, gives the message as one bare row instead of a list of rows, and an empty array
// when nobody has spoken.
Json newest(Call& call, Channel channel) {
    catchUpChatter(call, channel);
    const Json::Array& messages = messagesOf(call, channel);
    return replyWith(call, messages.empty() ? Json::array() : messageRow(channel, messages.back()));
}

Json fetch(Call& call, Channel channel) {
    catchUpChatter(call, channel);
    return replyWith(call, page(call, channel));
}

/// The sender is the session's role, whatever name, title and level the request claims.
Json speak(Call& call, Channel channel, bool costsHorn) {
    const std::string text = call.request.text("msgContext", call.request.text("msgContent"));
    // The length is taken after decoding, since a Chinese character fills three bytes in UTF-8.
    require(!text.empty() && utf8::decode(text).size() <= longestMessage, "發言內容有誤");
    require(channel == Channel::alliance || call.role.integer("officeLV") >= officeToSpeak(call, channel), "官品不足");
    // Taken after the checks, so that a refused message costs no horn.
    if (costsHorn) take(call, AwardTuple::prop(hornProp));
    // Must come before the post: catching up starts from the last message, so the new one would
    // hide the chatter due before it.
    catchUpChatter(call, channel);
    Json& message = post(messagesOf(call, channel), playerOf(call, call.role), text, call.now);
    if (channel == Channel::alliance) message.set("position", call.role["alliance"].integer("position"));
    return replyWith(call, page(call, channel));
}

Json send(Call& call, Channel channel) {
    return speak(call, channel, false);
}

/// Only the game server's own command for the cross-server chat takes a horn; the chat server's is free.
Json sendByHorn(Call& call, Channel channel) {
    return speak(call, channel, true);
}

Json report(Call& call) {
    require(findPlayer(call, call.request.integer("userID")).has_value(), "玩家不存在");
    increase(call.area.edit("chatReports"), keyOf(call.request.integer("userID")));
    return {};
}

using Operation = Json (*)(Call&, Channel);

auto on(Channel channel, Operation operation) {
    return [=](Call& call) { return operation(call, channel); };
}

auto byChatType(Operation operation) {
    // The channel is chosen at each request, not when the command is registered.
    return [=](Call& call) { return operation(call, call.request.flag("chatType") ? Channel::cross : Channel::area); };
}

// Answers a role without an alliance with sessionState 0 alone and does not run the operation,
// which may therefore take an alliance as given.
auto forMembers(Operation operation) {
    return [=](Call& call) {
        const bool isMember = call.role["alliance"].integer("allianceID") > 0;
        Json reply = isMember ? operation(call, Channel::alliance) : Json::object();
        reply.set("sessionState", isMember ? 1 : 0);
        return reply;
    };
}

const Feature chat({.commands = {{"0001_CT", byChatType(send)},
                                 {"0002_CT", byChatType(fetch)},
                                 {"0003_CT", byChatType(newest)},
                                 {"0004_CT", report},
                                 {"0006_CT", forMembers(send)},
                                 {"0007_CT", forMembers(fetch)},
                                 {"170101", on(Channel::cross, sendByHorn)},
                                 {"0010_CT", on(Channel::cross, fetch)},
                                 {"0011_CT", on(Channel::cross, newest)},
                                 {"0201_CT", on(Channel::contest, send)},
                                 {"0202_CT", on(Channel::contest, fetch)},
                                 {"0203_CT", on(Channel::contest, newest)}}});

}  // namespace
}  // namespace tavorin::server
