#pragma once

#include "engine/display/text.h"
#include "gamelib/chat/chatTab.h"
#include "gamelib/gUI/popup.h"

namespace tavorin::gUI {

/// The chat over the whole screen, with a tab for each channel.
class ChatPanel : public Popup {
public:
    /// Starts on the tab at that position from 1 or, without one there, on the first.
    ChatPanel(std::vector<ChatTab> tabs, int start);

    /// Closes it at once.
    void closeFunc();

private:
    void addNotice();
    void addFrame();
    void addFooters();
    void addTabs(int start);
    void choose(const ChatTab& tab);
    void buildDistrict(const ChatTab& tab);
    void showCondition(ChatChannel channel);
    void showHornCount();
    void makeRoomForKeyboard(bool isEditing);

    std::vector<ChatTab> tabs_;
    Ref<Text> condition_;
    Ref<Group> normalFooter_;
    Ref<Group> hornFooter_;
    Ref<Text> hornCount_;
    /// Made anew for each choice of a tab, so that a late reply for an earlier one finds it gone.
    Ref<Group> districtArea_;
};

}  // namespace tavorin::gUI
