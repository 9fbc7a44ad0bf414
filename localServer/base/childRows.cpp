/*
 * Builds the rows that describe a child and its spouse, and holds the rules for its vitality. A
 * full row brings the vitality up to date first, then closes with the child's status and a detail
 * that depends on it. Fields are told apart by position alone, so their order must stay as it is.
 */
#include "base/childRows.h"

#include "base/attributes.h"
#include "base/household.h"

namespace tavorin::server {
namespace {

// Takes one of three shapes: the spouse's row when married, an empty array for status 0, and
// otherwise the time, userID and name of the proposal.
Row marriageDetail(const Json& child) {
    if (isMarried(child)) return spouseRow(child);
    if (child.integer("status") == 0) return Json::array();
    return Json::array({child.amount("requestTime"), child.amount("requestUserID"), child.text("requestName")});
}

}  // namespace

Stock vitalityOf(Call& call, Json& child) {
    // One training grows back every 3 hours, up to the limit of the role's VIP level. The Stock
    // refers to the child's own record, so the child must outlive it.
    return {child.edit("vitality"), call.now, vipRow(call).integer("vitality"), 3 * hour};
}

std::vector<int> minorsOf(const Json& role) {
    std::vector<int> ids = idsOf(role["children"]);
    std::erase_if(ids, [&](int id) { return role["children"][id].flag("isAdult"); });
    return ids;
}

Row fullChildRow(Call& call, int childID) {
    Json& child = requireChild(call, childID);
    // Writes the grown points into the child, so asking for a row also changes the role.
    const Stock vitality = vitalityOf(call, child);
    const Attributes own = parseAttributes(child);
    const auto number = [&](const char* key) { return child.amount(key); };
    return Json::array({childID,
                        child.text("nickName"),
                        number("imageID"),
                        number("sex"),
                        number("mommy"),
                        number("talentLV"),
                        number("lv"),
                        number("exp"),
                        own.force,
                        own.brains,
                        own.political,
                        own.charm,
                        number("special"),
                        number("identityID"),
                        vitality.points(),
                        vitality.since(),
                        number("isAdult"),
                        number("twinID"),
                        number("requestID"),
                        Json::array({number("status"), marriageDetail(child)})});
}

Row spouseRow(const Json& child) {
    const Json& spouse = child["spouse"];
    const Attributes own = parseAttributes(spouse);
    const auto number = [&](const char* key) { return spouse.amount(key); };
    // `requestName` comes from the child, where the proposal is kept, and not from the spouse. The
    // twelfth field is a fixed 1.
    return Json::array({number("childID"), spouse.text("nickName"), number("identityID"), own.force, own.brains,
                        own.political, own.charm, number("marriageTime"), child.text("requestName"),
                        spouse.integer("imageID", 1), number("lv"), 1, number("sex")});
}

}  // namespace tavorin::server
