#pragma once

#include "gamelib/gUI/figurePicker.h"
#include "scene/default/routeViewModel.h"
#include "ui/module/inputField.h"

namespace tavorin::login {

/// Takes a new role's name and figure, and registers it. The player cannot close it.
class RoleCreateBox final : public gUI::FigureChooser {
public:
    struct Options {
        Action onStart;     ///< The server has accepted the role.
        Action onComplete;  ///< The player's state is filled.
    };

    RoleCreateBox(Ref<RouteViewModel> model, Options options);

private:
    void addNameField();
    void drawName();
    void submit();

    Ref<RouteViewModel> model_;
    Options options_;
    Ref<ui::InputField> name_;
};

}  // namespace tavorin::login
