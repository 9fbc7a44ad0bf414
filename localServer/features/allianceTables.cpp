/*
 * Registers four alliance tables, each built by writtenTable from its name, through a single
 * Feature object.
 */
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

const Feature allianceTables({.tables = {writtenTable("allianceBuild"), writtenTable("allianceExchange"),
                                         writtenTable("allianceBoss"), writtenTable("allianceRecharge")}});

}  // namespace
}  // namespace tavorin::server
