#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "frame/feature.h"

namespace tavorin::server {

/// The rule tables that the features give, as the handlers read them and as the client fetches them.
class Tables {
public:
    /// Whether the client keeps a table for this area alone or for all.
    enum class Scope { area, common };

    /// `replacements` maps table names to rows that stand in for the features' own.
    Tables(const TableSetup& setup, const Json& replacements);

    /// Throws for a name that the schema lacks.
    const Json& records(std::string_view name) const;
    /// The first record whose first column is `key` (a number also matches its text), or nothing.
    const Json* row(std::string_view name, const Json& key) const;
    /// Different for every set of tables built in this process, so that what was worked out from one is not taken for
    /// what another gives.
    std::uint64_t build() const { return build_; }

    /// The digest of all versions, `ver_a`.
    std::string digest() const;
    /// Pairs of id and version.
    Json versions(Scope scope) const;
    /// The configuration records of those of `ids` that belong to the scope.
    Json configRecords(Scope scope, const Json& ids) const;

private:
    struct Table {
        Json records = Json::array();
        std::string version;
        Json::Field keyField = 1;
        std::map<std::string, const Json*, std::less<>> byKey;  // By the text of the first column.
    };

    std::map<std::string_view, Table, std::less<>> tables_;  // By id.
    std::uint64_t build_;
};

}  // namespace tavorin::server
