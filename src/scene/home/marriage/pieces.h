#pragma once

#include "scene/home/marriage/marriageViewModel.h"
#include "ui/module/multiText.h"

/// What the panels and dialogs of the marriage screen are put together from.
namespace tavorin::marriage {

inline constexpr double dialogShade = 0.7;
inline constexpr Color highlightColor = Color::of(0x00ff00);

/// The record of a child that the screen has listed. Records outlast the screen.
ChildModel& ownChild(int childID);

Color sexColor(const Child& child);

/// The child's figure, standing on the origin.
Ref<Group> newStandingChild(const Child& child, double scale = 1);

Ref<Node> newIdentityBadge(int identityID);

/// A child's name, its father, its exam rank and its total attributes, as a column of lines.
Ref<Group> newParticulars(const Child& child, std::string_view fatherName, Amount totalAttr);

/// A dark, stretched well for text or a list, and a raised card.
Ref<Node> newWell(Size size);
Ref<Node> newCard(Size size);

/// Words that a tap follows.
Ref<Group> newLink(std::string_view text, double size, Action onTap);

/// A row for each way to pay for that child's wedding, 150 apart and the first on the origin.
Ref<Group> newCostRows(int childID, Callback<void(const MarryCost&)> onChoose);

/// The tall box of the two lists, with the player's gold at its top.
Ref<Group> newListBox(std::string titlePath, Action onClose);

}  // namespace tavorin::marriage
