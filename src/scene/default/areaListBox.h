#pragma once

#include "engine/widgets/scrollView.h"
#include "gamelib/gUI/popup.h"
#include "scene/default/routeViewModel.h"

namespace tavorin::login {

struct AreaStateStyle {
    std::string_view label;
    Color color;
};

/// An unknown state has no label and the usual text colour.
AreaStateStyle areaStateStyle(AreaState state);

/// The area of the last login, and all areas page by page. Picking one removes the box.
class AreaListBox final : public gUI::Popup {
public:
    AreaListBox(const RouteViewModel& route, Callback<void(int areaType)> onPick);

private:
    void addLastLogin(const RouteViewModel::LastLogin& last);
    void addPageButtons();
    void showPage(std::size_t page);
    Action pickAction(int areaType);

    std::vector<std::vector<AreaEntry>> pages_;
    Callback<void(int)> onPick_;
    Ref<ScrollView> rows_;
};

}  // namespace tavorin::login
