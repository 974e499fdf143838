#pragma once

#include "core/money.h"

class ReportForm;
class ReportItem;

#include <QImage>
#include <QString>
#include <QVariant>

// Small pieces every print form of the family composes its texts from.

// A money figure as the layouts print it: "##,###,##0.00".
QString FormatPrintMoney(Money amount);
// A stored number in its shortest form on every database: 7.0000 and 7 both print "7"; empty for
// a null or blank value.
QString PlainStoredNumber(const QVariant &value);

// "<words>" for an amount text, in the words of UiLanguage ("1" English, "2" Lao, Thai for the
// rest); empty when the text is no amount (an empty text included).
QString AmountInWordsLabel(const QString &amountText);

// " Tel. x Fax. y Email : z", each part only when it is not blank.
QString OfficeContactLine(const QString &tel, const QString &fax, const QString &email);

// The office logo "logo.bmp" of the program folder, for a form whose settings print it. False
// when the file is missing or is no picture, with the user's message in *error (it names the
// file): the printout then stops rather than going out without the logo the settings ask for.
bool LoadLogo(QImage *logo, QString *error);
// The logo item of a form set up for the settings: shown or hidden, its picture read only when
// shown. A logo that is shown but cannot be read cancels the report with LoadLogo's message
// (false): nothing is printed.
bool PrepareLogo(ReportItem *logo, bool shown, ReportForm &report);

// Whether the installation's CustomerLayouts option words hold the option.
bool HasLayoutOption(const QString &option);

// The installation's layout code (loan, largetype, wendrik, nalvo, nonumber) holds when the layout
// words name the code itself or the option word it stands for (loan: loan-slip, largetype: layout1-b,
// wendrik: delivery-b, nalvo: set-a).
bool CustomerLayoutCode(const QString &code, const QString &layoutWords);
bool CustomerLayoutCode(const QString &code); // over CustomerLayouts
