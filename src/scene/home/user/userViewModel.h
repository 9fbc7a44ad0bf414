#pragma once

#include "data/tables/playerTables.h"
#include "gamelib/viewModel.h"

namespace tavorin::profile {

class UserViewModel final : public ViewModel {
public:
    void reqOfficeUp(Action done);
};

/// One numbered line of what an office brings.
struct Benefit {
    std::string label;
    std::string value;
    std::string unit;
};

/// The two places order and word their lists a little differently.
enum class BenefitList { page, celebration };

std::vector<Benefit> benefitsOf(const OfficeRow& office, BenefitList list);

}  // namespace tavorin::profile
