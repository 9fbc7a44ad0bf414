/*
 * Puts together a player's figure from a body part and a head part of one sheet, and picks the
 * badges that go with office, title and VIP level. createBody makes the whole figure, and
 * createHead shows the upper part of the same figure through a masked window. The badge functions
 * build a path from an id, and two of them fall back from a title to something plainer: the
 * office's seal or the VIP badge.
 */
#include "gamelib/figures/playerFigure.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/display/shapes.h"
#include "engine/display/sheet.h"
#include "engine/draw/pictures.h"
#include "model/userModel.h"

namespace tavorin::playerFigure {
namespace {

constexpr int highestRobe = 18;
/// The heads above this id, the women's and the special ones, are drawn larger.
constexpr int lastSmallHead = 1'000;

/// The first of the two frames that the figure sheet has. A screen shows a few of its frames, and the sheet whole
/// would be one of the largest textures of all.
Ref<Image> newFigurePart(std::string_view wanted, std::string_view standIn) {
    const Sheet& sheet = sheets().get("assets/sheet/user_figure/user_figure", SheetFrames::cut);
    const Frame* frame = sheet.find(wanted);
    if (!frame) frame = sheet.find(standIn);
    // When neither name is in the sheet, the part is an image with an empty frame, so callers
    // still get an object to add.
    Ref<Image> part = make<Image>(frame ? *frame : Frame{});
    // The name records which of the two frames is shown.
    part->name = frame == sheet.find(wanted) ? wanted : standIn;
    return part;
}

std::string titlePlatePath(int honorID) {
    return fmt::format("assets/image/user/palace/title/{}.png", honorID);
}

}  // namespace

Look ownLook() {
    const PlayerData& player = userModel().data;
    return {.figureID = player.figureID, .officeLV = player.officeLV, .honorID = player.honorID};
}

int ownVipLV() {
    return userModel().data.vipLV;
}

Ref<Group> createBody(const Look& look) {
    const std::string costume = fmt::format("body/honor/{}", UserModel::getClothID(look.honorID));
    // The robe is clamped to the range 0 to 18, so office level 25 wears robe 18. It shows only if
    // the sheet has no costume for the honour.
    const std::string robe = fmt::format("body/normal/{}", std::clamp(look.officeLV, 0, highestRobe));
    Ref<Group> figure = newGroup();
    figure->add(newFigurePart(costume, robe));
    // Added after the body so that the head lies over it.
    figure->add(newFigurePart(fmt::format("head/{}", look.figureID), "head/1"));
    return figure;
}

Ref<Group> createHead(const Look& look) {
    Ref<Group> head = newGroup();
    const Ref<Container> window = head->add(newContainer({150, 150}));
    window->add(newSensor({300, 300}));

    const bool isLarge = look.figureID > lastSmallHead;
    // The body is pushed down so that its head falls in the window. Id 1000 still counts as small
    // and sits at 232; id 1001 sits at 220 and is scaled to 0.9.
    const Ref<Group> body = window->add(createBody(look), {-8, isLarge ? 220 : 232});
    if (isLarge) body->setScale(0.9);
    Mask& mask = body->setMask("assets/image/other/mask4.jpg");
    mask.x = 10;
    // The mask belongs to the body, so its offset nearly undoes the body's drop: 232 - 222 leaves
    // 10.
    mask.y = -222;
    return head;
}

Ref<Image> createOfficeNameImg(int officeLV) {
    return newOptionalImage(fmt::format("assets/image/office/name/{}.png", officeLV));
}

Ref<Group> createOfficeStamp(int officeLV) {
    Ref<Group> stamp = newGroup();
    stamp->add(newImage("assets/image/bg/bg52.png"));
    stamp->add(newOptionalImage(fmt::format("assets/image/office/name1/{}.png", officeLV)));
    return stamp;
}

Ref<Image> createTitlePlate(int honorID) {
    return newOptionalImage(titlePlatePath(honorID));
}

Ref<Group> createOfficeOrTitel(int officeLV, int honorID) {
    const std::string platePath = titlePlatePath(honorID);
    // The title test uses the id from getHonorID, but the plate's file goes by the honorID as
    // given.
    if (UserModel::getHonorID(honorID) <= 0 || !pictures().has(platePath)) return createOfficeStamp(officeLV);
    Ref<Group> plate = newGroup();
    plate->add(newImage(platePath));
    return plate;
}

Ref<Image> createVipImg(int vipLV) {
    return newOptionalImage(fmt::format("assets/image/vip/vip{}.png", vipLV));
}

Ref<Image> createHonorImg(int honorID) {
    const int title = UserModel::getHonorID(honorID);
    // Null, not an empty image, when there is no title; createVipOrHonrImg relies on that to
    // choose the VIP badge.
    return title > 0 ? newOptionalImage(fmt::format("assets/image/user/title/{}.png", title)) : nullptr;
}

Ref<Image> createVipOrHonrImg(int vipLV, int honorID) {
    Ref<Image> badge = createHonorImg(honorID);
    // Also returns null when there is neither a title nor a VIP level above 0, so callers check
    // before use.
    if (badge || vipLV <= 0) return badge;
    badge = createVipImg(vipLV);
    badge->setScale(0.8);
    return badge;
}

}  // namespace tavorin::playerFigure
