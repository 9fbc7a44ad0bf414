#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/awardTuple.h"
#include "engine/core/color.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gamelib/gColor.h"
#include "gamelib/taps.h"

namespace tavorin::gUI {

/// A row of an event shop, 640 × 150 about its centre: the item's icon with its amount, its name, " 價格：" with the
/// gold price or "免費", an effect line, the button "購買" and under it "限購數：" and what is left.
///
///     add(make<gUI::ShopRow>({.item = tuple, .name = name, .price = 50, .effect = text, .left = 3, .onBuy = buy}));
class ShopRow : public Group {
public:
    struct Options {
        AwardTuple item;
        std::string name;
        Amount price = 0;
        std::string effect;
        /// Purchases left; nothing shows when `isLimited` is false.
        Amount left = 0;
        bool isLimited = true;
        Action onBuy;
        /// What the button holds between taps: give the same to a row drawn anew for the same offer.
        gFunc::Purchase purchase;
        /// A price in any award, shown by its small icon and amount, in place of `price` in gold.
        std::optional<AwardTuple> cost;
        /// Stands alone where the price would, without its label: "活動獲得".
        std::string priceNote;
        /// Whether the price line shows at all.
        bool hasPrice = true;
        /// A line between the price and the effect, such as "分數：100".
        std::string scoreLine;
        std::string buttonText = "購買";
        int buttonType = 36;
        /// The looks that a shop may have of its own: the plate's size, the name's colour, the button's size (0 keeps
        /// its picture's) and words' colour, and one style for both parts of the limit line in place of the label's and
        /// the count's.
        Size plateSize{size.width - 10, size.height - 8};
        Color nameColor = gColor::orange;
        Size buttonSize{};
        std::string buttonColor = "FFF9D7";
        std::optional<TextStyle> limitStyle;
        /// Labels and their values, in green, under the name in place of the price and effect lines, as an exchange
        /// has "需要積分：" and "可兌換次數：".
        std::vector<std::pair<std::string, std::string>> valueLines;
        /// Stands in red in the button's place while none is left; none when empty.
        std::string usedUpNote;
        /// Where the icon stands, whether it shows its amount, and whether a tap on it shows its detail.
        Point iconPlace{-240, 0};
        bool showsAmount = true;
        bool isIconTappable = false;
        /// Where the texts start, and the button's middle.
        double textLeft = -170;
        Point buttonPlace{230, -14};
    };

    static constexpr Size size{640, 150};

    explicit ShopRow(const Options& options);

    void setPrice(Amount price);
    void setLeft(Amount left);
    /// Where a fly-off of the item starts.
    Node& icon() const { return *icon_; }

private:
    void showPrice();

    Options options_;
    Ref<Node> icon_;
    Ref<Group> price_;
    Ref<Node> button_;
    Ref<Node> usedUp_;
    /// The count text of "限購數："; hidden for a row without a limit.
    Ref<Text> txtLimitNum;
};

}  // namespace tavorin::gUI
