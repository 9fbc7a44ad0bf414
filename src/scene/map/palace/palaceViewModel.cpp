#include "scene/map/palace/palaceViewModel.h"

#include "engine/system/random.h"
#include "model/userModel.h"

namespace tavorin::palace {
namespace {

Holder parseHolder(const Row& row) {
    return {.honorID = row.integer(1),
            .userID = row.amount(2),
            .name = row.text(3),
            .figureID = row.integer(4),
            .declaration = row.text(5)};
}

}  // namespace

void PalaceViewModel::reqEnter(Action done) {
    request(
        {.cmd = "091200_N"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void PalaceViewModel::mappingEnter(const Json& reply) {
    palaceInfo_.clear();
    for (const Row& row : reply.list("info")) {
        if (row.size() > 0) palaceInfo_.push_back(parseHolder(row));
    }
    palaceSort_ = reply.integers("sort");
    palaceSly_ = parseAward(reply["sly"][1]);
    userModel().data.honorID = reply["sly"].integer(2, userModel().data.honorID);
}

void PalaceViewModel::reqGetSalary(Action done) {
    request(
        {.cmd = "030101"},
        [this](const Json&) {
            userModel().sceneData.isGetSalary = false;
            userModel().award(palaceSly_);
        },
        done);
}

std::vector<Seat> PalaceViewModel::getMultiHonor() const {
    std::vector<Seat> seats;
    for (const int honorID : palaceSort_) {
        const std::size_t before = seats.size();
        for (const Holder& holder : palaceInfo_) {
            if (holder.honorID == honorID) seats.push_back({honorID, holder});
        }
        if (seats.size() == before) seats.push_back({.honorID = honorID});
    }
    return seats;
}

std::optional<int> PalaceViewModel::getHonorID() const {
    if (palaceInfo_.empty()) return std::nullopt;
    std::vector<Holder> emperors = palaceInfo_;
    std::erase_if(emperors, [](const Holder& holder) { return !isImperial(holder.honorID); });
    return rng().pick(emperors.empty() ? palaceInfo_ : emperors).honorID;
}

}  // namespace tavorin::palace
