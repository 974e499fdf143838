#pragma once

#include <QString>
#include <QStringList>

class PageList;

// Readers of laid-out pages for the print tests: what a layout item printed, by its name.

// What the readers give for an item that did not print.
extern const QString None; // "<none>"

// The text of `item` on page `page` (0-based); None when it did not print there.
QString textOn(const PageList &pl, const QString &item, int page = 0);
// Whether `item` printed on page `page`.
bool printed(const PageList &pl, const QString &item, int page = 0);
// The text of `item` where it first printed, on whichever page; None when it did not print.
QString itemText(const PageList &pl, const QString &item);
// The text of `item` on each page in turn, None where it did not print.
QStringList perPage(const PageList &pl, const QString &item);
// Every text of `item`, in page order.
QStringList allTexts(const PageList &pl, const QString &item);
// An amount's words as the forms print them, between "<" and ">": English or Thai.
QString wordsOfAmount(const QString &amount, bool english);
