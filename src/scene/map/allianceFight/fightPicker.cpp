/*
 * Connects the shared servant picker to the alliance fight. The holder gives the picker a source,
 * an order lookup and a row callback, and the callback decides for each servant whether its row
 * gets a label, a button or nothing. A tap in dispatch mode goes through a view-model request, and
 * the listener runs only from that request's callback. In ambush mode the tap calls the listener
 * directly and sends nothing.
 */
#include "gamelib/battle/servantPicker.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "scene/map/allianceFight/fightPages.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

/// The fight as the shared picker sees it: the order lives in the view-model and is stored nowhere.
class FightSource final : public StrikeSource {
public:
    explicit FightSource(AllianceFightViewModel& model) : model_(model) {}

    // No servant of the fight is restored, so the picker never asks for this.
    AttackType attackType() const override { return AttackType::allianceBoss; }
    StrikeOrder upDown() const override { return strikeOrderOf(model_.upDown); }
    // Stored as an int in the view-model, and attackers of the order go through it: upDown()
    // converts the same field back, so a change made here is what the next read returns.
    void setUpDown(StrikeOrder order) override { model_.upDown = static_cast<int>(order); }

private:
    AllianceFightViewModel& model_;
};

class FightPicker final : public Group {
public:
    FightPicker(FightOverlay& overlay, PickFor mode, Callback<void(int)> listener)
        : overlay_(overlay), source_(overlay.model), mode_(mode), listener_(listener) {
        picker_ = add(make<ServantPicker>(
            {.source = source_,
             .order = {*this,
                       [this](StrikeOrder order) { return overlay_.model.getServantOrder(static_cast<int>(order)); }},
             .rowAction = {*this, [this](Group& row, int servantID, Point place, Action close) {
                               addRowAction(row, servantID, place, close);
                           }}}));
        // The picker removes itself; this holder goes with it.
        picker_->onRemove({*this, [this] { remove(); }});
    }

private:
    // The check for servants that have already fought comes first and holds in both modes, so such
    // a row never gets a button.
    void addRowAction(Group& row, int servantID, Point place, const Action& close) {
        AllianceFightViewModel& model = overlay_.model;
        const int checkType = model.getCheckType(servantID);
        const auto label = [&row, place](const char* text) {
            row.add(newText(text, {.size = 26, .color = gColor::red}), place, anchor::center);
        };
        if (model.getHadFightServantDic().contains(servantID)) return label("已派遣");
        // Type 1 leaves the row empty here and type 2 is only labelled; other types get the
        // button. `close` is not used in this branch, which is why a choice leaves the picker
        // open.
        if (mode_ == PickFor::ambush) {
            if (checkType == 1) return;
            if (checkType == 2) return label("派遣中");
            return addButton(row, place, "派遣", {*this, [this, servantID] { listener_(servantID); }});
        }
        if (checkType == 1) return label("伏兵");
        if (checkType == 4) return label("派遣中");
        // Type 2 is the one case that can be withdrawn: the request carries 0 in place of a
        // servant id, while the listener still receives the id of this row.
        if (checkType == 2) {
            return addButton(row, place, "撤銷",
                             {*this, [this, servantID, close] { send(0, servantID, "撤銷成功", close); }}, 13);
        }
        // The word is fixed when the row is built and used again in the toast, so a button "變更"
        // reports "變更成功".
        const char* word = model.myJoinServantID > 0 ? "變更" : "派遣";
        addButton(row, place, word, {*this, [this, servantID, word, close] {
                                         send(servantID, servantID, std::string(word) + "成功", close);
                                     }});
    }

    void addButton(Group& row, Point place, const char* text, Action action, int type = 36) {
        row.add(gUI::createCommonButton({.text = text, .btnType = type, .onRelease = gUI::withClick(action)}), place);
    }

    // `sentID` goes into the request and `servantID` to the listener; they differ only for a
    // withdrawal.
    void send(int sentID, int servantID, std::string done, Action close) {
        overlay_.model.reqCheckServant(sentID, {*this, [this, servantID, done, close] {
                                                    gMusic().playEffect("button");
                                                    gUI::toast(done);
                                                    // Copied first because closing the picker can remove
                                                    // this holder, and `listener_` with it, before the
                                                    // listener is called.
                                                    const auto listener = listener_;
                                                    close();
                                                    listener(servantID);
                                                }});
    }

    FightOverlay& overlay_;
    // Built in the initializer list, so it exists when the constructor body hands it to the
    // picker.
    FightSource source_;
    PickFor mode_;
    Callback<void(int)> listener_;
    Ref<ServantPicker> picker_;
};

}  // namespace

Ref<Group> openFightPicker(FightOverlay& overlay, PickFor mode, Callback<void(int servantID)> listener) {
    return overlay.sceneGroup.add(make<FightPicker>(overlay, mode, listener));
}

}  // namespace tavorin::allianceFight
