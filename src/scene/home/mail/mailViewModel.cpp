/*
 * Holds the player's mails as parsed from the server and answers the list's questions about order
 * and unread count. Entering replaces the whole vector, while reading changes a mail in place, so
 * pointers given out by getMail() survive a read but not another enter.
 */
#include "scene/home/mail/mailViewModel.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "data/runtimeData.h"
#include "model/userModel.h"
#include "util/text.h"

namespace tavorin::mail {
namespace {

Mail parseMail(const Row& row) {
    return {.id = row.amount(1),
            .title = row.text(2),
            .body = row.text(3),
            .attachments = parseAwards(row.list(4)),
            .type = row.integer(5),
            .isRead = row.flag(6),
            .sentAt = row.amount(7)};
}

}  // namespace

std::string Mail::heading(int titleWidth) const {
    return fmt::format("【{}】{}", valueOr(clientData().data().mail.tTypeString, type),
                       common::shorten(title, titleWidth));
}

// Cuts from the first '{' to the last '}', braces included, so text between two braced parts goes
// too: "a{b}c{d}e" becomes "ae". Without a '{', `open` is npos, which is greater than any `close`,
// and the body comes back whole.
std::string Mail::shownBody() const {
    const std::size_t open = body.find('{');
    const std::size_t close = body.rfind('}');
    if (runtimeData().getChannelOpen() || close == std::string::npos || open > close) return body;
    return body.substr(0, open) + body.substr(close + 1);
}

void MailViewModel::reqEnter(Action done) {
    request(
        {.cmd = "080100"}, [this](const Json& reply) { mails_ = reply.each("mail", parseMail); }, done);
}

void MailViewModel::reqReadMail(Amount mailID, Action done) {
    request(
        {.cmd = "080101", .data = {{"mailID", mailID}}},
        [this, mailID](const Json&) {
            const auto mail = std::ranges::find(mails_, mailID, &Mail::id);
            // The exchange returns the old flag, so a repeated reply for the same mail awards its
            // attachments once.
            if (mail != mails_.end() && !std::exchange(mail->isRead, true)) userModel().award(mail->attachments);
        },
        done);
}

std::vector<const Mail*> MailViewModel::getMail() const {
    std::vector<const Mail*> ordered;
    ordered.reserve(mails_.size());
    for (const Mail& mail : mails_) ordered.push_back(&mail);
    // Compares pairs in descending order: true sorts before false, so unread mails lead, and
    // sentAt decides within each half.
    std::ranges::stable_sort(ordered, std::greater(),
                             [](const Mail* mail) { return std::pair(!mail->isRead, mail->sentAt); });
    return ordered;
}

int MailViewModel::getNoReadNum() const {
    return userModel().data.readState = static_cast<int>(std::ranges::count(mails_, false, &Mail::isRead));
}

}  // namespace tavorin::mail
