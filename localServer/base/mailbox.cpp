/*
 * Appends a mail row to the role's own list, numbered one past the mails already in it.
 */
#include "base/mailbox.h"

namespace tavorin::server {

void postMail(Call& call, MailType type, std::string_view title, std::string_view body, const Awards& attachments) {
    Json& mails = call.role.edit("mail");
    mails.push(Json::array({mails.size() + 1, title, body, toJson(attachments), static_cast<int>(type), 0, call.now}));
}

}  // namespace tavorin::server
