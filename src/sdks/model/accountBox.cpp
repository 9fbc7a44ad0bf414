/*
 * Runs the popup in which a player logs in or registers with the same two input fields. Choosing a
 * tab sets the mode and refills the fields, and the bottom button submits them in that mode.
 * Registering passes through the agreement first; both ways end in signIn, whose callback removes
 * the box. In login mode a list of earlier accounts can fill the fields instead of typing.
 */
#include "sdks/model/accountBox.h"

#include <array>
#include "engine/core/log.h"

#include "gamelib/gMusic.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/taps.h"
#include "sdks/model/agreementBox.h"
#include "ui/ui.h"

namespace tavorin::sdkui {
namespace {

constexpr Size historySize{510, 390};
constexpr Size rowSize{510, 60};
constexpr std::array rowColors{Color::of(0x3f2622), Color::of(0x2f1b19)};

Ref<Group> newHistoryRow(const std::string& name, Color color, Action onRelease) {
    // The pressed look is the same row under a half-transparent grey. The name is added after the
    // button, so it stays readable in both looks.
    const auto pressed = newGroup();
    pressed->add(newRect(rowSize, color));
    pressed->add(newRect(rowSize, Color::grey(0.5)))->alpha = 0.5;

    auto row = newGroup();
    row->add(ui::newButton({.image = newRect(rowSize, color), .over = pressed, .onRelease = std::move(onRelease)}));
    row->add(newText(name, {.size = 24}), {-230, 0}, anchor::left);
    return row;
}

}  // namespace

// The inputs are inserted into layout_, so the class must declare layout_ before them: members are
// initialised in the order of declaration, not of this list.
AccountBox::AccountBox(Mode mode)
    : Popup(0.6),
      layout_(panel().add(ui::load("assets/json/default/accountBox.json"), screen::center)),
      name_(addInput("inputName", {10, -70}, false)),
      password_(addInput("inputPassword", {10, 37}, true)),
      mode_(mode) {
    logs::debug("the account box is open");
    layout_->f<Node>("imgHistoryBg")->blockTouches();
    gFunc::setTap(*layout_->f<Node>("imgHistory"), gUI::withClick({*this, [this] { toggleHistory(); }}));
    layout_->f<ui::Button>("btnBottom")->onRelease = gUI::withClick({*this, [this] { submit(); }});

    const auto tabs =
        add(make<gUI::TabBar>({.clicks = false, .listener = {*this, [this](int tab) { switchTo(Mode{tab}); }}}));
    // The order must follow the values of Mode, since a tab's index is turned straight into a mode
    // and the mode back into an index.
    tabs->addTab(*layout_->f("gReg"));
    tabs->addTab(*layout_->f("gLogin"));
    tabs->check(static_cast<int>(mode));
    popIn();
}

Ref<ui::InputField> AccountBox::addInput(std::string_view name, Point position, bool isSecure) {
    const ui::InputFieldOptions options{.width = 340,
                                        .height = 45,
                                        .textColor = gColor::white,
                                        .holder = "請輸入6-15位字母或數字",
                                        .isSecure = isSecure};
    return layout_->insertWithTag(name, ui::newInputField(options), position);
}

void AccountBox::switchTo(Mode mode) {
    mode_ = mode;
    const bool isLogin = mode == Mode::login;
    // The tab bar is made with its clicks off, so the sound is played here.
    gMusic().playEffect("button");
    hideHistory();
    keyboard().setFocus();
    // Logging in starts from the current account, or from empty fields if there is none;
    // registering starts empty. Text typed before the switch is lost.
    fill(isLogin ? storageData().currentAccount.value_or(StoredAccount{}) : StoredAccount{});
    layout_->f<Node>("imgHistory")->isVisible = isLogin;
    layout_->f<Node>("gTopTitle/imgTitleLogin")->isVisible = isLogin;
    layout_->f<Node>("gTopTitle/imgTitleReg")->isVisible = !isLogin;
    layout_->f<Text>("txtBottomTip")->setText(isLogin ? "賬號登錄" : "快速注冊");
}

void AccountBox::fill(const StoredAccount& account) {
    name_->setText(account.name);
    password_->setText(account.password);
}

void AccountBox::toggleHistory() {
    keyboard().setFocus();
    // The backing's visibility is what records whether the list is open.
    layout_->f<Node>("imgHistoryBg")->isVisible ? hideHistory() : showHistory();
}

void AccountBox::showHistory() {
    const auto backing = layout_->f<Node>("imgHistoryBg");
    backing->isVisible = true;
    backing->toFront();
    const auto holder = layout_->f("gHistory");
    // Brought forward after the backing, so that the rows lie over it and both lie over the rest
    // of the layout.
    holder->toFront();

    // Built anew at each opening from the stored history; hideHistory empties the holder, so lists
    // do not pile up.
    const auto list = holder->add(newScrollView({.size = historySize}), {5, 5}, anchor::topLeft);
    int index = 0;
    for (const StoredAccount& account : storageData().accountHistory) {
        const auto pick = [this, account] {
            hideHistory();
            fill(account);
        };
        // A row is placed by its centre: index 2 lands at x 255 and y 60 * 2.5 = 150, and takes
        // the first colour again.
        list->add(newHistoryRow(account.name, rowColors[index % 2], {*this, pick}),
                  {rowSize.width / 2, rowSize.height * (index + 0.5)});
        ++index;
    }
}

void AccountBox::hideHistory() {
    layout_->f<Node>("imgHistoryBg")->isVisible = false;
    layout_->f("gHistory")->clear();
}

void AccountBox::submit() {
    keyboard().setFocus();
    if (mode_ == Mode::login) return send();
    // A registration is sent only from the agreement's action; until then nothing leaves the box.
    add(make<AgreementBox>(Action{*this, [this] { send(); }}));
}

void AccountBox::send() {
    // The fields are read at this moment, which for a registration is after the agreement and not
    // when the button was pressed.
    signIn(mode_, {name_->text(), password_->text()}, {*this, [this] { remove(); }});
}

}  // namespace tavorin::sdkui
