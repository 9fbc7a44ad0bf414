#pragma once

// All that a file under features/ needs:
//
//     Json readMail(Call& call) {
//         Json& mail = requireRow(call.role.edit("mail"), "mailID", call.request["mailID"], "郵件不存在");
//         require(!mail.flag("isRead"), "郵件已讀");
//         mail.set("isRead", 1);
//         return Json::object({{"info", mail["attachments"]}});
//     }
//
//     const Feature mail({.commands = {{"080101", readMail}}, .newRole = sendWelcomeMail});

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "frame/accounts.h"
#include "frame/registered.h"

namespace tavorin::server {

/// Game time: whole seconds since 2016-01-01 00:00:00 local time. Also a span of seconds.
using Time = std::int64_t;

constexpr Time minute = 60;
constexpr Time hour = 60 * minute;
constexpr Time day = 24 * hour;

constexpr Time startOfDay(Time time) {
    return time - time % day;
}

/// Thrown by `require`. The client shows the text, and the world is put back as it was before the request.
struct Refusal : std::runtime_error {
    explicit Refusal(std::string_view text, int stat = 0) : std::runtime_error(std::string(text)), stat(stat) {}

    int stat;
};

inline void require(bool condition, std::string_view refusal) {
    if (!condition) throw Refusal(refusal);
}

/// The first element of a list whose field equals `value` (a number also equals its text), or nothing.
const Json* findRow(const Json& list, Json::Field field, const Json& value);
Json* findRow(Json& list, Json::Field field, const Json& value);
const Json& requireRow(const Json& list, Json::Field field, const Json& value, std::string_view refusal);
Json& requireRow(Json& list, Json::Field field, const Json& value, std::string_view refusal);

/// Adds to a number field, which counts as 0 when absent, and gives the sum.
Amount increase(Json& record, Json::Field field, Amount by = 1);

class Tables;

/// One request and the world that it acts on. Whatever is written to `role`, `area` or `shared` is kept.
struct Call {
    const Json& request;
    Json& role;    ///< The player's state. Null for an account command when the area has no role of that account.
    Json& area;    ///< What the players of this area share. Its member "roles" maps account ids to their roles.
    Json& shared;  ///< What all areas share.
    const int areaType;
    const Time now;
    const std::string& origin;  ///< "http://127.0.0.1:port". The cross-server server is at `origin + "/cross"`.
    const Tables& tables;
    std::mt19937& generator;
    /// The hash that the command's `toHash` asked for, worked out ahead; nothing when it was not.
    const PasswordHash* prepared = nullptr;

    /// A rule table: a list of records with named columns or, where the schema names none, of rows.
    const Json& table(std::string_view name) const;
    /// The first record of a table whose first column is `key`. Refuses the request when there is none.
    const Json& row(std::string_view tableName, const Json& key) const;

    /// From `low` to `high`, both included.
    int random(int low, int high);
};

/// Fills the null `call.role`: "userID", "createdAt", every feature's `newRole` and, in the veterans' area, every
/// `veteran`. `own` is laid in first, so that those see the chosen name and figure.
void createRole(Call& call, const Json& own);

/// Runs every feature's `newDay` when the role was last seen on an earlier day. The frame does this before a command.
void startDayIfDue(Call& call);

/// What the tables are built for, once at every start of the server.
struct TableSetup {
    Time today;  ///< The last midnight. Place activity windows around it.
    std::string origin;
};

struct FeatureParts {
    struct Command {
        std::string_view cmd;
        /// Gives the reply's own fields (`{}` for none); the frame adds `stat` 1.
        std::function<Json(Call&)> handle;
        /// The password that the command will hash, with its salt, from the request, the caller's role and its area:
        /// a hash is slow by design, so the server works it out before the command has the world to itself. The
        /// handler finds it as `Call::prepared`.
        std::function<std::optional<PasswordHash>(const Json& request, const Json& role, const Json& area)> toHash;
    };

    struct Table {
        std::string_view name;
        /// A list. A row is an array in the schema's column order, or an object by column name. When several features
        /// give rows to one table, the table holds them all.
        std::function<Json(const TableSetup&)> rows;
    };

    struct Download {
        std::string_view pathPrefix;
        /// The file for the rest of the path, if there is one.
        std::function<std::optional<std::string>(std::string_view rest)> content;
        std::string_view contentType = "application/octet-stream";
    };

    /// Need the session of a role.
    std::vector<Command> commands;
    /// Need only an account. A reply with `"session": true` logs the role in: it gets the real `session` and `ver_a`.
    std::vector<Command> accountCommands;
    std::vector<Table> tables;
    std::vector<Download> downloads;

    /// Writes this feature's share of a new role.
    std::function<void(Call&)> newRole;
    /// After every `newRole`, in the veterans' area: opens the feature and gives it a history.
    std::function<void(Call&)> veteran;
    /// Before a role's first command of each later game day.
    std::function<void(Call&)> newDay;
    /// After every successful command of a role: for fields that any reply may carry.
    std::function<void(Call&, Json& reply)> afterCommand;
};

using Feature = Registered<FeatureParts>;

}  // namespace tavorin::server
