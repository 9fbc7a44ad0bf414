/*
 * Shows the affair in hand with its answers, or a waiting panel when none is left. showAffair
 * redraws all of it from the model, and both the answers and the panel come back to it. A chosen
 * answer goes through the model to the server; the award then rises from its row, and turnPage
 * swaps the question while the content is faded out.
 */
#include <fmt/format.h>

#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gFunc/merit.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/maskedBar.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/home/affairs/waitingPanel.h"
#include "ui/ui.h"

namespace tavorin::affairs {
namespace {

class AffairsView final : public View<AffairsViewModel> {
    void create() override {
        layout_ = add(ui::load("assets/json/affairsView.json"));
        content_ = layout_->f("gContent");
        refreshTopMsg_ = gUI::homeTop(*layout_->f("gTop/gBar"));
        meritBar_ = gUI::pakProgress(layout_->f<Node>("gTop/imgProgress"));
        layout_->f<ui::Button>("btnClose")->onRelease =
            gUI::withClick({*this, [] { gFunc::gotoScene("home.homeView"); }});
        // This comes last, as it uses the layout, the content and the merit bar set above.
        showAffair();
    }

    void showAffair() {
        // The old panel goes before a new one can be added, or panels would pile up with each
        // redraw.
        discard(waiting_);
        // An affair whose time has come must be counted before lastTimes is read below.
        model_->recover();
        meritBar_.setValue(gFunc::meritPercent());
        layout_->f<Text>("gTop/txtProgress")->setText(gFunc::meritText());
        layout_->f<Text>("gTop/txtAffairs")
            ->setText(fmt::format("政務事件{}/{}", std::max(model_->lastTimes(), 0),
                                  userModel().getProducingMax(ProducingSlot::affairs)));
        const auto picture = layout_->f("gBack/gResImage");
        picture->clear();
        picture->add(newOptionalImage(fmt::format("assets/image/bg/affairs/{}.jpg", model_->affairsID())));

        // The question is null when no affair is in hand or when the table lacks it, and the
        // content is hidden in both cases.
        const Question* question = model_->lastTimes() > 0 ? model_->getQuestionConfig() : nullptr;
        content_->isVisible = question != nullptr;
        if (question) showQuestion(*question);
        if (model_->lastTimes() <= 0)
            waiting_ = add(make<WaitingPanel>(model_, Action{*this, [this] { showAffair(); }}));
    }

    void showQuestion(const Question& question) {
        content_->f<Text>("txtInstro")->setText(question.questionTxt);
        const auto& rows = content_->f("gAnswer")->children();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // The rows come from the layout and are reused: with three answers a fourth row is
            // hidden, and the test below keeps it from reading past the answers.
            rows[index]->isVisible = index < question.answer.size();
            if (rows[index]->isVisible) fillAnswer(*rows[index]->asGroup(), index + 1, question.answer[index]);
        }
    }

    void fillAnswer(Group& row, std::size_t number, const Answer& answer) {
        row.f<Text>("txtAnswer")->setText(fmt::format("{}.{}", number, answer.answerTxt));
        row.f<Text>("gAnswerOthers/txtAward")
            ->setText(fmt::format(" 獲得（{}）", gFunc::getAwardToStr(model_->getAnswerAward(answer))));
        // Assigning replaces the handler of the question before. The ID is copied, so the handler
        // does not depend on the answer it was made from.
        row.f<ui::Button>("btn")->onRelease = gUI::withClick(
            {*this, [this, &row, id = answer.answerID] {
                 model_->reqProgressAffairs(
                     id, {*this, [this, &row](const Awards& reward) { showReward(reward, row.localToContent()); }});
             }});
    }

    void showReward(const Awards& reward, Point from) {
        // The blocker stays up from the reward until the new page has faded in.
        const auto blocker = add(ui::newMaskLayer());
        discard(risingAwards_);
        risingAwards_ = add(gUI::createAwardFullEffect(reward, {*this, [this, blocker] { turnPage(blocker); }}), from);
    }

    void turnPage(const Ref<Node>& blocker) {
        // The award was booked in the user model when the reply came; the top bar takes it up only
        // after the effect.
        refreshTopMsg_();
        // The redraw waits for alpha 0, so the change of question is not seen.
        tween::chain(*content_, {{.alpha = 0, .time = 200ms, .onComplete = {*this, [this] { showAffair(); }}},
                                 {.alpha = 1, .time = 400ms, .onComplete = {*this, [blocker] { blocker->remove(); }}}});
    }

    Ref<Group> layout_;
    Ref<Group> content_;
    Ref<Node> waiting_;
    Ref<Node> risingAwards_;
    gUI::MaskedBar meritBar_;
    Action refreshTopMsg_;
};

const SceneEntry<AffairsView> entry{"home.affairsView"};

}  // namespace
}  // namespace tavorin::affairs
