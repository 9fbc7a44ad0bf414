#pragma once

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"
#include "tools/timelib.h"

namespace tavorin::mail {

struct Mail {
    /// "【系統】" and the title, cut to that many columns.
    std::string heading(int titleWidth) const;
    /// Without what the route wants hidden from this channel.
    std::string shownBody() const;

    Amount id = 0;
    std::string title;
    std::string body;
    Awards attachments;
    int type = 0;
    /// For a mail with attachments: they are claimed.
    bool isRead = false;
    GameTime sentAt = 0;
};

class MailViewModel final : public ViewModel {
public:
    bool isPop() const override { return true; }
    void reqEnter(Action done) override;
    void reqReadMail(Amount mailID, Action done);

    /// The unread before the read, and the newest first. The mails stay where they are while this view-model lives.
    std::vector<const Mail*> getMail() const;
    int count() const { return static_cast<int>(mails_.size()); }
    /// Also keeps the player state's count up to date.
    int getNoReadNum() const;

private:
    std::vector<Mail> mails_;
};

}  // namespace tavorin::mail
