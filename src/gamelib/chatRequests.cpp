/*
 * Sends the chat commands and keeps one message list per channel up to date from the replies. A
 * fetch or a send takes its common fields from channelFields() and its starting point from
 * pagingKey(); the reply then passes checkMembership() and merge() before the caller's callback
 * runs. The lists serve as paging cursors too, so they must stay in order of time. Asking for the
 * newest message and reporting a message leave them unchanged.
 */
#include "gamelib/chatRequests.h"

#include <fmt/format.h>

#include "data/runtimeData.h"
#include "gamelib/gNet.h"
#include "model/userModel.h"

namespace tavorin {
namespace {

/// How a channel is spoken to. The servers really do spell the same field in several ways.
struct ChannelProtocol {
    // Null where the channel has no such command, as with the alliance, and reqEnterChat() then
    // throws.
    const char* newestCmd;
    const char* fetchCmd;
    const char* sendCmd;
    const char* textField;
    const char* vipField;
    std::optional<int> chatType;  ///< What the area's commands call the channel.
};

// A chatType is present only for the two channels that use the area's commands. Besides adding a
// field, it decides whether officeLV is sent and how the settings in a reply are read.
ChannelProtocol protocolOf(ChatChannel channel) {
    switch (channel) {
        using enum ChatChannel;
        case area: return {"0003_CT", "0002_CT", "0001_CT", "msgContext", "vipLv", 0};
        case crossByAreaCommands: return {"0003_CT", "0002_CT", "0001_CT", "msgContext", "vipLv", 1};
        case alliance: return {nullptr, "0007_CT", "0006_CT", "msgContent", "vipLV"};
        case cross: return {"0011_CT", "0010_CT", "170101", "msgContent", "vipLv"};
        case contest: return {"0203_CT", "0202_CT", "0201_CT", "msgContent", "vipLv"};
    }
    // Reached only by a value outside the enumeration, since each named channel returns above.
    throw std::logic_error("not a chat channel");
}

// Leaves position at none, as these rows carry no alliance position.
ChatMessage parseMessage(const Row& row) {
    return {.userID = row.amount(1),
            .nickName = row.text(2),
            .areaType = row.integer(3),
            .text = row.text(4),
            .sendTime = row.text(5),
            .vipLV = row.integer(6),
            .honorID = row.integer(7)};
}

// The alliance's rows have another layout, with the area first and the user in field 3, so the two
// parsers cannot be swapped.
ChatMessage parseAllianceMessage(const Row& row) {
    return {.userID = row.amount(3),
            .nickName = row.text(4),
            .areaType = row.integer(1),
            .text = row.text(5),
            .sendTime = row.text(6),
            .vipLV = row.integer(7),
            .honorID = row.integer(8),
            .position = AlliancePosition{row.integer(9)}};
}

Json::Members deviceFields() {
    return {{"deviceID", runtimeData().deviceID}, {"idfa", runtimeData().idfa}};
}

/// Who asks, and about which channel.
Json::Members channelFields(ChatChannel channel, int rankType) {
    const PlayerData& player = userModel().data;
    Json::Members fields = deviceFields();
    fields["userID"] = player.userID;
    fields["areaType"] = runtimeData().areaType;
    if (const std::optional<int> chatType = protocolOf(channel).chatType) fields["chatType"] = *chatType;
    if (channel == ChatChannel::alliance) fields["allianceID"] = player.alliance.allianceID;
    // Overwrites the areaType set above, because a contest may know the player under another area
    // than the login does.
    if (channel == ChatChannel::contest) {
        fields["areaType"] = contestArea();
        fields["rankType"] = rankType;
    }
    return fields;
}

// Only for sending. The VIP level goes under the name this channel's protocol uses, and the
// alliance alone gets the job.
void addSpeakerFields(ChatChannel channel, Json::Members& fields) {
    const ChannelProtocol protocol = protocolOf(channel);
    const PlayerData& player = userModel().data;
    fields["nickName"] = player.nickName;
    fields["honorID"] = userModel().getHonor();
    fields[protocol.vipField] = player.vipLV;
    if (protocol.chatType) fields["officeLV"] = player.officeLV;
    if (channel == ChatChannel::alliance) fields["job"] = static_cast<int>(player.alliance.position);
}

}  // namespace

int contestArea() {
    return userModel().data.myArea.value_or(runtimeData().areaType);
}

// Both routes to the cross-server chat share one list. A channel used for the first time gets an
// empty one, and a returned reference holds until clearMessages().
ChatMessages& ChatRequests::messages(ChatChannel channel) {
    return messages_[channel == ChatChannel::crossByAreaCommands ? ChatChannel::cross : channel];
}

void ChatRequests::reqGetChat(const Fetch& fetch, Done done, RequestEnd end) {
    const ChannelProtocol protocol = protocolOf(fetch.channel);
    Json::Members fields = channelFields(fetch.channel, fetch.rankType);
    fields["msgType"] = static_cast<int>(fetch.msgType);
    fields["loadTime"] = pagingKey(fetch.channel, fetch.msgType);
    fields["isAsyn"] = fetch.isAsyn ? Json(1) : Json("");

    // Copies fetch, protocol and done, since it runs after this call has returned.
    const auto receive = [=, this](const Json& reply) {
        // A reply that fails here ends the matter: no list changes, and neither done nor onFailure
        // is called from here.
        if (!checkMembership(fetch.channel, reply)) return;
        // Comes before done, so that the callback already sees the new settings. An area fetch
        // leaves the cross-server office as it is.
        chatConfigMapping(reply, !protocol.chatType);
        done(merge(fetch.channel, fetch.msgType, reply));
    };
    gNet().call({.cmd = protocol.fetchCmd,
                 .data = std::move(fields),
                 .ackFunc = {*this, receive},
                 .onFailure = end.onFailure,
                 .isAsyn = fetch.isAsyn,
                 .keepAlive = end.keepAlive});
}

void ChatRequests::reqSendChat(const Send& send, Done done, RequestEnd end) {
    const ChannelProtocol protocol = protocolOf(send.channel);
    Json::Members fields = channelFields(send.channel, send.rankType);
    addSpeakerFields(send.channel, fields);
    fields[protocol.textField] = send.msgContext;
    // The send also asks for what is newer than the last message held, so its reply is merged just
    // like that of a fetch.
    fields["loadTime"] = pagingKey(send.channel, Paging::newer);

    const auto receive = [this, done, channel = send.channel](const Json& reply) {
        if (!checkMembership(channel, reply)) return;
        const ChatMessages received = merge(channel, Paging::newer, reply);
        // The horn is taken off only once the reply has come, and before done, so that a callback
        // showing the count reads the reduced one.
        if (channel == ChatChannel::cross) userModel().reduce(AwardTuple::prop(propIDs::crossChatHorn));
        done(received);
    };
    gNet().call({.cmd = protocol.sendCmd,
                 .data = std::move(fields),
                 .ackFunc = {*this, receive},
                 .onFailure = end.onFailure,
                 .keepAlive = end.keepAlive});
}

void ChatRequests::reqEnterChat(const Newest& newest, Done done, RequestEnd end) {
    const ChannelProtocol protocol = protocolOf(newest.channel);
    if (!protocol.newestCmd) throw std::logic_error("this channel has no command for its newest message");

    // The message goes to done without being merged. In the list it would move the paging key
    // forward, and the next fetch would start from it instead of from the last message really
    // followed.
    const auto receive = [this, done, protocol](const Json& reply) {
        if (protocol.chatType) chatConfigMapping(reply, true);
        // Here info is a single row and not a list of rows; an empty row means that there is no
        // message.
        const Row& row = reply["info"];
        done(row.size() > 0 ? ChatMessages{parseMessage(row)} : ChatMessages{});
    };
    gNet().call({.cmd = protocol.newestCmd,
                 .data = channelFields(newest.channel, newest.rankType),
                 .ackFunc = {*this, receive},
                 .onFailure = end.onFailure,
                 .isAsyn = true,
                 .keepAlive = end.keepAlive});
}

void ChatRequests::reqReport(const ChatMessage& message, Action done, RequestEnd end) {
    // After a report at 100 s of uptime, one at 159 s is refused and one at 160 s goes through. A
    // refusal sends nothing and runs onFailure.
    if (lastReportTime_ && deviceClock().uptime() - *lastReportTime_ < coolReportTime) {
        // Dividing the durations gives a plain number, here 1.
        NetView::instance().toast(fmt::format("每{}分鐘可舉報一次！", coolReportTime / 1min));
        return end.onFailure();
    }

    Json::Members fields = deviceFields();
    fields.insert({{"userID", message.userID},
                   {"nickName", message.nickName},
                   {"msgContext", message.text},
                   {"areaType", message.areaType},
                   {"sendTime", message.sendTime}});
    // Works out the key now, so the callback need not hold the message.
    const auto receive = [this, key = message.reportKey()](const Json&) {
        // Stamped when the reply arrives, so a request that fails does not start the waiting time.
        // Both places get the same moment.
        lastReportTime_ = userModel().sceneData.tReport[key] = deviceClock().uptime();
    };
    gNet().call(
        readThen({.cmd = "0004_CT", .data = std::move(fields), .onFailure = end.onFailure, .keepAlive = end.keepAlive},
                 *this, receive, done));
}

// With messages held from 08:05:09 to 08:10:00, paging to older ones sends the first time and
// paging to newer ones the second. An empty list gives an empty key.
std::string ChatRequests::pagingKey(ChatChannel channel, Paging paging) {
    const ChatMessages& held = messages(channel);
    if (held.empty()) return "";
    return (paging == Paging::older ? held.front() : held.back()).sendTime;
}

// Only the alliance's replies are tested. Without leaveGroupChat set, the reply is dropped with no
// word to the player.
bool ChatRequests::checkMembership(ChatChannel channel, const Json& reply) const {
    if (channel != ChatChannel::alliance || reply.flag("sessionState")) return true;
    if (leaveGroupChat) NetView::instance().showFailure("你已不在該聯盟", leaveGroupChat);
    return false;
}

// Older messages go in front and newer ones at the end, which keeps the list oldest first as long
// as the reply is too. Nothing is sorted or compared with what is held, so the paging key must
// match the list. The result holds just the new messages.
ChatMessages ChatRequests::merge(ChatChannel channel, Paging paging, const Json& reply) {
    ChatMessages received = reply.each("info", channel == ChatChannel::alliance ? parseAllianceMessage : parseMessage);
    ChatMessages& held = messages(channel);
    held.insert(paging == Paging::older ? held.begin() : held.end(), received.begin(), received.end());
    return received;
}

// A setting that the reply leaves out keeps its present value, so a reply without settings changes
// nothing.
void ChatRequests::chatConfigMapping(const Json& reply, bool withCrossOffice) {
    const Row& config = reply["config"];
    if (config.has(1)) chatTime = Milliseconds(config.integer(1));
    if (config.has(2)) addChatTime = Milliseconds(config.integer(2));
    chatOffice = config.integer(3, chatOffice);
    if (withCrossOffice) areaChatOffice = config.integer(4, areaChatOffice);
}

}  // namespace tavorin
