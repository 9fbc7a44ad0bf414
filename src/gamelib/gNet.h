#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/json.h"
#include "engine/core/module.h"
#include "engine/core/ref.h"

namespace tavorin {

struct HttpResponse;

using ReplyCallback = Callback<void(const Json& reply)>;

/// One request and what becomes of its reply:
///
///     gNet().call({.cmd = "080101",
///                  .data = {{"mailID", id}},
///                  .ackFunc = {*this, [this](const Json& reply) { ... }},
///                  .keepAlive = this});
struct NetCall {
    std::string cmd;
    /// The operation's own fields. The envelope (`session`, `guid` and so on) is added when it is sent.
    Json::Members data;
    /// Runs with a successful reply.
    ReplyCallback ackFunc;
    /// Runs after `ackFunc` once that has read the reply as what it is, and not after a damaged one: what follows a
    /// success, such as its effects and dialogs, has no place over the report of the damage.
    ReplyCallback doneFunc;
    /// Run by the OK of a refusal's dialog, and by that of a lost request's in place of sending it again.
    ReplyCallback errFunc;
    /// Runs as soon as the request has ended without success, for whatever reason: release here what waits for it.
    /// The OK of a lost request's dialog may still send it again, and then `ackFunc` or this runs for that attempt.
    Action onFailure;
    /// False: no loading overlay.
    bool isLoading = true;
    /// True: sent at once beside the queue, with neither overlay nor dialog.
    bool isAsyn = false;
    /// False: nothing is sent, and `ackFunc` runs with a null reply after 10 ms.
    bool isSend = true;
    /// Held until the request is over, so that a view-model gets its reply after its screen has closed.
    Ref<Object> keepAlive;
};

namespace detail {

template <class T>
constexpr bool isTuple = false;
template <class... T>
constexpr bool isTuple<std::tuple<T...>> = true;

template <class Done, class Found>
void hand(const Done& done, const Found& found) {
    if constexpr (isTuple<Found>) {
        std::apply(done, found);
    } else {
        done(found);
    }
}

}  // namespace detail

/// Splits what a success does between `read`, its `ackFunc`, which applies the reply and gives what it found (a gain,
/// an outcome), and `done`, its `doneFunc`, which takes that and so runs only after a sound reading: whatever a
/// success shows goes in `done`. A tuple is handed over as its members.
template <class Read, class Done>
NetCall readThen(NetCall call, const Owner& owner, Read read, Done done) {
    using Found = std::invoke_result_t<Read&, const Json&>;
    if constexpr (std::is_void_v<Found>) {
        call.ackFunc = {owner, std::move(read)};
        call.doneFunc = {owner, std::move(done)};
    } else {
        const auto found = std::make_shared<std::optional<Found>>();
        call.ackFunc = {owner, [read = std::move(read), found](const Json& reply) { found->emplace(read(reply)); }};
        call.doneFunc = {owner, [done = std::move(done), found] {
                             if (*found) detail::hand(done, **found);
                         }};
    }
    return call;
}

/// What the request layer shows, and where it leads the player.
class NetView : public Module<NetView> {
public:
    virtual ~NetView() = default;

    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    /// An OK-only dialog that replaces the one before. "#" separates lines.
    virtual void showFailure(std::string_view text, Action onOk) = 0;
    virtual void toast(std::string_view text) = 0;
    /// Unless that scene is the current one.
    virtual void gotoScene(std::string_view name) = 0;
};

/// The request layer: sends game requests one after another and handles every failure centrally.
class Net : public Module<Net> {
public:
    struct Upload {
        std::string filename = "output.txt";  ///< In the documents folder.
        Action onComplete;                    ///< Runs after a success only.
    };

    void call(NetCall call);
    /// True while no queued request is under way.
    bool isIdle() const { return requestQueue_.empty(); }
    /// The requests queued since start-up, and how many of them have ended. The queue ends them in order, so those
    /// that a caller queued have all ended once `endedCount` reaches what `queuedCount` was after its last.
    std::uint64_t queuedCount() const { return queuedCount_; }
    std::uint64_t endedCount() const { return queuedCount_ - requestQueue_.size(); }

    void showLoading();
    void hideLoading();
    /// The failure dialog. Its OK opens the server list when `reply` has `stat` -5, the login scene when it has -6, and
    /// runs `callback` otherwise.
    void showError(std::string_view text, const Json& reply, ReplyCallback callback = {});
    /// The failure dialog whose OK opens the server list.
    void showFatalError(std::string_view text);

    /// Sends a file to the log server.
    void upload(Upload upload);

    /// Reads a reply kept from its acknowledgement, or a part of it, as the acknowledgement would: a value read as
    /// what it is not is reported as damage, as after the acknowledgement. Whether it was read soundly.
    bool readKept(std::string_view cmd, const Json& kept, const std::function<void()>& read);

    /// Runs when a server no longer knows the session, so that the route data is fetched anew.
    Action onSessionLost;
    /// Brings the player's state and the screen back in line with the server. Runs by the OK of the dialog after a
    /// success whose reply could not be read, and after the refusal of a request sent again once its reply was lost,
    /// since the server may have done the work both times.
    Action resync;

private:
    void sendQueued();
    void finishUnsent();
    void receiveQueued(const HttpResponse& response);
    void handleLoss();
    void handleReply(const Json& reply, const Json::Watch& watch);
    void acknowledge(const Json& reply, const Json::Watch& watch);
    /// Tells the player that a success could not all be read; the OK catches up with the server.
    void reportDamage(std::string_view cmd);
    void catchUp();
    void fail(std::string_view text, const Json& reply, ReplyCallback onOk = {});
    void sendAsynchronous(NetCall call);

    std::deque<NetCall> requestQueue_;  // The front one is under way.
    std::uint64_t queuedCount_ = 0;
    Json lastLost_;     // The command and fields of the last request whose reply was lost.
    int catchUps_ = 0;  // Catch-ups since a success was last read soundly and left nothing queued.
    int damageReports_ = 0;
};

inline Net& gNet() {
    return Net::instance();
}

}  // namespace tavorin
