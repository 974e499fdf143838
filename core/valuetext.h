#pragma once

#include <QString>

// Typed values as messages quote them, and the characters a settings text may not hold.
namespace ValueText
{

// The most of a refused value a message quotes.
constexpr int HeadLength = 40;

// The head of a value for a message: at most HeadLength characters (a cut value ends in "..."),
// control characters shown as "?", so a pasted page of text gives a one-line message.
QString head(const QString &value);

// Whether the text holds a control character (NUL, tab, line break, escape ...): settings texts
// are printed on documents and become parts of document numbers, and PostgreSQL refuses a NUL.
bool hasControl(const QString &text);

} // namespace ValueText
