/*
 * Runs the opening steps that the city map shares in any skin, and keeps the mail dot in step with
 * the mail.
 */
#include "scene/map/map/mapScene.h"

#include "gamelib/celebrations.h"
#include "gamelib/gGuide.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/chatSystem.h"
#include "model/userModel.h"

namespace tavorin::cityMap {

void MapScene::create() {
    gMusic().rePlayBGM("map");
    userModel().sceneData.inHome = false;
    // Sets `mailDot_` and the bars, so it must come before `refreshMailDot` and the reply that
    // calls `refreshRed`.
    createHub();
    gUI::chatSystem(*this, ChatChannel::area);
    gUI::chatSystem(*this, ChatChannel::cross);
    refreshMailDot();
    model_->reqRed({*this, [this] { refreshRed(); }});
    gGuide().checkTrigger({guideIDs::campaignGate});
    gUI::showUnLockServant();
}

void MapScene::openMail() {
    // The callback lets the mail screen bring the top bar and the dot up to date.
    gFunc::gotoScene("home.mailView", {.refresh = {*this, [this] {
                                                       refreshTopMsg_();
                                                       refreshMailDot();
                                                   }}});
}

void MapScene::refreshMailDot() const {
    mailDot_->isVisible = userModel().data.readState > 0;
}

}  // namespace tavorin::cityMap
