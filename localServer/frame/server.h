#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/core/json.h"
#include "engine/core/time.h"
#include "frame/accounts.h"
#include "frame/feature.h"
#include "tools/codec.h"

namespace tavorin::server {

/// Where a new role starts from nothing, with the tutorial. It is the route's default area.
constexpr int freshArea = 23;
/// Where a new role starts as a veteran, with every feature open.
constexpr int veteranArea = 22;

class LogStore;

struct Request {
    std::string method = "POST";
    std::string path;  ///< From the first "/" after the host. With the query.
    std::string body;
    std::string info;  ///< The header of that name, which comes with a log upload.
    /// The slow part of this request, worked out ahead by `prepare`.
    std::optional<PasswordHash> prepared;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

/// Every server that the client talks to, without a transport: route line, accounts, game, recharge, chat and
/// cross-server commands, notices, downloads and log upload. Not thread-safe, but a command's steps can be spread out
/// so that only `run` needs the world to itself.
class Server {
public:
    /// A command on its way through: decoded by `open`, answered by `run` and coded by `close`.
    struct Exchange {
        Codec codec;
        std::optional<Json> decoded;
        Json reply;
        /// When the command changed the world: the world as it left it, to be kept before the reply goes out.
        std::optional<Json> changedWorld;
    };

    /// What players' log uploads may take.
    struct UploadLimits {
        std::size_t largestLog = std::size_t{1} << 20;
        /// Of one player. A client's error sends two.
        std::size_t uploadsPerMinute = 6;
        std::uintmax_t storeBytes = std::uintmax_t{256} << 20;
        std::size_t storeFiles = 4096;
    };

    struct Options {
        const Clock& clock;
        std::string origin = "http://127.0.0.1";
        /// Holds the world, the cipher's key, uploads and extra downloads. Without one nothing outlives the server.
        std::filesystem::path dataFolder;
        unsigned seed = 1;
        UploadLimits uploadLimits;
    };

    /// Throws when the data folder cannot be used.
    explicit Server(Options options);
    ~Server();

    Response handle(const Request& request);

    /// Whether `open`, `run` and `close` answer the request: a route line, account or game command.
    static bool isCommand(const Request& request);
    /// Needs nothing of the world.
    Exchange open(const Request& request) const;
    void run(const Request& request, Exchange& exchange);
    /// Needs nothing of the world.
    Response close(const Exchange& exchange) const;
    /// Writes a world that `run` left behind, and may be called with one at any time. Needs nothing of the world. A
    /// failure is logged.
    bool keepWorld(const Json& world) const;
    /// Answers a command whose world could not be kept with a fault.
    static void reportUnkept(Exchange& exchange);
    /// What of a request that `open` has decoded can be worked out apart from `run` and needs nothing of the world: a
    /// password's hash, nothing for most. Reads the world.
    std::optional<PasswordHash> prepare(const Request& request, const Exchange& exchange) const;

    /// Whether a log upload comes from a player who is logged in: nothing when it does, else the refusal. Reads the
    /// world.
    std::optional<Response> refuseUploader(const Request& request) const;
    /// Keeps a log upload that `refuseUploader` let through. Needs nothing of the world, and may run beside any call.
    Response keepLog(const Request& request);

    /// The settings that lead a client here.
    Json clientSettings() const;

    const Json& world() const { return world_; }
    /// Merges into the world. "shared" is what all areas share, "route" is laid over the route data, and "tables" maps
    /// table names to rows that replace the built ones. "area" and all other members go to the area and the role that
    /// logged in last or, before any has, to the next role that is created.
    void merge(const Json& patch);

private:
    struct Seat {
        int areaType = 0;
        std::string guid;

        bool operator==(const Seat&) const = default;
    };

    std::optional<Json> decode(std::string_view body, Codec& codec) const;
    Json dispatch(const Request& request, const Json& decoded);
    Json runCommand(const Request& request, const Json& decoded);
    Call makeCall(const Seat& seat, const Json& request, const PasswordHash* prepared = nullptr);
    Json runRoleCommand(const FeatureParts::Command& command, const Json& request, const PasswordHash* prepared);
    Json runAccountCommand(const FeatureParts::Command& command, const Seat& seat, const Json& request,
                           const PasswordHash* prepared);
    Seat seatOfSession(const Json& request) const;
    Seat seatOfAccount(std::string_view path, const Json& request) const;
    std::string logIn(const Seat& seat);
    bool isLoggedIn(int areaType, int userID) const;
    void buildTables();
    Time now() const;

    Options options_;
    Codec cipher_;
    Json world_;
    std::unique_ptr<Tables> tables_;
    std::map<std::string, Seat> sessions_;
    std::optional<Seat> lastSeat_;
    std::mt19937 generator_;
    std::unique_ptr<LogStore> logs_;
};

}  // namespace tavorin::server
