#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/loop/timers.h"

namespace tavorin::exile {

/// A seat of the exile: a barred chest with a name plate, empty or with a servant inside.
class Chest : public Group {
public:
    /// For an empty one, servant 0. The action is that of a tap on the chest, or on the servant.
    Chest(int servantID, Action onTap);

    void moveLid(bool isOpen, Milliseconds time);
    /// The status line while a servant's time runs: "倒計時：", then the clock, or days beyond one.
    static std::string remainingText(std::int64_t seconds);
    Ref<Text> status() const { return status_; }
    void showFinished();

private:
    void addServant(int servantID, const Action& onTap);
    void addLid();
    void addPlate(std::string_view name, Color color);
    void addBubble();
    void speak();

    Ref<Group> lid_;
    Ref<Text> status_;
    Ref<Group> bubble_;
    Ref<Text> words_;
};

/// One of the exile's own pictures.
Ref<Node> newPicture(std::string_view name);

}  // namespace tavorin::exile
