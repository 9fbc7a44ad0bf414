#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/academy/researchRow.h"

namespace tavorin {
class TableView;
}

namespace tavorin::academy {

/// The research levels, each of which raises one book for every servant who holds it.
class ResearchPanel : public gUI::Popup {
public:
    ResearchPanel(AcademyViewModel& model, Action onClosed);

private:
    void refreshRow();
    void research(ResearchRow& row);
    void stamp(const Ref<ResearchRow>& row);
    /// `done` runs as the last holder's name shows.
    void celebrate(const BookInfo& level, Point place, const Action& done);

    AcademyViewModel& model_;
    Ref<Group> contents_;
    Ref<TableView> list_;
    /// Of the list at the last research.
    Point listPosition_;
};

}  // namespace tavorin::academy
