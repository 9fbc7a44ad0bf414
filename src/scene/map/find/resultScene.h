#pragma once

#include "engine/loop/timers.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/find/findViewModel.h"

namespace tavorin::visits {

/// Where a visit led, who was there and what came of it. An early tap shows all of it at once, and a later one closes
/// it.
class ResultScene : public Group {
public:
    struct Options {
        Ref<FindViewModel> model;
        FindResult result;
        FindEvent event;
        /// False for a wife of a one-key visit, whose favour and marriage are already settled.
        bool isMarry = true;
        Action onComplete;
    };

    explicit ResultScene(const Options& options);

private:
    enum class Stage { unfolding, whole };

    bool isWife() const { return options_.result.fType == FindType::wife; }
    bool gainsFavor() const;
    void build(Stage stage);
    Ref<Group> newPerson() const;
    Ref<Group> newWords(Stage stage) const;
    Ref<Node> newResultLine(Stage stage) const;
    void showEffect();
    void skipOrClose();

    Options options_;
    Ref<gUI::Popup> scene_;
    Ref<Group> effects_;
    Timer skipWindow_;
};

}  // namespace tavorin::visits
