#pragma once

#include "engine/display/group.h"
#include "gamelib/gUI/recordList.h"
#include "scene/map/alliance/allianceStage.h"

namespace tavorin::alliance {

/// The alliance hall of a member: the alliance's bar, the adviser, the notice or function panel, the chat and the log.
class Hall final : public Group {
public:
    explicit Hall(AllianceStage& stage);

    /// Once it is in the content: fills it, and shows what celebrates, above it.
    void open();

    /// The bar (with any level-up celebration), the panel in view, the bubble and the log's newest line.
    void refresh();
    void refreshNotice();
    void refreshOperate();
    void onCloseListener();
    /// The function of the boss list and the fight, for the bubble and the panel.
    void openAllianceFight();
    void createBossPage();

private:
    void addTop();
    void addRechargeEntry();
    void refreshInfoBar();
    void checkLevelUp();
    void refreshBubble();
    void addBottom();
    void addLog();
    void toggleBottom();
    void openFunctions();
    void closeFunctions();
    void showAssignment();

    AllianceStage& stage_;
    AllianceViewModel& model_;
    Ref<Group> infoBar_;
    Ref<Group> bubble_;
    Ref<Group> noticePanel_;
    Ref<Group> functionPanel_;
    Ref<Node> figure_;
    Ref<Group> chat_;
    Ref<gUI::RecordList> log_;
    Ref<Node> rechargeDot_;
    bool isFunctionShown_ = false;
};

}  // namespace tavorin::alliance
