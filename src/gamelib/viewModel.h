#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"
#include "gamelib/gNet.h"

namespace tavorin {

/// A reading of a reply that gives what it found.
template <class Read>
concept GivesFound = !std::is_void_v<std::invoke_result_t<Read&, const Json&>>;

/// A screen's state, rules and requests; it draws nothing. Every visit gets a fresh one, so what two screens share
/// belongs in the player state.
class ViewModel : public Object {
public:
    /// Fetches what the screen needs. The screen opens when `done` runs, and not at all if it never does.
    virtual void reqEnter(Action done) { done(); }
    /// Whether the screen opens as an overlay, above the current one.
    virtual bool isPop() const { return false; }
    /// Whether the feature is open for the player now; answered from the player state and the tables alone.
    virtual bool getIsOpen() const { return true; }

protected:
    using Apply = std::function<void(const Json& reply)>;

    /// Sends a request, applies a successful reply to the state, then runs the completion. The reply is applied even
    /// after the screen has closed; the completion, owned by the view, runs only while its owner lives. A reply that
    /// is read as what it is not is applied as far as it can be, and the request layer reports it in place of the
    /// completion.
    void request(NetCall sent, Apply apply, Action done = {}) {
        request(std::move(sent), std::move(apply), ReplyCallback{*this, [done](const Json&) { done(); }});
    }
    /// The same, for a completion that reads the reply too.
    void request(NetCall sent, Apply apply, ReplyCallback done) {
        sent.ackFunc = {*this, [apply = std::move(apply)](const Json& reply) { apply(reply); }};
        sent.doneFunc = std::move(done);
        sendRequest(std::move(sent));
    }

    /// The same, for a completion that takes what applying the reply gave: a gain, an outcome (see `readThen`).
    template <GivesFound Read, class Done>
    void request(NetCall sent, Read read, Done done) {
        sendRequest(readThen(std::move(sent), *this, std::move(read), std::move(done)));
    }

    /// Sends a request that keeps this view-model alive, so that its reply reaches the player's state even after the
    /// screen has closed.
    void call(NetCall request) {
        request.keepAlive = this;
        gNet().call(std::move(request));
    }

private:
    /// How `request` sends. A feature whose every reply carries something of its own reads it first by overriding this.
    virtual void sendRequest(NetCall sent) { call(std::move(sent)); }
};

}  // namespace tavorin
