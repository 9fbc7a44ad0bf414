#pragma once

#include "gamelib/gUI/tabs.h"
#include "scene/home/servant/servantTop.h"

namespace tavorin::servants {

/// One servant over the whole screen: figure and level above; books, skills and halos below.
class ServantDetail : public Group {
public:
    ServantDetail(ServantViewModel& model, ServantModel& servant, Action onClose);

private:
    void addTabs();
    void refreshServantDetail();
    void refreshTabDots();
    void showPage(int tab);
    void setPageTitle(std::string_view title, std::string_view value);
    void teachLevelUp();

    Training training_;
    Ref<ServantTop> top_;
    Ref<Group> bottom_;
    Ref<gUI::TabBar> tabs_;
};

}  // namespace tavorin::servants
