/*
 * Requests a player's data and shows it as a card over the scene from which it was asked. The
 * reply row becomes a `PlayerCard`, from which the dialog builds its parts from back to front. The
 * chat message that led to the request travels along: it supplies the area, and its text decides
 * whether the card can be reported. A request by id alone takes the same path with a message that
 * has no text.
 */
#include "gamelib/gUI/playerInfo.h"

#include <fmt/format.h>

#include "data/runtimeData.h"
#include "engine/display/scenes.h"
#include "engine/draw/pictures.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin {

// The numbers are the columns of the reply; 0 and 16 are not read. Designated initializers must
// keep the order in which `PlayerCard` declares its fields, so a new one has to go in at its place
// there.
PlayerCard parsePlayerCard(const Row& row) {
    return {.userID = row.amount(1),
            .nickName = row.text(2),
            .officeLV = row.integer(3),
            .vipLV = row.integer(4),
            .influence = row.amount(5),
            .force = row.amount(6),
            .brains = row.amount(7),
            .political = row.amount(8),
            .charm = row.amount(9),
            .exp = row.amount(10),
            .favor = row.amount(11),
            .mapPoint = row.text(12),
            .figureID = row.integer(13),
            .honorID = row.integer(14),
            .titles = row.integers(15),
            .allianceName = row.text(17)};
}

namespace gUI {
namespace {

constexpr Size cardSize{670, 1000};
constexpr Bounds edge = Bounds::around(screen::center, cardSize);
// 580 below the card's top edge, which leaves 420 of its 1000 for the panel 400 high that hangs
// from this line.
constexpr double headingY = edge.top + 580;

Ref<Group> newOfficeMark(const PlayerCard& card) {
    auto mark = newGroup();
    const std::string title = fmt::format("assets/image/user/palace/title/{}.png", card.honorID);
    // The file is looked for first, so an honour without a picture falls back to the seal with the
    // office. Only that seal is scaled down; a title keeps its own size.
    if (card.honorID != 0 && pictures().has(title)) {
        mark->add(newImage(title));
        return mark;
    }
    mark->add(newImage("assets/image/other/sealbase.png"));
    mark->add(newOptionalImage(fmt::format("assets/image/tip/playoffice/{}.png", card.officeLV)));
    mark->setScale(0.6);
    return mark;
}

// The order of the calls in the constructor is the order of the layers: the background first, then
// the portrait, the frame over its edges, and the figures and titles on top.
class PlayerCardDialog final : public Popup {
public:
    /// `message` has no text for a card that was not opened from the chat.
    PlayerCardDialog(const PlayerCard& card, ChatMessage message) : Popup(0.7), message_(std::move(message)) {
        // A report sends this message, so it gets the name from the reply, whatever the caller had
        // put there.
        message_.nickName = card.nickName;
        // Only what another player wrote can be reported: the player's own card has no button, nor
        // has one opened without a message text.
        if (!message_.text.empty() && card.userID != userModel().data.userID) addReportButton();
        panel().add(ui::newSprite9Image("assets/image/bg/bg188.png", cardSize, 20), screen::center);
        addPortrait(card);
        addFrame();
        addFigures(card);
        addTitles(card.titles);
        popIn();
    }

private:
    void addReportButton() {
        panel().add(createCommonButton({.text = "舉報",
                                        .width = 151,
                                        .height = 64,
                                        .btnType = 13,
                                        .onRelease = withClick({*this, [this] { report(); }})}),
                    {630, 1240});
    }

    void report() {
        // A message whose key is already listed is not sent again; the player is only told to
        // wait.
        if (userModel().sceneData.tReport.contains(message_.reportKey())) {
            toast("已舉報，請等待客服處理！");
            return;
        }
        gReq().chat.reqReport(message_, {*this, [] { toast("舉報成功！"); }});
    }

    void addPortrait(const PlayerCard& card) {
        const auto picture = panel().add(newImage("assets/image/bg/bg21.jpg"), {375, edge.top + 5}, anchor::top);
        const Bounds view = picture->bounds();
        // The window is 490 high and its centre 245 above the bottom of the picture, so the two
        // end on the same line.
        const auto window = panel().add(newContainer({380, 490}), {490, view.bottom - 245});
        window->add(playerFigure::createBody({card.figureID, card.officeLV, card.honorID}), {-10, 160})->setScale(1.15);
        panel().add(newOfficeMark(card), {650, edge.top + 180});

        constexpr double column = 190;
        if (card.vipLV != 0) panel().add(playerFigure::createVipImg(card.vipLV), {column, 460});
        panel().add(newImage("assets/image/bg/bg16.png"), {column, 525});
        panel().add(newText(card.nickName, {.size = 26, .color = gColor::hex("ebe89b")}), {column, 525});
        panel().add(newImage("assets/image/bg/bg24.png"), {column, 610});
        // The area comes from the message, since the reply row is not read for one.
        panel().add(newText(gFunc::getPlatString(message_.areaType), {.size = 24}), {column, 592});
        panel().add(newText(fmt::format("編號：{}", card.userID), {.size = 24}), {column, 628});
        // Added last, to frame the picture and the figure together, and therefore sized and
        // centred by the picture.
        panel().add(ui::newSprite9Image("assets/image/image9/image17.png", picture->size(), 20), view.centre());
    }

    void addFrame() {
        panel().add(ui::newSprite9Image("assets/image/image9/image91.png", cardSize, 20), screen::center);
        panel().add(newImage("assets/image/image9/image5.png"), {375, edge.top});
        panel().add(newImage("assets/image/title/title16.png"), {375, edge.top});
        panel().insertWithTag("btnClose",
                              ui::newButton({.image = "assets/image/button/btn7.png", .onRelease = closeAction()}),
                              {edge.right - 20, edge.top + 20});
    }

    void addFigures(const PlayerCard& card) {
        panel().add(ui::newSprite9Image("assets/image/bg/bg186.png", {605, 400}, 20), {375, headingY}, anchor::top);
        panel().add(newImage("assets/image/bg/bg157.png"), {375, headingY});
        panel().add(newText(fmt::format("綜合勢力：{}", card.influence), {.size = 28}), {375, headingY});

        // `drop` is measured down from the heading. The columns begin at 105 and 415.
        const auto addLine = [this](double drop, const std::string& left, const std::string& right) {
            panel().add(newText(left, {.size = 24}), {375 - 270, headingY + drop}, anchor::left);
            panel().add(newText(right, {.size = 24}), {375 + 40, headingY + drop}, anchor::left);
        };
        addLine(60, fmt::format("武力：{}", card.force), fmt::format("智力：{}", card.brains));
        addLine(100, fmt::format("政治：{}", card.political), fmt::format("魅力：{}", card.charm));
        addLine(160, "聯盟：" + (card.allianceName.empty() ? "暫無聯盟" : card.allianceName),
                fmt::format("政績：{}", card.exp));
        addLine(200, fmt::format("親密：{}", card.favor), "關卡：" + gFunc::getPointName(card.mapPoint));
        // The first rule lies midway between the lines at 100 and 160, the second 40 below the
        // last line.
        for (const double drop : {130, 240})
            panel().add(newImage("assets/image/other/rule5.png"), {375, headingY + drop});
    }

    void addTitles(const std::vector<int>& propIDs) {
        if (propIDs.empty()) panel().add(newText("無稱號", {.size = 32}), {375, 1045});
        const auto view = panel().add(newScrollView({.size = {600, 130}, .padding = {.top = 10}}), {375, 1050});
        int shown = 0;
        for (const int propID : propIDs) {
            // The list may hold props that are not honours, and honours for which no picture is
            // made; both are passed over.
            if (!UserModel::isHonorProp(propID)) continue;
            const auto title = playerFigure::createHonorImg(propID);
            if (!title) continue;
            // `shown` counts the titles placed and not the ids read, so those passed over leave no
            // gap. The first stands at (135, 25), and the fourth opens the second row at (135,
            // 75).
            view->add(title, Point(135, 25) + layout::gridOffset(shown, 3, {170, 50}));
            ++shown;
        }
    }

    ChatMessage message_;
};

}  // namespace

void playerInfo(Amount userID, std::optional<int> areaType) {
    // Without an area the current one of `runtimeData` is used.
    playerInfo(ChatMessage{.userID = userID, .areaType = areaType.value_or(runtimeData().areaType)});
}

void playerInfo(const ChatMessage& message) {
    const Ref<Scene> scene = scenes().current();
    // The reply comes later, when another scene may be current, so the card goes to the scene
    // remembered here. The message is copied because the caller's may be gone by then.
    const auto show = [&scene = *scene, message](const Row& row) {
        scene.addOnTop(make<PlayerCardDialog>(parsePlayerCard(row), message));
    };
    gReq().reqUserInfo({.userID = message.userID, .areaType = message.areaType}, {*scene, show});
}

}  // namespace gUI
}  // namespace tavorin
