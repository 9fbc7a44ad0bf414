/*
 * Offers up to three ways to raise a book's level: a prop that may fail, book experience, and a
 * scroll for those stars that have one. refresh() writes the book's figures and binds each row's
 * button to its way; a tap passes the check of the cap and then sends the request. The answer goes
 * to showResult(), which plays success or failure and has the servant's page refreshed. After a
 * success the dialog's own figures change when the animation is over, after a failure at once.
 */
#include "scene/home/servant/bookDialog.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/figures/bookIcon.h"
#include "gamelib/figures/propIcon.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::servants {
namespace {

constexpr Point effectPlace{375, 560};
constexpr Milliseconds riseTime = 1500ms;

std::string propNeed(int propID) {
    return fmt::format("{}({}/1)", PropModel::getPropName(propID), userModel().getPropNumber(propID));
}

/// Rises from its place, fades on the way and is removed.
void floatAway(Node& picture, double distance, Milliseconds fadeDelay) {
    // The two tweens run side by side, and the rise, which lasts 1500 ms, decides when the picture
    // is removed.
    tween::to(picture, {.alpha = 0, .delay = fadeDelay});
    tween::to(picture,
              {.y = picture.y - distance, .time = riseTime, .onComplete = {picture, [&picture] { picture.remove(); }}});
}

void showGainedPoint(Group& parent, int bookID) {
    gMusic().playEffect("bookLvUp");
    const auto picture = parent.add(bookIcon::bookUp(bookID), effectPlace);
    tween::from(*picture, {.alpha = 0, .time = 300ms});
    floatAway(*picture, 200, 500ms);
}

}  // namespace

BookDialog::BookDialog(const Training& training, const BookModel& book)
    : Popup(0.5),
      training_(training),
      book_(book),
      layout_(panel().add(ui::load("assets/json/servant/bookUpLv.json"), screen::center)) {
    layout_->f<ui::Button>("btnClose")->onRelease = closeAction();
    // Without a scroll for this star the third row is hidden and both backgrounds are shortened to
    // match.
    if (!getScrollProp(book.star)) {
        layout_->f("gBottom/gItem3")->isVisible = false;
        layout_->f<Node>("gBack/imgBg")->setHeight(704);
        layout_->f<Node>("gBack/imgBgFlower")->setHeight(669);
    }
    refresh();
    popIn();
}

void BookDialog::refresh() {
    showEffects();

    const int strongProp = getStrongBookProp(book_.specialtyID);
    // No shortage text is given here, so showWay() lets a tap through to the request even when
    // none of the prop is held.
    showWay("gItem1", {.icon = propIcon::createIcon(strongProp),
                       .need = propNeed(strongProp),
                       .isAffordable = userModel().getPropNumber(strongProp) > 0,
                       .chance = book_.getBookUpRatio(),
                       .use = &BookDialog::useStrongProp});

    // Null when the table has no row for this star; the row then shows a cost of 0 and counts as
    // not affordable.
    const BookExpRow* cost = serverData().row<BookExpRow>(book_.star);
    const Amount held = training_.servant.bookExp;
    showWay("gItem2", {.icon = newImage("assets/image/props/servant_prop/11.png"),
                       .need = fmt::format("書籍經驗：{}/{}", held, cost ? cost->exp : 0),
                       .isAffordable = cost && cost->exp <= held,
                       .shortage = "書籍經驗不足！",
                       .use = &BookDialog::useExperience});

    if (const auto scroll = getScrollProp(book_.star)) {
        showWay("gItem3", {.icon = newImage(fmt::format("assets/image/props/icon/{}.png", *scroll)),
                           .need = propNeed(*scroll),
                           .isAffordable = userModel().getPropNumber(*scroll) > 0,
                           .shortage = "道具數量不足！",
                           .use = &BookDialog::useScroll});
    }
}

void BookDialog::showEffects() {
    Group& picture = *layout_->f("gTopTxt/gBook");
    // refresh() runs again after each try, so the old icon and stars must go first.
    picture.clear();
    picture.add(bookIcon::createIconWithBg(book_.bookID));
    picture.add(bookIcon::createStar(book_.star), {0, 68}, anchor::center);
    picture.setScale(1.3);

    text("txtBookName")->setText(fmt::format("《{}》 Lv.{}", book_.name, book_.bookLV));
    text("txtAcademyLv")->setText(fmt::format(" 翰林加成：Lv+{}", book_.getHanlinBookLV()));
    text("txtAcademyLv")->isVisible = book_.getHanlinBookLV() != 0;
    text("txtCurtAttr")->setText(fmt::format("當前效果：{}資質 ", book_.getSpecialtyName()));
    text("txtUpAttr")->setText(fmt::format("升級效果：{}資質 ", book_.getSpecialtyName()));
    text("txtCurtAttrValue")->setText(std::to_string(book_.getAttr()));

    const bool canRise = book_.bookLV < book_.getBookMaxLV();
    // At the cap there is no next level, so its label and value are hidden and the value is not
    // computed.
    text("txtUpAttr")->isVisible = text("txtUpAttrValue")->isVisible = canRise;
    if (canRise) text("txtUpAttrValue")->setText(std::to_string(book_.getAttr(book_.bookLV + 1)));
}

void BookDialog::showWay(std::string_view item, const Way& way) {
    const Group& row = *layout_->f("gBottom")->f(item);
    row.f("gIcon")->clear();
    row.f("gIcon")->add(way.icon);
    row.f<Text>("txtNeedNum")->setText(way.need);
    row.f<Text>("txtNeedNum")->setColor(way.isAffordable ? gColor::green : gColor::red);
    row.f<Text>("txtUpRatio")->setText(fmt::format("升級概率：{}%", way.chance));

    Action& onRelease = row.f<ui::Button>("btnGet")->onRelease;
    // A way that cannot be afforded answers with its own toast. All others go on to `use`, unless
    // the book is at its cap.
    if (way.isAffordable || way.shortage.empty()) {
        // Assigned anew on each refresh, so the button follows what is held now.
        onRelease = gUI::withClick({*this, [this, use = way.use] {
                                        if (!refusesAtCap()) (this->*use)();
                                    }});
    } else {
        onRelease = {*this, [shortage = way.shortage] { gUI::toast(shortage); }};
    }
}

Ref<Text> BookDialog::text(std::string_view name) const {
    return layout_->f("gTopTxt")->f<Text>(name);
}

bool BookDialog::refusesAtCap() const {
    if (book_.bookLV < book_.getBookMaxLV()) return false;
    // The text depends on whether a further honour could still raise the cap.
    gUI::toast(getNextHonor(training_.servant) ? "等級已達上限，封爵后提升上限！" : "等級已達上限！");
    return true;
}

void BookDialog::useStrongProp() {
    const auto report = [this](bool hasLevelled) {
        const auto button = layout_->f<ui::Button>("gBottom/gItem1/btnGet");
        // Holds back a quick second tap for 200 ms. The timer belongs to the button.
        button->setEnabled(false);
        after(200ms, {*button, [button] { button->setEnabled(true); }});
        showResult(hasLevelled);
    };
    training_.model.reqUpBookLv(book_, getStrongBookProp(book_.specialtyID), {*this, report});
}

void BookDialog::useExperience() {
    // This way has no chance of failing, so its answer counts as a success; the same holds for the
    // scroll.
    training_.model.reqBookUPByExp(book_, {*this, [this] { showResult(true); }});
}

void BookDialog::useScroll() {
    // Dereferenced without a check, because refresh() binds this way just when the star has a
    // scroll.
    training_.model.reqBookUpByProps(book_, *getScrollProp(book_.star), {*this, [this] { showResult(true); }});
}

void BookDialog::showResult(bool hasSucceeded) {
    hasSucceeded ? showSuccess() : showFailure();
    // Runs at once, while a success is still being animated in this dialog.
    training_.refreshServantDetail();
}

void BookDialog::showSuccess() {
    // Lies over the dialog until the new figures are in, so that no further try starts during the
    // animation.
    const auto blocker = add(ui::newMaskLayer());
    add(gUI::createEffectSprite({.name = "light_down", .time = 900ms, .loop = 2}), effectPlace)->setScale(3);
    const auto beam = add(gUI::createEffectSprite({.name = "up", .time = riseTime}), effectPlace);
    // The beam starts 30 higher for each star.
    beam->y -= 30 * book_.star;
    tween::to(*beam, {.y = beam->y - 100, .time = riseTime});
    // One picture for each star, 300 ms apart: with three stars at 0, 300 and 600 ms.
    for (int point = 0; point < book_.star; ++point)
        after(point * 300ms, {*this, [this] { showGainedPoint(*this, book_.bookID); }});

    // Waits longer the more stars there are: three give 1900 ms, well after the last picture has
    // appeared at 600.
    after(1300ms + book_.star * 200ms, {*this, [this, blocker] {
                                            blocker->remove();
                                            // Must come before the zoom, which is meant to stress
                                            // the new values.
                                            refresh();
                                            for (const char* value : {"txtCurtAttrValue", "txtUpAttrValue"})
                                                animations::zoomObject(*text(value), {.bigScale = 2});
                                        }});
}

void BookDialog::showFailure() {
    gMusic().playEffect("up_fail");
    const auto picture = add(newImage("assets/image/tip/tip27.png"), effectPlace);
    picture->setScale(0.5);
    floatAway(*picture, 100, 1000ms);
    // No blocker and no wait here: the count of props left is brought up to date while the picture
    // still rises.
    refresh();
}

}  // namespace tavorin::servants
