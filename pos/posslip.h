#pragma once

#include "pos/posbill.h"

#include <QSqlDatabase>

class QWidget;

// The slip of a point-of-sale bill, by the layout setting LINE6 and the output setting VIEW1 of
// the settings row, read at each print. CurrentDocumentNo, PrintDocumentKind, PrintPurpose,
// ReceivedAmount and ChangeAmount are set by the caller.
class PosSlip
{
public:
    enum class Outcome { Printed, NoSlip, Failed };
    // LINE6 0..5: the 3-inch VAT slip (the 2.5-inch, summary and customer layouts print it until
    // they exist); any other LINE6 prints nothing. VIEW1 0 preview, 1 print, other: nothing.
    static Outcome print(const QSqlDatabase &db, PosScreen screen, QWidget *parent);
    // POS_PRINT -> print purpose: "0" 1, "1" 2, "2" 0; other values keep `current`.
    static int purposeFor(const QString &posPrint, int current);
};
