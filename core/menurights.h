#pragma once

#include <QString>
#include <QStringList>

// The thirty user rights (`ac1` .. `ac30` of `market`) and the main-menu items each enables.
namespace MenuRights
{
constexpr int Count = 30;
constexpr int EditSaleRight = 9; // `ac9`: may change sales (`CanEditSale`), no menu item

// Items disabled before login and after logout, enabled by login through the rights.
QStringList workItems();
// Items that start enabled and whose state login sets by a right.
QStringList rightItems();
// Menu items enabled by right n (1..30); empty for rights without a shown item.
QStringList itemsOfRight(int n);
// The right that governs a menu item, 0 when none.
int rightOfItem(const QString &item);
// Caption of right n's box in the user editor.
QString caption(int n);
QString englishCaption(int n); // empty: the Thai caption stays
} // namespace MenuRights
