/*
 * Turns the class name of a print layout into a live form and runs such a form for one print
 * request. A single static table pairs names with constructors; CreatePrintForm searches it and
 * PrintFormNames lists it, so a new layout needs its include and one table row. PrintTradeDocument
 * writes the request to the shared print variables first, then hands RunPrintForm a callback that
 * builds the form and gives it a copy of the request. CreateStartupPrintForms bypasses the table
 * and constructs its two forms directly under the caller's owner.
 */
#include "printforms/tradedocumentprint.h"

#include "core/sharedvars.h"
#include "printforms/cPos_Slip_Detail_Vat.h"
#include "printforms/cPrnDO1.h"
#include "printforms/cPrnDO2.h"
#include "printforms/cPrnDO9.h"
#include "printforms/cPrnDO9s.h"
#include "printforms/cPrnORD3.h"
#include "printforms/cPrnQUO3.h"
#include "printforms/cfPos_Slip_Detail.h"
#include "printforms/cfPos_Slip_Detail25_add.h"
#include "printforms/cfPos_Slip_Detail25_label.h"
#include "printforms/cfPos_Slip_Detail_Vat.h"
#include "printforms/cfPos_Slip_Sum.h"
#include "printforms/cfPos_Slip_Sum25.h"
#include "printforms/cfPrnDO8.h"
#include "printforms/cfPrnDO89_Taluga.h"
#include "printforms/cfPrnDO8Xnew.h"
#include "printforms/cfPrnDO8Xnew_page.h"
#include "printforms/cfPrnDO8_Rukka.h"
#include "printforms/cfPrnDO8b.h"
#include "printforms/cfPrnDO8new.h"
#include "printforms/cfPrnDO8new_Wendrik.h"
#include "printforms/cfPrnDO9.h"
#include "printforms/cfPrnDODunmoor8Xnew.h"
#include "printforms/cfPrnEARN8.h"
#include "printforms/cfPrnIN3.h"
#include "printforms/cfPrnNalvo8new.h"
#include "printforms/cfPrnORD3.h"
#include "printforms/cfPrnQUO3.h"
#include "printforms/cfPrnSTORE8.h"
#include "printforms/cfPrnSTORE9s.h"
#include "printforms/cfPrn_Loan.h"
#include "printforms/cfpos_slip_tax_sum.h"
#include "printforms/cfprnDO4s.h"
#include "printforms/cfprnDO4s_cus.h"
#include "printforms/cfprnDO4sf.h"
#include "printforms/cfprnDO4sf_Zellko.h"
#include "printforms/cfprnDO4sf_page.h"
#include "printforms/cfprnNOTE8_1_1.h"
#include "printforms/cfprncover4s.h"
#include "printforms/cfprncover8.h"
#include "printforms/cprnDO4s.h"
#include "printforms/cprnDO8.h"

#include <QList>

namespace
{

// One table row: the exact name callers ask for and the function that builds that class.
struct Maker {
    QString className;
    PrintFormBase *(*make)(QObject *parent);
};

// Gives each constructor the same signature, so unrelated form classes fit one function pointer
// type. Form must derive from PrintFormBase and accept a QObject parent, otherwise its table row
// does not compile.
template <class Form> PrintFormBase *make(QObject *parent)
{
    return new Form(parent);
}

// Every layout the factory makes, in one list, so the name list and the factory cannot differ.
const QList<Maker> &makers()
{
    // Built on the first call and shared by reference afterwards. The row order is also the order
    // in which PrintFormNames reports the layouts.
    static const QList<Maker> m = {
        {QStringLiteral("TfPrnDO8"), &make<TfPrnDO8>},
        {QStringLiteral("TfPrn_Loan"), &make<TfPrn_Loan>},
        {QStringLiteral("TfprnDO4s_cus"), &make<TfprnDO4s_cus>},
        {QStringLiteral("TfPos_Slip_Detail_Vat"), &make<TfPos_Slip_Detail_Vat>},
        {QStringLiteral("TfprnDO4s"), &make<TfprnDO4s>},
        {QStringLiteral("TfPrnDO9"), &make<TfPrnDO9>},
        {QStringLiteral("TfPrnDO8b"), &make<TfPrnDO8b>},
        {QStringLiteral("TfPrnDO8_Rukka"), &make<TfPrnDO8_Rukka>},
        {QStringLiteral("TfPrnDO8Xnew_page"), &make<TfPrnDO8Xnew_page>},
        {QStringLiteral("TfprnDO4sf_page"), &make<TfprnDO4sf_page>},
        {QStringLiteral("TfprnDO4sf"), &make<TfprnDO4sf>},
        {QStringLiteral("TfPrnNalvo8new"), &make<TfPrnNalvo8new>},
        {QStringLiteral("TfPrnEARN8"), &make<TfPrnEARN8>},
        {QStringLiteral("TfPrnDO8new_Wendrik"), &make<TfPrnDO8new_Wendrik>},
        {QStringLiteral("TfPrnDO8new"), &make<TfPrnDO8new>},
        {QStringLiteral("TfPrnDO8Xnew"), &make<TfPrnDO8Xnew>},
        {QStringLiteral("TfPrnDO89_Taluga"), &make<TfPrnDO89_Taluga>},
        {QStringLiteral("TfPrnDODunmoor8Xnew"), &make<TfPrnDODunmoor8Xnew>},
        {QStringLiteral("TfPrnSTORE9s"), &make<TfPrnSTORE9s>},
        {QStringLiteral("TfPrnSTORE8"), &make<TfPrnSTORE8>},
        {QStringLiteral("Tfprncover4s"), &make<Tfprncover4s>},
        {QStringLiteral("Tfprncover8"), &make<Tfprncover8>},
        {QStringLiteral("TfPrnORD3"), &make<TfPrnORD3>},
        {QStringLiteral("TfPrnIN3"), &make<TfPrnIN3>},
        {QStringLiteral("TfPrnQUO3"), &make<TfPrnQUO3>},
        {QStringLiteral("TPrnORD3"), &make<TPrnORD3>},
        {QStringLiteral("TPrnQUO3"), &make<TPrnQUO3>},
        {QStringLiteral("TPrnDO8"), &make<TPrnDO8>},
        {QStringLiteral("TPrnDO9"), &make<TPrnDO9>},
        {QStringLiteral("TPrnDO4s"), &make<TPrnDO4s>},
        {QStringLiteral("TPrnDO9s"), &make<TPrnDO9s>},
        {QStringLiteral("TPrnDO2"), &make<TPrnDO2>},
        {QStringLiteral("TPrnDO1"), &make<TPrnDO1>},
        {QStringLiteral("TfprnNOTE8_1_1"), &make<TfprnNOTE8_1_1>},
        {QStringLiteral("Tfpos_slip_tax_sum"), &make<Tfpos_slip_tax_sum>},
        {QStringLiteral("TfprnDO4sf_Zellko"), &make<TfprnDO4sf_Zellko>},
        {QStringLiteral("TfPos_Slip_Detail"), &make<TfPos_Slip_Detail>},
        {QStringLiteral("TfPos_Slip_Sum"), &make<TfPos_Slip_Sum>},
        {QStringLiteral("TfPos_Slip_Detail25_add"), &make<TfPos_Slip_Detail25_add>},
        {QStringLiteral("TfPos_Slip_Detail25_label"), &make<TfPos_Slip_Detail25_label>},
        {QStringLiteral("TfPos_Slip_Sum25"), &make<TfPos_Slip_Sum25>},
        {QStringLiteral("tPos_Slip_Detail_Vat"), &make<tPos_Slip_Detail_Vat>},
    };
    return m;
}

} // namespace

// Walks the table and stops at the first equal name. The comparison is exact and case-sensitive:
// "TfPrnDO9" and "TPrnDO9" are two different layouts, and "tfprndo9" matches neither and gives
// nullptr.
PrintFormBase *CreatePrintForm(const QString &className, QObject *parent)
{
    for (const Maker &m : makers())
        if (m.className == className)
            return m.make(parent);
    return nullptr;
}

QStringList PrintFormNames()
{
    QStringList names;
    for (const Maker &m : makers())
        names << m.className;
    return names;
}

// Stores the request in the print variables, completes a private copy of it, and leaves the choice
// between preview, print and nothing to RunPrintForm through view1.
PrintFormBase *PrintTradeDocument(const PrintRequest &request, const QString &view1, const QString &layout,
                                  QWidget *previewParent)
{
    // The variables still get the request: the document forms and the counter read them back.
    request.applyToPrintVariables();
    // The caller's request is const, so the missing flag is filled in on a copy.
    PrintRequest given = request;
    // This reads the variable after applyToPrintVariables has run, so the form gets the flag as it
    // stands once the request is applied.
    if (given.itemCodeFlag.isEmpty()) // a button that does not choose keeps the flag as it was
        given.itemCodeFlag = PrintItemCodeFlag;
    // The callback holds layout and given by reference. Both end with this function, so the
    // callback must not be stored for later use.
    return RunPrintForm(
        [&layout, &given] {
            // No parent is passed, so no owner deletes this form; its release belongs to the print
            // run.
            PrintFormBase *form = CreatePrintForm(layout);
            // An unknown layout name yields nullptr, which is passed on without touching the
            // request.
            if (form)
                form->setRequest(given);
            return form;
        },
        view1, previewParent);
}

// The pointers are dropped on purpose: the forms live as long as owner, so it must be a real
// object that outlasts their use.
void CreateStartupPrintForms(QObject *owner)
{
    new TfprnDO4s_cus(owner);
    new TfPrn_Loan(owner);
}
