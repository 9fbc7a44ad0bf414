#pragma once

#include "engine/widgets/tableView.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/archive/archiveViewModel.h"

namespace tavorin::archive {

/// The steps of one achievement, of which the open one can be claimed.
class ArchiveList : public gUI::Popup {
public:
    /// `onClose` runs as the list starts to leave.
    ArchiveList(Ref<ArchiveViewModel> model, int achieveID, Action onClose);

private:
    const Achievement& achievement() const { return model_->achievement(achieveID_); }
    void fillRow(Group& row, int number);
    void addMark(Group& row, StepState state);
    void claim(const Ref<Node>& button, const Ref<Node>& seal);

    Ref<ArchiveViewModel> model_;
    int achieveID_;
    Ref<TableView> table_;
};

}  // namespace tavorin::archive
