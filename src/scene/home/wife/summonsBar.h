#pragma once

#include "gamelib/gUI/oneKey.h"
#include "scene/home/wife/wifeViewModel.h"

namespace tavorin::wives {

/// The foot of the list of wives: the energy, the one-key box, and the button that summons or restores.
class SummonsBar : public Group {
public:
    struct Options {
        Ref<WifeViewModel> model;
        Callback<void(const Encounter&)> onSummoned;
        Action onAllSummoned;
        Action onRestored;
    };

    explicit SummonsBar(const Options& options);

private:
    void addButtons();
    void addOneKeyBox();
    void addEnergy();
    bool isOneKey() const;

    void summon();
    void summonAll();
    void askToRestore();
    void restore();

    Options options_;
    bool hasOneKeyBox_ = false;
    Ref<gUI::OneKeyButtons> buttons_;
    Ref<gUI::StockLabel> energy_;
};

}  // namespace tavorin::wives
