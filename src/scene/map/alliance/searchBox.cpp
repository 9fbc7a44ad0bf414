/*
 * Popup for finding an alliance by ID and applying to join it. query() checks the typed text and
 * asks the model; the reply goes to show(), which stores the ID and member figures, redraws the
 * info rows and picks between the apply button and the "applied" label. apply() works from those
 * stored values, so it depends on show() having run.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/allianceLevel.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "scene/map/alliance/formFields.h"
#include "scene/map/alliance/noAlliance.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::alliance {
namespace {

constexpr double left = 110;
constexpr double panelTop = 520;
constexpr double rowStep = 48;
// Shared by the apply button and the "applied" label, which take turns at the same spot; moving
// one without the other would make the control jump.
constexpr Point applyPlace{375, 955};

class SearchBox final : public gUI::Popup {
public:
    explicit SearchBox(AllianceStage& stage) : Popup(0.7), stage_(stage) {
        const auto box = panel().add(gUI::createCommonBox(650, 750));
        box->addTitle("assets/image/scene/alliance/title/title2.png");
        box->btnClose->onRelease = closeAction();
        panel().add(newText("聯盟ID查詢：", {.size = 26, .color = gColor::yellow}), {left, 405}, anchor::left);
        input_ = addFormField(panel(), {270, 380}, {.holder = "請輸入聯盟ID", .size = {220, 50}});
        panel().insertWithTag("btnQuery",
                              gUI::createCommonButton({.text = "查詢",
                                                       .width = 130,
                                                       .height = 60,
                                                       .onRelease = gUI::withClick({*this, [this] { query(); }})}),
                              {590, 405});
        panel().add(newText("聯盟信息：", {.size = 26, .color = gColor::yellow}), {left, 470}, anchor::left);
        panel().add(ui::newSprite9Image("assets/image/scene/alliance/other/infoPanel.png", {560, 410}, 20), {375, 500},
                    anchor::top);
        info_ = panel().add(newGroup());
        applyButton_ = panel().insertWithTag(
            "btnApply",
            gUI::createCommonButton({.text = "申請入盟", .onRelease = gUI::withClick({*this, [this] { apply(); }})}),
            applyPlace);
        applied_ = panel().add(newText("已申請", {.size = 28, .color = gColor::red}), applyPlace, anchor::center);
        // Hidden at first, while the button is visible before any search. A press at that stage is
        // caught by the zero foundID_ test in apply().
        applied_->isVisible = false;
        popIn();
    }

private:
    void query() {
        AllianceViewModel::keyBoardNil();
        const auto allianceID = AllianceViewModel::isCheck(input_->text());
        // Text that yields no ID ends here: no request goes out, and the previously shown alliance
        // stays in place.
        if (!allianceID) return;
        stage_.model().reqCheck(*allianceID,
                                {*this, [this, id = *allianceID](const AllianceRecord& found, bool isApplied) {
                                     show(id, found, isApplied);
                                 }});
    }

    void show(int allianceID, const AllianceRecord& found, bool isApplied) {
        foundID_ = allianceID;
        memberCount_ = found.memberCount;
        const AllianceLevelRow* level = serverData().table<AllianceLevelRow>().find(found.lv);
        // A level absent from the table gives a limit of 0, so apply() then reports the alliance
        // as full for a member count of 0 or more.
        memberLimit_ = level ? level->maxNum : 0;
        // With no following level there is no target to show, so the experience row reads
        // "exp/MAX" instead of "exp/needed".
        const AllianceLevelRow* next = serverData().table<AllianceLevelRow>().after(found.lv);
        const std::pair<std::string, std::string> rows[] = {
            {"聯盟名稱：", fmt::format("{}（等級：{}）", found.name, found.lv)},
            {"聯盟盟主：", found.ownerNickName},
            {"聯盟經驗：", next ? fmt::format("{}/{}", found.exp, next->exp) : fmt::format("{}/MAX", found.exp)},
            {"聯盟財富：", std::to_string(found.wealth)},
            {"聯盟勢力：", numlib::Y(found.influence)},
            {"聯盟人數：", getMemberCountText(found.memberCount, found.lv)},
            {"聯盟qq群：", found.qq},
            {"對外宣言：", found.declaration},
        };
        // Rows from the previous search must go first, otherwise the new texts would be drawn over
        // them.
        info_->clear();
        for (int index = 0; const auto& [label, value] : rows) {
            // Rows are 48 apart starting at 520 + 25 = 545, so index 2 sits at 641 and the last,
            // index 7, at 881.
            const double y = panelTop + 25 + index * rowStep;
            const auto labelText =
                info_->add(newText(label, {.size = 24, .color = gColor::blueGray}), {left + 20, y}, anchor::left);
            // Styling goes by position: index 0, the name, gets its own colour, and index 7, the
            // declaration, gets a width of 400. Reordering or inserting rows means changing both
            // tests.
            const Color ink = index == 0 ? gColor::hex("fee959") : gColor::green;
            info_->add(newText(value, {.size = 24, .color = ink, .width = index == 7 ? 400.0 : 0.0}),
                       {left + 20 + labelText->width(), y - 14}, anchor::topLeft);
            ++index;
        }
        applyButton_->isVisible = !isApplied;
        applied_->isVisible = isApplied;
    }

    // Applies to the alliance last shown, whatever the input field holds by now. The full check
    // uses figures from that search: 30 of 30 is refused, 29 of 30 goes on to applyToAlliance().
    void apply() {
        if (foundID_ == 0) return void(gUI::toast("聯盟不存在"));
        if (memberCount_ >= memberLimit_) return void(gUI::toast("聯盟人數已滿，無法申請"));
        applyToAlliance(stage_, foundID_, {*this, [this] {
                                               applyButton_->isVisible = false;
                                               applied_->isVisible = true;
                                           }});
    }

    AllianceStage& stage_;
    Ref<ui::InputField> input_;
    Ref<Group> info_;
    Ref<Node> applyButton_;
    Ref<Node> applied_;
    // Zero means no search result has been shown yet.
    int foundID_ = 0;
    int memberCount_ = 0;
    int memberLimit_ = 0;
};

}  // namespace

Ref<Group> createSearchBox(AllianceStage& stage) {
    return make<SearchBox>(stage);
}

}  // namespace tavorin::alliance
