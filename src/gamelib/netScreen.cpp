/*
 * Shows the state of requests above the scenes: a loading overlay while one holds the screen, and
 * a dialog when one fails. A tap caught by the overlay is kept and made again when the overlay
 * goes.
 */
#include "gamelib/netScreen.h"

#include "engine/display/stage.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "gamelib/spinner.h"
#include "util/text.h"

namespace tavorin {
namespace {

constexpr Milliseconds quickReplyTime = 200ms;

}  // namespace

NetScreen::NetScreen()
    : mainGroup_(stage().root().insertWithTag("_MainGroup", newGroup())),
      alertGroup_(mainGroup_->insertWithTag("alertGroup", newGroup())),
      loadingGroup_(mainGroup_->insertWithTag("loadingGroup", newGroup())) {}

// The stage's root holds the group too, so it has to be taken off there; its two child groups go
// with it.
NetScreen::~NetScreen() {
    mainGroup_->remove();
}

void NetScreen::showLoading() {
    loadingGroup_->clear();
    const auto overlay = loadingGroup_->add(gUI::createLoadingOverlay({.delay = quickReplyTime}));
    // The front child is the mask layer, which createLoadingOverlay() has to add first for this to
    // hold.
    keptTap_.keepFrom(*overlay->children().front());
    mainGroup_->toFront();
}

void NetScreen::hideLoading() {
    // Cleared first, so that the tap made again meets the stage without the overlay.
    loadingGroup_->clear();
    keptTap_.makeAgain();
}

void NetScreen::showFailure(std::string_view text, Action onOk) {
    // One dialog at a time: a new failure replaces the one before. A text such as a#b becomes two
    // entries.
    alertGroup_->clear();
    alertGroup_->add(gUI::showTextOption(
        {.texts = common::split(text, "#"), .showType = gUI::ShowType::okOnly, .okListener = std::move(onOk)}));
    mainGroup_->toFront();
}

void NetScreen::toast(std::string_view text) {
    gUI::toast(text);
}

void NetScreen::gotoScene(std::string_view name) {
    if (scenes().currentName() != name) gFunc::gotoScene(name);
}

}  // namespace tavorin
