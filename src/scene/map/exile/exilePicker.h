#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/exile/exileViewModel.h"

namespace tavorin::exile {

/// Chooses a servant for an empty seat, and asks once more before sending the servant away.
class ExilePicker : public gUI::Popup {
public:
    struct Options {
        ExileViewModel& model;
        int seatID;
        /// One of the two runs, once the picker has gone.
        Callback<void(int servantID)> onExiled;
        Action onClosed;
    };

    explicit ExilePicker(const Options& options);

private:
    void confirm(const ServantModel& servant);
    void send(int servantID);

    Options options_;
};

}  // namespace tavorin::exile
