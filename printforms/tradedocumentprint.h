#pragma once

#include "printforms/printformbase.h"
#include "printforms/printrequest.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// Entry points for the document forms.

// A fresh instance of a print form by its class name (the sales layouts, the purchase-order,
// goods-received and quotation layouts of both generations, "TfPrn_Loan",
// "TfPrnEARN8", "TfprnDO4s_cus", the counter slips); nullptr for a name this program does not have.
PrintFormBase *CreatePrintForm(const QString &className, QObject *parent = nullptr);
// Every class name CreatePrintForm makes, in the order it tests them.
QStringList PrintFormNames();

// The caller protocol in one call: puts the request into the print variables, then by the
// caller's copy of VIEW1 previews ("0") or prints ("1") a fresh instance of the layout, which
// releases itself afterwards; any other VIEW1 creates nothing. Returns the form while its
// preview window is open, else nullptr.
PrintFormBase *PrintTradeDocument(const PrintRequest &request, const QString &view1,
                                  const QString &layout = QStringLiteral("TfPrnDO8"), QWidget *previewParent = nullptr);

// Program begin: the two idle print forms the back office keeps from its start (after the main
// window), TfprnDO4s_cus then TfPrn_Loan, owned by `owner`. Each only takes the connection
// settings; nothing is opened or queried.
void CreateStartupPrintForms(QObject *owner);
