#pragma once

#include "engine/display/text.h"
#include "engine/widgets/scrollArea.h"
#include "scene/map/feast/feastScene.h"

namespace tavorin::feast {

/// One feast: its seats with their guests, the score, the countdown to its end and the guests' messages; a visitor who
/// may still take a seat walks in first.
class FeastHouse : public Group {
public:
    explicit FeastHouse(FeastScene& scene);

    void refresh(bool pulse = false);
    void refTop(bool pulse = false);
    void refDown();
    void refDesk();

    /// The score.
    Ref<Text> txtValue;

private:
    void buildPicture();
    void addDancers();
    Ref<Group> drawSeat(Group& band, int seat, const Guest* guest);
    void offerSeat(int seat, const Ref<Group>& box, const Ref<Node>& hand);
    void showOwnFeast();
    void walkIn();
    void announceEnd();
    void close();

    FeastScene& scene_;
    FeastInfo info_;
    const FeastBaseRow* config_ = nullptr;
    bool mayJoin_ = false;
    Ref<ScrollArea> picture_;
    Ref<Group> top_;
    Ref<Group> down_;
    Ref<Group> desks_;
    Ref<Group> firstFreeBand_;
    Ref<Group> ownBand_;
    Ref<Node> ownSeat_;
};

/// Opens the house of the feast that the view-model has on show, over the hall.
Ref<FeastHouse> openFeastHouse(FeastScene& scene);

}  // namespace tavorin::feast
