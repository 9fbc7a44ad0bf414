#pragma once

// What the commands of wives, children and marriages share of a child.

#include "base/allowances.h"

namespace tavorin::server {

/// A child's `status`.
enum class ChildStatus { single, seeking, proposing, refused, timedOut, married, newlyMarried };

/// Its stock of trainings.
Stock vitalityOf(Call& call, Json& child);
/// The ids of the role's children who have not sat the examination, ascending.
std::vector<int> minorsOf(const Json& role);
/// The row of twenty fields; see docs/protocol/children.md. A proposal is kept in the child's `requestID`,
/// `requestTime`, `requestUserID` and `requestName`.
Row fullChildRow(Call& call, int childID);
/// The row of a married child's `spouse`.
Row spouseRow(const Json& child);

}  // namespace tavorin::server
