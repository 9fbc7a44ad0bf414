#pragma once

#include "gamelib/gUI/oneKey.h"
#include "gamelib/gUI/stockLabel.h"
#include "scene/map/find/findViewModel.h"
#include "scene/map/find/luckFlowers.h"

namespace tavorin::visits {

/// The bottom of the screen: luck, stamina and the buttons that spend or restore them. It keeps both stocks up to date.
class VisitBar : public Group {
public:
    struct Options {
        Ref<FindViewModel> model;
        Action onVisit;
        Action onOneKeyVisit;
        Action onRelief;
    };

    explicit VisitBar(const Options& options);

    /// Brings luck and stamina up to date and shows the button that they allow.
    void refreshButtom() { stamina_->refresh(); }

private:
    void addOneKeyBox();
    gUI::Stock readStamina();
    void follow(const gUI::Stock& stamina);
    void restore();

    Ref<FindViewModel> model_;
    bool hasOneKeyBox_ = false;
    Ref<LuckFlowers> flowers_;
    Ref<gUI::OneKeyButtons> buttons_;
    Ref<gUI::StockLabel> stamina_;
};

}  // namespace tavorin::visits
