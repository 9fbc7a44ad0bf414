#pragma once

#include <array>
#include <string_view>

namespace tavorin {

/// Something to buy with money.
struct Product {
    int id;
    std::string_view productName;
    std::string_view productId;  ///< The store's name for it.
    int gold;
    int price;  ///< In hundredths.
};

/// Six gold packs, the month and year cards, and a second pair of cards that no screen offers.
inline constexpr std::array<Product, 10> productList{{
    {1, "60元寶", "60yb", 60, 600},
    {2, "300元寶", "300yb", 300, 3000},
    {3, "680元寶", "680yb", 680, 6800},
    {4, "1980元寶", "1980yb", 1980, 19800},
    {5, "3280元寶", "3280yb", 3280, 32800},
    {6, "6480元寶", "6480yb", 6480, 64800},
    {7, "月卡", "yk", 280, 2800},
    {8, "年卡", "nk", 2880, 28800},
    {9, "月卡", "yk2", 280, 2800},
    {10, "年卡", "nk2", 2880, 28800},
}};

}  // namespace tavorin
