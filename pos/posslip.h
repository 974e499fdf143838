#pragma once

#include "pos/posbill.h"
#include "printforms/printformbase.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

class QWidget;

// What one slip print does: which form it creates and how it shows it, or what it tells the cashier.
struct SlipDispatch {
    QString form; // class name of the print form to create; empty: none
    PrintAction action = PrintAction::Nothing;
    QString message;        // shown instead of (never beside) a slip; empty: none
    bool itemCodes = false; // PrintItemCodeFlag "1" before the form is created
};

// The slip of a point-of-sale bill, by the layout setting LINE6 and the output setting VIEW1 of
// the settings row and the installation's CustomerSlipLayout, all read at each print, so a
// change in the print settings takes effect with the next slip. CurrentDocumentNo,
// PrintDocumentKind, PrintPurposeNumber, ReceivedAmount and ChangeAmount are set by the caller.
class PosSlip
{
public:
    enum class Outcome { Printed, NoSlip, Failed };

    // LINE6 0..5 on the screen -> the form; VIEW1 0 preview, 1 print, other: the form is not
    // created. LINE6 5 prints the customer layout of that screen; one that is not of this
    // screen gets the "not supported" message on both screens. Any other LINE6: nothing.
    static SlipDispatch dispatch(int line6, int view1, PosScreen screen, const QString &customerSlipLayout);

    // Reads the settings, creates the form through CreatePrintForm and previews or prints it;
    // the form releases itself. A form this program does not have is reported, never skipped.
    static Outcome print(const QSqlDatabase &db, PosScreen screen, QWidget *parent);

    // POS_PRINT -> print purpose: "0" 1, "1" 2, "2" 0; other values keep `current`.
    static int purposeFor(const QString &posPrint, int current);

    // Tests and headless runs receive the laid-out form here instead of a preview or a printer.
    using OutputHook = std::function<void(PrintFormBase &form, PrintAction action)>;
    static void setOutputHook(OutputHook hook);
};
