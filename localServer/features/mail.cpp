/*
 * Posts two mails to a new role, lists the role's mails and pays out a mail's attachments when it
 * is read. The state kept in the mail ties this together: reading sets it, a second reading is
 * refused because of it, and the unread count in the snapshot is made from it.
 */
#include "base/awards.h"
#include "base/mailbox.h"
#include "base/snapshot.h"

namespace tavorin::server {
namespace {

// A mail is kept as it is sent: [id, title, body, attachments, type, state, time].
constexpr int attachmentsField = 4;
// Fields count from 1, so this is the sixth of the seven entries.
constexpr int stateField = 6;
constexpr int unreadCountField = 15;

void welcome(Call& call) {
    postMail(call, MailType::award, "上任賀禮", "大人初到任上，特備薄禮一份，請笑納。願大人政通人和，步步高陞。",
             {AwardTuple::of(PlayerValue::gold, 100), AwardTuple::of(PlayerValue::money, 20'000),
              AwardTuple::prop(21, 2), AwardTuple::prop(72, 2)});
    postMail(
        call, MailType::system, "為官須知",
        "府中管家掌管商產、農產與兵源，師爺處每隔半個時辰便有新的政務。\n門客是大人的臂膀：他們的智力、政治與魅力越高"
        "，經營所得便越豐厚。\n政績足夠時，點擊頭像即可升官。");
}

Json listMails(Call& call) {
    return Json::object({{"mail", call.role.list("mail")}});
}

Json readMail(Call& call) {
    Json& mail = requireRow(call.role.edit("mail"), 1, call.request["mailID"], "郵件不存在");
    require(!mail.flag(stateField), "郵件已領取");
    mail.set(stateField, 1);
    give(call, parseAwards(mail.list(attachmentsField)));
    return {};
}

const SnapshotPart unread({[](Call& call, Json& snapshot) {
    const auto isUnread = [](const Row& mail) { return !mail.flag(stateField); };
    snapshot.edit("base").set(unreadCountField, std::ranges::count_if(call.role.list("mail"), isUnread));
}});

const Feature feature({.commands = {{"080100", listMails}, {"080101", readMail}}, .newRole = welcome});

}  // namespace
}  // namespace tavorin::server
