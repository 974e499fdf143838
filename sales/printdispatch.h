#pragma once

#include "printforms/printrequest.h"

#include <QString>

// Which print form the print buttons of the trade-document form create. The three buttons are
// told apart by the purpose they print: 2 receipt / tax-invoice receipt (SpeedButton10), 1
// delivery order / tax invoice (SpeedButton9), 0 document set (SpeedButton7).
struct TradePrintChoice {
    enum class Outcome {
        Print,   // create formClass (after the counting pass when countingClass is set)
        Message, // tell the user the layout does not support this button; nothing printed
        Nothing, // the layout has no form for this button
    };
    Outcome outcome = Outcome::Nothing;
    int documentKind = 0;                             // PrintDocumentKind: the form's kind, 2 for the document set
    PrintPurpose purpose = PrintPurpose::DocumentSet; // as chooseTradePrint was given it
    QString formClass;                                // the layout the settings ask for
    QString itemCodeFlag;                             // PrintItemCodeFlag "1"/"0"; empty leaves the variable as it was
    QString countingClass;                            // the layout whose page count goes into PrintPageCount first
    bool alwaysPreview = false;                       // quotations preview whatever VIEW1 says

    // The class this program creates for formClass / countingClass (every layout of the table
    // exists here); empty for no layout.
    QString printClass() const;
    QString countingPrintClass() const;
};

// formKind is the form's document kind (1, 2, 7, 8), purpose a PrintPurpose by its number, line5 the layout code of the
// settings, customerLayouts the installation's comma-separated layout options.
TradePrintChoice chooseTradePrint(int formKind, PrintPurpose purpose, const QString &line5,
                                  const QString &customerLayouts);

// The message of a layout that does not support the button.
QString tradePrintNotSupportedMessage();

// The deposit button (SpeedButton8): the loan slip under the option loan-slip, else the deposit
// receipt; always previewed.
QString depositPrintClass(const QString &customerLayouts);
// The deposit on screen differs from the stored one: the receipt prints what is stored.
QString depositNotSavedMessage();
