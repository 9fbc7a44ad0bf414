#pragma once

#include "gamelib/gUI/popup.h"

namespace tavorin::login {

/// The route's notice page. It keeps itself above whatever opens after it.
class NoticeBox final : public gUI::Popup {
public:
    explicit NoticeBox(std::string url);

private:
    void close();

    Ref<Node> page_;
};

}  // namespace tavorin::login
