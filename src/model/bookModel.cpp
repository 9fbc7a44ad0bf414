#include "model/bookModel.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "model/userModel.h"
#include "util/common.h"

namespace tavorin {

void BookModel::setBookID(int id) {
    const BookRow* row = serverData().row<BookRow>(id);
    BookRow::operator=(row ? *row : BookRow{.bookID = id});
}

std::string BookModel::getName(int bookID) {
    const BookRow* row = serverData().table<BookRow>().find(bookID);
    return row ? row->name : "";
}

std::string BookModel::getSpecialtyName() const {
    return tavorin::getSpecialtyName(specialtyID);
}

int BookModel::getHanlinBookLV() const {
    return isUserServant ? valueOr(userModel().data.tHanlinBookLVAdd, bookID) : 0;
}

Amount BookModel::getAttr(int level) const {
    return common::getIntPart((static_cast<double>(level) + getHanlinBookLV()) * aptitude);
}

std::string BookModel::getBookEffectInfo() const {
    return fmt::format("{}資質+{}", getSpecialtyName(), getAttr());
}

int BookModel::getBookUpRatio() const {
    return valueOr(clientData().data().book.upRatio, star);
}

int BookModel::getBookMaxLV() const {
    const ServantModel* holder = userModel().servant(servantID);
    return holder ? holder->getBookMaxLV() : 0;
}

std::optional<Amount> BookModel::getBookUpNeedExp() const {
    if (bookLV >= getBookMaxLV()) return std::nullopt;
    const BookExpRow* cost = serverData().row<BookExpRow>(star);
    return cost ? std::optional(cost->exp) : std::nullopt;
}

bool BookModel::getIsCanUpByExp() const {
    const ServantModel* holder = userModel().servant(servantID);
    const std::optional<Amount> cost = getBookUpNeedExp();
    return holder && cost && *cost <= holder->bookExp;
}

}  // namespace tavorin
