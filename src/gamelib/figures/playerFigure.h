#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"

/// Any player's figure and badges. Ids may come from a reply: an unknown one gets a stand-in or an empty place.
namespace tavorin::playerFigure {

struct Look {
    int figureID = 1;
    int officeLV = 1;
    int honorID = 0;  ///< A costume that is worn in place of the office's robe.
};

/// The logged-in player's.
Look ownLook();

/// The whole figure, drawn within a box the size of the screen around its origin.
Ref<Group> createBody(const Look& look = ownLook());
/// Head and shoulders, 150 × 150.
Ref<Group> createHead(const Look& look = ownLook());

Ref<Image> createOfficeNameImg(int officeLV = ownLook().officeLV);
/// The office's name on a seal.
Ref<Group> createOfficeStamp(int officeLV = ownLook().officeLV);
/// The palace's hanging plate of a title.
Ref<Image> createTitlePlate(int honorID);
/// That plate; the seal for an honour that has none.
Ref<Group> createOfficeOrTitel(int officeLV = ownLook().officeLV, int honorID = 0);

/// The logged-in player's.
int ownVipLV();

Ref<Image> createVipImg(int vipLV = ownVipLV());
/// The badge of a title; nothing for an honour that has none.
Ref<Image> createHonorImg(int honorID = ownLook().honorID);
/// That badge, else a small VIP badge; nothing at VIP level 0.
Ref<Image> createVipOrHonrImg(int vipLV = ownVipLV(), int honorID = ownLook().honorID);

}  // namespace tavorin::playerFigure
