#pragma once

// Shared utility routines of both programs: amounts in words, Buddhist-era date texts, credit
// terms, small text helpers and the CSV export. Plain functions without widgets, so the point of
// sale links exactly the same code as the back office.

#include "core/csvexport.h"

#include <QDate>
#include <QString>
#include <stdexcept>

// A text that should hold a number and does not (or an amount outside the range of the amount
// words). The routines that "raise the conversion error to the caller" throw this; the window
// that called them catches it and shows message().
class ConversionError : public std::runtime_error
{
public:
    enum class Reason { NotANumber, NotAnInteger, OutOfRange };
    ConversionError(Reason reason, const QString &text);
    Reason reason() const { return m_reason; }
    QString text() const { return m_text; }
    // In the user's language (English only when UiLanguage is "1").
    QString message() const;

private:
    Reason m_reason;
    QString m_text;
};

// ---- Amounts in words ----
// amountText: a plain number ("1500.00"; surrounding blanks allowed, no thousands separators).
// Rounded to two decimals half away from zero on its exact decimal value. Zero or less gives the
// zero words. Amounts up to 999,999,999,999.99 are written out in full (above 999,999,999.99 the
// millions count simply grows: Thai/Lao "หนึ่งพันล้าน", English " billion "). Throws
// ConversionError (NotANumber) for a text that is no number, the empty text included, and
// (OutOfRange) for 1,000,000,000,000 and more.
QString AmountToThaiWords(const QString &amountText);
QString AmountToLaoWords(const QString &amountText);
QString AmountToEnglishWords(const QString &amountText);

// ---- Dates ----
// The date value 0 of the stored data: 30 December 1899; shown as "  /  /    ".
QDate ZeroDate();
QString BlankThaiDate(); // "  /  /    "

// "dd/mm/yyyy" with the Buddhist year; the zero date (and an invalid QDate) give "  /  /    ".
QString FormatThaiDate(const QDate &date);
// "dd/mm/yyyy" (Buddhist year) -> date. Text it cannot read: a Thai message through Prompt and
// the zero date.
QDate ParseThaiDate(const QString &text);
// Length, month 1..12 and day 1..days of the month (leap rule of DaysInMonthThai). No message.
// Throws ConversionError (NotAnInteger) when the day, month or year characters are no number.
bool IsValidThaiDate(const QString &text);
// Days of the month in a Buddhist year: February has 29 when (year - 543) is divisible by 4 (no
// century rule). 0 for a month outside 1..12.
int DaysInMonthThai(int month, int buddhistYear);
// "01/mm/yyyy" and "<last day>/mm/yyyy" with the year as given; empty for a month outside 1..12.
QString MonthStartDate(int month, int buddhistYear);
QString MonthEndDate(int month, int buddhistYear);

// Due date of a document date for a credit-term label ("สด"/"Cash", "30 ว."/"30 D.",
// "1 ด."/"1 M." ...). Empty date -> empty; unknown label -> the date unchanged. A date that
// cannot be read gives the blank date text (after ParseThaiDate's message for day terms).
// Throws ConversionError for month terms whose month or year characters are no number.
QString DueDateForTerm(const QString &date, const QString &term);
// Last day of a warranty/expiry period ("3 ว." .. "180 ว.", "1 ด." .. "6 ด.", "1 ป." .. "3 ป.").
// Empty or unknown label -> the start unchanged. Throws ConversionError when the day, month or
// year characters of the start are no number.
QString ExpiryDateForPeriod(const QString &start, const QString &period);

// ---- Text helpers ----
// True when the text is a number an amount can hold, by Money::parse's rule (optional sign,
// ASCII digits grouped by three or not at all, "." decimals, exponent);
// otherwise shows "ตัวเลข...ไม่ถูกต้อง " through Prompt and answers false.
bool IsNumeric(const QString &text);
// The same test without the message, for the plain save classes that return it.
bool IsNumber(const QString &text);
// The trimmed text with "0" in front up to width; a longer text is not cut; blank -> empty.
QString ZeroPadLeft(const QString &text, int width);
// One "0" in front of a text that is not 8 characters long ("9:05:03" -> "09:05:03").
QString PadEightWithZero(const QString &text);
// The trimmed text up to its first blank (the whole trimmed text when it has none).
QString FirstWord(const QString &text);
