#pragma once

#include <optional>
#include <string>

#include "data/tables/servantTables.h"

namespace tavorin {

/// A book on a servant's shelf: its row of `books`, and its level.
struct BookModel : BookRow {
    int bookLV = 1;
    int servantID = 0;
    /// Only the player's own books take the academy's extra levels.
    bool isUserServant = false;

    void setBookID(int id);

    /// Empty for an unknown id.
    static std::string getName(int bookID);
    std::string getSpecialtyName() const;

    int getHanlinBookLV() const;
    /// The aptitude that the book gives, the academy's levels included.
    Amount getAttr() const { return getAttr(bookLV); }
    Amount getAttr(int level) const;
    /// "武力資質+25"
    std::string getBookEffectInfo() const;

    /// The chance of a level-up by the strong prop, in per cent.
    int getBookUpRatio() const;

    // These ask the player's record of the holder.
    int getBookMaxLV() const;
    /// Nothing at the top level.
    std::optional<Amount> getBookUpNeedExp() const;
    bool getIsCanUpByExp() const;
};

}  // namespace tavorin
