#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "frame/feature.h"
#include "frame/tables.h"

namespace tavorin::server {

/// Makes `kept` a share of `role` while the role is shared already, as with the world before the command, and leaves
/// it be once the command has changed the role; whether it did. A share of a role that is the world's own would part
/// it from the world at its next change, and a reference that the command holds into it would then write where the
/// world no longer looks.
inline bool keepShareOf(Json& kept, const Json& role) {
    if (!role.isShared()) return false;
    kept = role.share();
    return true;
}

/// Values worked out from one role of an area, each kept while the role is the very same value. A command changes few
/// of an area's roles, and what ranks them all worked every one of them out again at every look. `Key` tells apart
/// what else a value depends on; the tables and the area tell apart servers in one process, which each build their own.
template <class Value, class Key>
class KeptByRole {
public:
    /// The value of `work()` for the role of that account, as it was when the role was this same value.
    template <class Work>
    Value get(const Call& call, const Key& key, const std::string& account, const Json& role, Work work) {
        auto at = std::tuple(call.tables.build(), call.areaType, key, account);
        {
            const std::scoped_lock locked(lock_);
            const auto found = kept_.find(at);
            if (found != kept_.end() && found->second.sameRole.isSameAs(role)) return found->second.value;
        }
        Value value = work();
        Json sameRole;
        if (!keepShareOf(sameRole, role)) return value;
        const std::scoped_lock locked(lock_);
        // Roles of servers that have gone, or tables that were replaced, are never asked for again.
        if (kept_.size() >= mostKept) kept_.clear();
        kept_.insert_or_assign(std::move(at), Kept{std::move(sameRole), value});
        return value;
    }

private:
    static constexpr std::size_t mostKept = 50'000;

    struct Kept {
        Json sameRole;
        Value value;
    };

    std::mutex lock_;
    std::map<std::tuple<std::uint64_t, int, Key, std::string>, Kept> kept_;
};

}  // namespace tavorin::server
