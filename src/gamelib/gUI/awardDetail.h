#pragma once

#include "data/awardTuple.h"

/// The small panels that name and describe an award. Each shows itself on top of the display.
namespace tavorin::gUI {

void createResourceDetail(const AwardTuple& tuple);
void createPropDetail(const AwardTuple& tuple);
void createServantDetail(const AwardTuple& tuple);
void createWifeDetail(const AwardTuple& tuple);

/// The panel of the award's kind, if it has one.
void showAwardDetail(const AwardTuple& tuple);

}  // namespace tavorin::gUI
