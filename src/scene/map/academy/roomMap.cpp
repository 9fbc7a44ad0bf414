/*
 * Builds the garden from ground tiles stacked downwards and sets a table with a scroll for each
 * room on them. `RoomMap` fills the first tile, then the further ones, and ends with a bare tile
 * below the last room. Tiles beyond the first few are added shortly afterwards, so the work is
 * spread when there are many rooms. A tap on a scroll checks the room's end time and then calls
 * `enterRoom` with its id.
 */
#include "scene/map/academy/roomMap.h"

#include <algorithm>
#include <span>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/academy/academyPictures.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

using EnterRoom = Callback<void(Amount teamID)>;

// These are places on the screen, while the further ones below are offsets from their tile's
// middle.
constexpr std::array<Point, 6> firstTilePlaces{
    {{220, 600}, {580, 600}, {220, 900}, {580, 900}, {220, 1200}, {580, 1200}}};
constexpr std::array<Point, 2> furtherTilePlaces{{{220, 0}, {580, 0}}};
constexpr int roomsOnFirstTile = firstTilePlaces.size();
constexpr int roomsOnFurtherTile = furtherTilePlaces.size();
constexpr int tilesBuiltAtOnce = 3;
constexpr double tilePitch = 313;

double furtherTileY(int tile) {
    return screen::center.y + 841.5 + (tile - 1) * tilePitch;
}

Ref<Group> createScroll(const RoomEntry& room) {
    auto scroll = newGroup();
    scroll->add(newPicture("other/scroll.png"));
    scroll->add(newText(room.ownerName, {.size = 24, .color = gColor::deepYellow}), {0, -29});
    scroll->add(newText("官品：" + UserModel::getOfficeName(room.officeLV), {.size = 20}));
    const auto label = scroll->add(newText("倒計時：", {.size = 20}), {-2, 27}, anchor::right);
    const auto clock = scroll->add(newText("", {.size = 20, .color = gColor::green}), {-2, 27}, anchor::left);
    const auto markEnded = [label, clock] {
        label->isVisible = false;
        clock->setText("已結束");
        clock->setColor(gColor::red);
        // The clock is anchored at its left, so half its width to the left centres it. The width
        // depends on the new text, which is why this comes last.
        clock->x = -clock->width() / 2;
    };
    gFunc::countDown(
        {.text = clock, .stages = {{.end = room.endTime, .onEnd = {*clock, markEnded}}}, .isCallback = true});
    return scroll;
}

Ref<Group> createRoomEntry(const RoomEntry& room, const EnterRoom& enterRoom) {
    constexpr std::array<Point, seatCount> guestPlaces{{{62, -22}, {-2, -40}, {-66, -28}}};
    auto entry = newGroup();
    // `people` includes the owner, so 4 draws three guests. The clamp turns 0 into an owner
    // without guests and keeps the index within `guestPlaces`.
    for (int guest = 0; guest < std::clamp(room.people, 1, seatCount + 1) - 1; ++guest)
        entry->add(newPicture("role/2.png"), guestPlaces[guest]);
    // Added after the guests, so they sit behind the table, and before the owner, who sits in
    // front of it.
    entry->add(newPicture("other/stonetable.png"), {0, 30});
    entry->add(newPicture("role/1.png"), {-135, -5});

    const auto enter = [room, enterRoom] {
        // Checked at the tap, since a room may end while the map is on show. The last moment
        // itself still lets the player in.
        if (timelib::getCurTime() <= room.endTime) return enterRoom(room.teamID);
        gUI::toast("該房間學習已結束");
    };
    const auto scroll = entry->insertWithTag("room", createScroll(room), {-20, -155});
    gFunc::setTap(*scroll, gUI::withClick({*scroll, enter}), {.pressedScale = 0.95});
    return entry;
}

class RoomMap : public Group {
public:
    RoomMap(std::vector<RoomEntry> rooms, EnterRoom enterRoom)
        : rooms_(std::move(rooms)), enterRoom_(std::move(enterRoom)) {
        const auto view = add(ui::newCusScrollView({.size = {screen::width, screen::height}}), screen::center);
        // The tables reach over the edges of their tiles, so all the ground lies beneath all of them.
        ground_ = view->add(newGroup());
        tables_ = view->add(newGroup());
        ground_->add(newPicture("bg/1_1.jpg"), screen::center);
        addRooms(0, firstTilePlaces, 0);

        // Tiles count from 0 here, so the tile with this number comes after the last one with
        // rooms. For 9 rooms it is 3: tiles 0 to 2 hold them and tile 3 stays bare.
        const int closingTile = getMapNum(static_cast<int>(rooms_.size()));
        for (int tile = 1; tile < closingTile; ++tile) {
            const Action build{*this, [this, tile] { addFurtherTile(tile); }};
            if (tile <= tilesBuiltAtOnce) {
                build();
            } else {
                // Tile 4 waits 40ms, tile 5 waits 50ms and so on, so they don't all fall into one
                // frame.
                after(tile * 10ms, build);
            }
        }
        // Added at once, before the delayed tiles, so the ground reaches its full length from the
        // start.
        addFurtherTile(closingTile);
    }

private:
    void addFurtherTile(int tile) {
        // Goes behind the ground already there, so the first tile's picture stays in front where
        // the two overlap.
        ground_->add(newPicture("bg/1_2.jpg"), {screen::center.x, furtherTileY(tile)})->toBack();
        // The first six rooms are taken, so tile 2 starts at index 6 + 1 * 2 = 8.
        addRooms(roomsOnFirstTile + (tile - 1) * roomsOnFurtherTile, furtherTilePlaces, furtherTileY(tile));
    }

    void addRooms(std::size_t first, std::span<const Point> places, double y) {
        // Stops at the last room, so a tile may be half filled, and the closing one gets no table.
        for (std::size_t index = 0; index < places.size() && first + index < rooms_.size(); ++index)
            tables_->add(createRoomEntry(rooms_[first + index], enterRoom_), places[index] + Point(0, y));
    }

    std::vector<RoomEntry> rooms_;
    EnterRoom enterRoom_;
    Ref<Group> ground_;
    Ref<Group> tables_;
};

}  // namespace

int getMapNum(int count) {
    // Rounds the rest up to whole tiles: 9 rooms leave 3, (3 + 1) / 2 = 2, and with the first tile
    // that makes 3. With six or fewer the rest is 0 and the result is 1, even for no rooms.
    return 1 + (std::max(count - roomsOnFirstTile, 0) + roomsOnFurtherTile - 1) / roomsOnFurtherTile;
}

Ref<Group> createRoomMap(const std::vector<RoomEntry>& rooms, const EnterRoom& enterRoom) {
    return make<RoomMap>(rooms, enterRoom);
}

}  // namespace tavorin::academy
