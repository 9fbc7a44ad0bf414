/*
 * Decodes a request, runs the command it names on one JSON world and codes the reply. For a
 * command, handle goes through open, run, keepWorld when the world changed, and close; a GET goes
 * to servePage and a log upload to the log store instead. A command that throws leaves the world
 * as it was, because dispatch puts back the share it took beforehand. Sessions, the last seat and
 * the random generator live beside the world and are not written with it, so a restart ends every
 * session.
 */
#include "frame/server.h"

#include <fmt/format.h>

#include <ctime>
#include <limits>

#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/io/files.h"
#include "frame/accounts.h"
#include "frame/logStore.h"
#include "frame/rolePatch.h"
#include "frame/routeLine.h"
#include "frame/site.h"
#include "frame/tables.h"

namespace tavorin::server {
namespace {

constexpr int sessionLost = -6;
constexpr std::size_t sessionBytes = 16;
// Base64 turns 3 bytes into 4 characters, so 12 bytes give exactly 16, without padding.
constexpr std::size_t cipherTextBytes = 12;  // Sixteen characters of Base64.
constexpr std::size_t cipherTextSize = 16;
constexpr std::size_t largestCipherFile = 4096;
constexpr std::string_view worldFile = "world.json";
constexpr std::string_view cipherFile = "cipher.json";

/// Nothing when there is no such file yet. A damaged one, or one over the limit, is never silently replaced.
std::optional<Json> readKept(const Path& folder, std::string_view name,
                             std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    const Path file = folder / name;
    if (folder.empty() || !files::exists(file)) return std::nullopt;
    // A failed read becomes empty text, which is no JSON object, and so ends in the same exception
    // as a damaged file.
    std::optional<Json> content = Json::parse(files::read(file, limit).value_or(""));
    if (!content || !content->isObject()) throw std::runtime_error(fmt::format("{} is damaged", file.string()));
    return content;
}

void keep(const Path& folder, std::string_view name, const Json& content) {
    if (folder.empty()) return;
    if (!files::replace(folder / name, content.dump(), files::Access::ownerOnly)) {
        throw std::runtime_error(fmt::format("cannot write {}", (folder / name).string()));
    }
}

// Draws the key and the iv once and then reads them back at each start, so that a client set up
// with clientSettings still fits after a restart. Without a data folder every server draws its
// own.
Codec loadOrDrawCipher(const Path& folder) {
    std::optional<Json> cipher = readKept(folder, cipherFile, largestCipherFile);
    if (!cipher) {
        const auto draw = [] { return crypto::toBase64(crypto::randomBytes(cipherTextBytes)); };
        cipher = Json::object({{"key", draw()}, {"iv", draw()}});
        // Kept before it is used: when the write fails this throws, and no server starts with a
        // key that would be gone at the next start.
        keep(folder, cipherFile, *cipher);
    }
    Codec codec{.key = cipher->text("key"), .iv = cipher->text("iv")};
    if (codec.key.size() != cipherTextSize || codec.iv.size() != cipherTextSize) {
        throw std::runtime_error(fmt::format("{}: the key and the iv must have {} characters each",
                                             (folder / cipherFile).string(), cipherTextSize));
    }
    return codec;
}

// `kind` is a pointer to member that picks the list to search, `commands` or `accountCommands`.
// Where two features share a command name, the first in the order of Feature::all answers. The
// result points into that feature's own list.
const FeatureParts::Command* findCommand(std::vector<FeatureParts::Command> FeatureParts::*kind, std::string_view cmd) {
    for (const FeatureParts* feature : Feature::all()) {
        const auto found = std::ranges::find(feature->*kind, cmd, &FeatureParts::Command::cmd);
        if (found != (feature->*kind).end()) return &*found;
    }
    return nullptr;
}

Json runHandler(const FeatureParts::Command& command, Call& call) {
    startDayIfDue(call);
    Json reply = command.handle(call);
    // An account command can end without a role. The features' hooks are skipped then, so they can
    // count on having one.
    if (call.role.isNull()) return reply;
    for (const FeatureParts* feature : Feature::all()) {
        if (feature->afterCommand) feature->afterCommand(call, reply);
    }
    return reply;
}

// Goes out as an ordinary coded reply with HTTP status 200; only `stat` and `msg` carry the
// refusal.
Json refusalReply(const Refusal& refusal) {
    return Json::object({{"stat", refusal.stat}, {"msg", refusal.what()}});
}

}  // namespace

// Members are set in the order of their declaration, not of this list, so options_ must stay
// declared ahead of cipher_, world_, generator_ and logs_, which read it. The tables come last
// because they are built from world_.
Server::Server(Options options)
    : options_(std::move(options)),
      cipher_(loadOrDrawCipher(options_.dataFolder)),
      world_(readKept(options_.dataFolder, worldFile).value_or(Json::object())),
      generator_(options_.seed),
      logs_(std::make_unique<LogStore>(options_)) {
    buildTables();
}

// Defined here, where LogStore is complete: the header only declares it, and the unique_ptr needs
// the whole type to delete it.
Server::~Server() = default;

Json Server::clientSettings() const {
    const std::string logUrl = options_.origin + std::string(logUploadPath);
    return Json::object({{"lineUrl", options_.origin + std::string(routeLinePath)},
                         {"logUrl", logUrl},
                         {"testLogUrl", logUrl},
                         {"cipherKey", cipher_.key},
                         {"cipherIv", cipher_.iv},
                         {"supportMail", "support@tavorin.example"},
                         {"supportPage", "https://social.example/tavorin"},
                         {"isOurSDK", 1}});
}

// Changes only the world in memory. It reaches the data folder with the next command that changes
// the world.
void Server::merge(const Json& patch) {
    Json rolePatch = Json::object();
    for (const auto& [name, value] : patch.members()) {
        // From {"shared": …, "area": …, "level": 5}, "shared" goes straight into the world, while
        // "area" and "level" are gathered in rolePatch, which applyRolePatch later splits.
        const bool isOfWorld = name == "shared" || name == "route" || name == "tables" || name == "accounts";
        if (isOfWorld) world_.edit(name).merge(value);
        if (!isOfWorld) rolePatch.set(name, value);
    }
    // After the loop, as the tables are built from the rows that it has just merged into the
    // world.
    if (patch.has("tables")) buildTables();
    if (rolePatch.size() == 0) return;
    // lastSeat_ is not written with the world, so after a restart a patch waits here even where
    // roles exist, until someone logs in.
    if (!lastSeat_) return keepForNextRole(world_.edit("shared"), std::move(rolePatch));
    Call call = makeCall(*lastSeat_, patch);
    applyRolePatch(call, std::move(rolePatch));
}

Response Server::handle(const Request& request) {
    if (request.method == "GET") return servePage(options_, request.path);
    if (request.path == logUploadPath) {
        if (std::optional<Response> refusal = refuseUploader(request)) return *refusal;
        return keepLog(request);
    }
    Exchange exchange = open(request);
    run(request, exchange);
    // Written before the reply goes out, so that a client is not told of a success that was not
    // kept. When writing fails only the reply turns into a fault: the world in memory still holds
    // the change, and the next write includes it.
    if (exchange.changedWorld && !keepWorld(*exchange.changedWorld)) reportUnkept(exchange);
    return close(exchange);
}

std::optional<Response> Server::refuseUploader(const Request& request) const {
    if (request.info.empty()) return Response{.status = 400, .body = "the header \"info\" is missing"};
    const Uploader uploader = Uploader::of(request);
    if (!isLoggedIn(uploader.areaType, uploader.userID)) {
        return Response{.status = 403, .body = "the player is not logged in"};
    }
    return std::nullopt;
}

Response Server::keepLog(const Request& request) {
    return logs_->keep(request, Uploader::of(request));
}

bool Server::isCommand(const Request& request) {
    return request.method != "GET" && request.path != logUploadPath;
}

// Lets a slow hash be worked out between two short turns with the world: SharedServer calls this
// under its lock, does the work outside it, and takes the lock again for run. The world may have
// changed in between, so this decides nothing and run checks the session again.
std::optional<PasswordHash> Server::prepare(const Request& request, const Exchange& exchange) const {
    if (!exchange.decoded || !isCommand(request) || request.path.starts_with(routeLinePath)) return std::nullopt;
    const Json& decoded = *exchange.decoded;
    if (request.path == accountPath) return passwordToHash(world_["accounts"], decoded);
    const std::string cmd = decoded.text("cmd");
    const auto* command = findCommand(&FeatureParts::commands, cmd);
    if (!command || !command->toHash) return std::nullopt;
    try {
        const Seat seat = seatOfSession(decoded);
        const Json& area = world_["areas"][seat.areaType];
        return command->toHash(decoded, area["roles"][seat.guid], area);
    } catch (const Refusal&) {
        return std::nullopt;  // The command itself will refuse.
    }
}

std::optional<Json> Server::decode(std::string_view body, Codec& codec) const {
    // Stays in the exchange's codec, with which close codes the reply. A body of no recognised
    // encoding counts as plain.
    codec.encoding = Codec::encodingOf(body).value_or(Encoding::plain);
    return codec.decodeRequest(body);
}

Server::Exchange Server::open(const Request& request) const {
    // A copy of the cipher, as decode sets the encoding for this one exchange.
    Exchange exchange{.codec = cipher_};
    exchange.decoded = decode(request.body, exchange.codec);
    // runCommand knows a route request by its path; the name set here is what dispatch logs when
    // one fails.
    if (exchange.decoded && request.path.starts_with(routeLinePath)) exchange.decoded->set("cmd", "Route");
    return exchange;
}

void Server::run(const Request& request, Exchange& exchange) {
    if (!exchange.decoded) {
        exchange.reply = refusalReply(Refusal("無法解讀的請求"));
        return;
    }
    const Json before = world_.share();
    exchange.reply = dispatch(request, *exchange.decoded);
    // A refused command has had its world put back, and one that only reads changes nothing, so
    // both compare equal and cause no write. Without a data folder the comparison is spared.
    if (!options_.dataFolder.empty() && world_ != before) exchange.changedWorld = world_.share();
}

Response Server::close(const Exchange& exchange) const {
    return {.body = exchange.codec.encode(exchange.reply)};
}

bool Server::keepWorld(const Json& world) const {
    try {
        keep(options_.dataFolder, worldFile, world);
        return true;
    } catch (const std::exception& fault) {
        logs::error(fmt::format("local server: {}", fault.what()));
        return false;
    }
}

void Server::reportUnkept(Exchange& exchange) {
    exchange.reply = refusalReply(Refusal("服務器內部錯誤"));
}

Json Server::dispatch(const Request& request, const Json& decoded) {
    // Shared, not copied: the world's lists and objects part from this one only where the command changes them.
    Json before = world_.share();
    // A handler may refuse halfway through its changes, since both catches put the whole world
    // back. Numbers drawn from generator_ stay drawn. A refusal passes its own stat and text on,
    // while any other exception is logged and answered with a general text.
    try {
        Json reply = runCommand(request, decoded);
        // Only a command that was not refused gets here, so a handler sets `stat` just where it
        // should differ from 1.
        if (!reply.has("stat")) reply.set("stat", 1);
        return reply;
    } catch (const Refusal& refusal) {
        world_ = std::move(before);
        return refusalReply(refusal);
    } catch (const std::exception& fault) {
        world_ = std::move(before);
        logs::error(fmt::format("local server, command {}: {}", decoded.text("cmd"), fault.what()));
        return refusalReply(Refusal("服務器內部錯誤"));
    }
}

Json Server::runCommand(const Request& request, const Json& decoded) {
    const std::string_view path = request.path;
    // Only the start has to match, as the path still carries its query. The account path below
    // must match whole.
    if (path.starts_with(routeLinePath)) {
        Json route = routeData(options_.origin, newestPatchVersion(options_));
        // Laid over last, so that what was merged as "route" wins over the built values.
        if (world_.has("route")) route.merge(world_["route"]);
        return route;
    }
    // Null when the caller did not go through prepare, as handle does not, or when there was
    // nothing to hash.
    const PasswordHash* prepared = request.prepared ? &*request.prepared : nullptr;
    if (path == accountPath) return answerAccountRequest(world_.edit("accounts"), decoded, prepared);

    const std::string cmd = decoded.text("cmd");
    // Searched first, so a name in both lists would run as a role command. These need a session,
    // while account commands take their seat from the path and the account.
    if (const auto* command = findCommand(&FeatureParts::commands, cmd)) {
        return runRoleCommand(*command, decoded, prepared);
    }
    if (const auto* command = findCommand(&FeatureParts::accountCommands, cmd)) {
        return runAccountCommand(*command, seatOfAccount(path, decoded), decoded, prepared);
    }
    throw Refusal(fmt::format("未知的請求 {}", cmd));
}

Json Server::runRoleCommand(const FeatureParts::Command& command, const Json& request,
                            const PasswordHash* prepared) {
    Call call = makeCall(seatOfSession(request), request, prepared);
    return runHandler(command, call);
}

Json Server::runAccountCommand(const FeatureParts::Command& command, const Seat& seat, const Json& request,
                               const PasswordHash* prepared) {
    Call call = makeCall(seat, request, prepared);
    Json reply = runHandler(command, call);
    // makeCall has opened an entry for this account under "roles". When the command made no role,
    // that entry is taken out again, so no null role stays in the world.
    if (call.role.isNull()) {
        call.area.edit("roles").erase(seat.guid);
    } else if (reply.flag("session")) {
        // The handler asks for a login by setting "session" to true, and the new session's text
        // takes the place of that flag.
        reply.set("session", logIn(seat));
        reply.set("ver_a", tables_->digest());
    }
    return reply;
}

// The call works on the world itself: a change to its role, area or shared data is at once a
// change to world_. Undoing it is up to dispatch, so merge, which calls this directly, has no such
// way back.
Call Server::makeCall(const Seat& seat, const Json& request, const PasswordHash* prepared) {
    Json& area = world_.edit("areas").edit(std::to_string(seat.areaType));
    Json& role = area.edit("roles").edit(seat.guid);
    // The role and the rest of the area part from the earlier world only where the command changes them: owning the
    // role took a copy of all of it at every command, and comparing it all again after. What `edit` gives stays the
    // world's own, as what is worked out from a role keeps a share of it only while the command has not changed it;
    // a part read before the command changes it holds what it was, and is looked up again to be read after.
    return {.request = request,
            .role = role,
            .area = area,
            .shared = world_.edit("shared"),
            .areaType = seat.areaType,
            .now = now(),
            .origin = options_.origin,
            .tables = *tables_,
            .generator = generator_,
            .prepared = prepared};
}

Server::Seat Server::seatOfSession(const Json& request) const {
    const auto session = sessions_.find(request.text("session"));
    if (session == sessions_.end()) throw Refusal("登錄已失效", sessionLost);

    // Requests to the recharge server name the player by number, all others by account.
    const Seat& seat = session->second;
    const Json& role = world_["areas"][seat.areaType]["roles"][seat.guid];
    // A "guid" in the request is compared with the session's account and then decides alone.
    // Otherwise the userID must equal the role's, and a request with neither counts as -1. A valid
    // session is thus refused when it is used for another player.
    const bool isOwn =
        request.has("guid") ? request.text("guid") == seat.guid : request.amount("userID", -1) == role.amount("userID");
    if (!isOwn) throw Refusal("登錄已失效", sessionLost);
    return seat;
}

// The role need not exist yet, as the command may be the one that creates it. The closed area is
// refused here too, since areaAtPath gives nothing for it.
Server::Seat Server::seatOfAccount(std::string_view path, const Json& request) const {
    const std::optional<int> areaType = areaAtPath(path);
    require(areaType.has_value(), "該區服暫未開放");
    if (!hasAccount(world_["accounts"], request.text("guid"))) throw Refusal("賬號不存在", sessionLost);
    return {.areaType = *areaType, .guid = request.text("guid")};
}

// A session holds the account and not the number, so the number is read from each seat's role in
// the world. 0 counts as no player, whatever the roles hold.
bool Server::isLoggedIn(int areaType, int userID) const {
    return userID != 0 && std::ranges::any_of(sessions_, [&](const auto& session) {
               const Seat& seat = session.second;
               return seat.areaType == areaType &&
                      world_["areas"][seat.areaType]["roles"][seat.guid].integer("userID") == userID;
           });
}

std::string Server::logIn(const Seat& seat) {
    // One session for each seat: a new login ends the earlier one of the same account in the same
    // area. The same account in areas 22 and 23 has two seats and keeps both sessions.
    std::erase_if(sessions_, [&](const auto& session) { return session.second == seat; });
    // Sixteen bytes become 32 hex digits. They do not come from generator_, whose numbers follow
    // from the seed in the options.
    std::string session = crypto::toHex(crypto::randomBytes(sessionBytes));
    sessions_[session] = seat;
    lastSeat_ = seat;
    return session;
}

void Server::buildTables() {
    tables_ =
        std::make_unique<Tables>(TableSetup{.today = startOfDay(now()), .origin = options_.origin}, world_["tables"]);
}

// Seconds since the start of 2016 in the machine's time zone, so one day after it gives 86400.
// tm_year counts from 1900, the month left at 0 is January, and -1 has mktime find out about
// summer time itself.
Time Server::now() const {
    std::tm epoch{.tm_mday = 1, .tm_year = 2016 - 1900, .tm_isdst = -1};
    return options_.clock.unixTime().count() - std::mktime(&epoch);
}

}  // namespace tavorin::server
