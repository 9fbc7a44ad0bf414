#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/clientTables.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace tavorin {

/// What a shared request does besides succeeding; both are as in `NetCall`.
struct RequestEnd {
    Action onFailure;
    Ref<Object> keepAlive;
};

enum class ChatChannel {
    area,
    alliance,
    cross,
    contest,
    crossByAreaCommands,  ///< The cross-server list again, reached through the area's commands.
};

struct ChatMessage {
    Amount userID = 0;
    std::string nickName;
    int areaType = 0;
    std::string text;
    std::string sendTime;  ///< "2016-01-31 08:05:09"
    int vipLV = 0;
    int honorID = 0;
    AlliancePosition position = AlliancePosition::none;  ///< In the alliance's channel only.

    /// Its key in the player's `tReport`.
    std::string reportKey() const { return std::to_string(userID) + sendTime; }
};

/// Oldest first.
using ChatMessages = std::vector<ChatMessage>;

/// The player's area in a cross-server contest: the one its hub named, else the logged-in one.
int contestArea();

/// The messages of the chat channels and the requests that fill them. Polling, and checking a text before it is sent,
/// are the panels' job.
class ChatRequests : public Owner {
public:
    /// Gets the messages of the reply, which the channel's list already holds.
    using Done = Callback<void(const ChatMessages&)>;

    enum class Paging { newer = 0, older = 1 };

    struct Fetch {
        ChatChannel channel = ChatChannel::area;
        Paging msgType = Paging::newer;
        bool isAsyn = false;
        int rankType = 0;  ///< Which contest.
    };

    struct Send {
        ChatChannel channel = ChatChannel::area;
        std::string msgContext;
        int rankType = 0;
    };

    struct Newest {
        ChatChannel channel = ChatChannel::area;
        int rankType = 0;
    };

    static constexpr Seconds coolReportTime = 60s;

    // The chat server's settings.
    Milliseconds chatTime = 5000ms;     ///< Between two polls.
    Milliseconds addChatTime = 5000ms;  ///< Added after a poll that brought nothing.
    int chatOffice = 0;                 ///< The office level needed to speak in the area and contest channels.
    int areaChatOffice = 0;             ///< The same for the cross-server channel.

    /// Set by the chat strip of the scene on show: closes its panel and returns to the hub. While it is set, an
    /// alliance reply that finds the player expelled says so, and runs it.
    Action leaveGroupChat;
    /// For each channel, what makes its latest strip show the newest message held.
    std::map<ChatChannel, Action> stripRefreshers;

    ChatMessages& messages(ChatChannel channel);
    void clearMessages() { messages_.clear(); }

    /// Asks for the messages after or before those held.
    void reqGetChat(const Fetch& fetch, Done done, RequestEnd end = {});
    /// A message to the cross-server channel costs one horn.
    void reqSendChat(const Send& send, Done done, RequestEnd end = {});
    /// Asks, beside the queue, for the newest message of any channel but the alliance's. `done` gets it or none, and no
    /// list changes.
    void reqEnterChat(const Newest& newest, Done done, RequestEnd end = {});
    /// Refused with a toast within `coolReportTime` of the last report.
    void reqReport(const ChatMessage& message, Action done, RequestEnd end = {});

private:
    std::string pagingKey(ChatChannel channel, Paging paging);
    /// False when the reply says that the player may no longer use the channel.
    bool checkMembership(ChatChannel channel, const Json& reply) const;
    ChatMessages merge(ChatChannel channel, Paging paging, const Json& reply);
    void chatConfigMapping(const Json& reply, bool withCrossOffice);

    std::map<ChatChannel, ChatMessages> messages_;
    std::optional<Milliseconds> lastReportTime_;
};

}  // namespace tavorin
