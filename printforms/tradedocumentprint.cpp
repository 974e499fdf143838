#include "printforms/tradedocumentprint.h"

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

struct Maker {
    QString className;
    PrintFormBase *(*make)(QObject *parent);
};

// Every layout the factory makes, in one list, so the name list and the factory cannot differ.
const QList<Maker> &makers()
{
    static const QList<Maker> m = {
        {QStringLiteral("TfPrnDO8"), [](QObject *p) -> PrintFormBase * { return new TfPrnDO8(p); }},
        {QStringLiteral("TfPrn_Loan"), [](QObject *p) -> PrintFormBase * { return new TfPrn_Loan(p); }},
        {QStringLiteral("TfprnDO4s_cus"), [](QObject *p) -> PrintFormBase * { return new TfprnDO4s_cus(p); }},
        {QStringLiteral("TfPos_Slip_Detail_Vat"),
         [](QObject *p) -> PrintFormBase * { return new TfPos_Slip_Detail_Vat(p); }},
        {QStringLiteral("TfprnDO4s"), [](QObject *p) -> PrintFormBase * { return new TfprnDO4s(p); }},
        {QStringLiteral("TfPrnDO9"), [](QObject *p) -> PrintFormBase * { return new TfPrnDO9(p); }},
        {QStringLiteral("TfPrnDO8b"), [](QObject *p) -> PrintFormBase * { return new TfPrnDO8b(p); }},
        {QStringLiteral("TfPrnDO8_Rukka"), [](QObject *p) -> PrintFormBase * { return new TfPrnDO8_Rukka(p); }},
        {QStringLiteral("TfPrnDO8Xnew_page"), [](QObject *p) -> PrintFormBase * { return new TfPrnDO8Xnew_page(p); }},
        {QStringLiteral("TfprnDO4sf_page"), [](QObject *p) -> PrintFormBase * { return new TfprnDO4sf_page(p); }},
        {QStringLiteral("TfprnDO4sf"), [](QObject *p) -> PrintFormBase * { return new TfprnDO4sf(p); }},
        {QStringLiteral("TfPrnNalvo8new"), [](QObject *p) -> PrintFormBase * { return new TfPrnNalvo8new(p); }},
        {QStringLiteral("TfPrnEARN8"), [](QObject *p) -> PrintFormBase * { return new TfPrnEARN8(p); }},
        {QStringLiteral("TfPrnDO8new_Wendrik"),
         [](QObject *p) -> PrintFormBase * { return new TfPrnDO8new_Wendrik(p); }},
        {QStringLiteral("TfPrnDO8new"), [](QObject *p) -> PrintFormBase * { return new TfPrnDO8new(p); }},
        {QStringLiteral("TfPrnDO8Xnew"), [](QObject *p) -> PrintFormBase * { return new TfPrnDO8Xnew(p); }},
        {QStringLiteral("TfPrnDO89_Taluga"), [](QObject *p) -> PrintFormBase * { return new TfPrnDO89_Taluga(p); }},
        {QStringLiteral("TfPrnDODunmoor8Xnew"),
         [](QObject *p) -> PrintFormBase * { return new TfPrnDODunmoor8Xnew(p); }},
        {QStringLiteral("TfPrnSTORE9s"), [](QObject *p) -> PrintFormBase * { return new TfPrnSTORE9s(p); }},
        {QStringLiteral("TfPrnSTORE8"), [](QObject *p) -> PrintFormBase * { return new TfPrnSTORE8(p); }},
        {QStringLiteral("Tfprncover4s"), [](QObject *p) -> PrintFormBase * { return new Tfprncover4s(p); }},
        {QStringLiteral("Tfprncover8"), [](QObject *p) -> PrintFormBase * { return new Tfprncover8(p); }},
        {QStringLiteral("TfPrnORD3"), [](QObject *p) -> PrintFormBase * { return new TfPrnORD3(p); }},
        {QStringLiteral("TfPrnIN3"), [](QObject *p) -> PrintFormBase * { return new TfPrnIN3(p); }},
        {QStringLiteral("TfPrnQUO3"), [](QObject *p) -> PrintFormBase * { return new TfPrnQUO3(p); }},
        {QStringLiteral("TPrnORD3"), [](QObject *p) -> PrintFormBase * { return new TPrnORD3(p); }},
        {QStringLiteral("TPrnQUO3"), [](QObject *p) -> PrintFormBase * { return new TPrnQUO3(p); }},
        {QStringLiteral("TPrnDO8"), [](QObject *p) -> PrintFormBase * { return new TPrnDO8(p); }},
        {QStringLiteral("TPrnDO9"), [](QObject *p) -> PrintFormBase * { return new TPrnDO9(p); }},
        {QStringLiteral("TPrnDO4s"), [](QObject *p) -> PrintFormBase * { return new TPrnDO4s(p); }},
        {QStringLiteral("TPrnDO9s"), [](QObject *p) -> PrintFormBase * { return new TPrnDO9s(p); }},
        {QStringLiteral("TPrnDO2"), [](QObject *p) -> PrintFormBase * { return new TPrnDO2(p); }},
        {QStringLiteral("TPrnDO1"), [](QObject *p) -> PrintFormBase * { return new TPrnDO1(p); }},
        {QStringLiteral("TfprnNOTE8_1_1"), [](QObject *p) -> PrintFormBase * { return new TfprnNOTE8_1_1(p); }},
        {QStringLiteral("Tfpos_slip_tax_sum"), [](QObject *p) -> PrintFormBase * { return new Tfpos_slip_tax_sum(p); }},
        {QStringLiteral("TfprnDO4sf_Zellko"), [](QObject *p) -> PrintFormBase * { return new TfprnDO4sf_Zellko(p); }},
        {QStringLiteral("TfPos_Slip_Detail"), [](QObject *p) -> PrintFormBase * { return new TfPos_Slip_Detail(p); }},
        {QStringLiteral("TfPos_Slip_Sum"), [](QObject *p) -> PrintFormBase * { return new TfPos_Slip_Sum(p); }},
        {QStringLiteral("TfPos_Slip_Detail25_add"),
         [](QObject *p) -> PrintFormBase * { return new TfPos_Slip_Detail25_add(p); }},
        {QStringLiteral("TfPos_Slip_Detail25_label"),
         [](QObject *p) -> PrintFormBase * { return new TfPos_Slip_Detail25_label(p); }},
        {QStringLiteral("TfPos_Slip_Sum25"), [](QObject *p) -> PrintFormBase * { return new TfPos_Slip_Sum25(p); }},
        {QStringLiteral("tPos_Slip_Detail_Vat"),
         [](QObject *p) -> PrintFormBase * { return new tPos_Slip_Detail_Vat(p); }},
    };
    return m;
}

} // namespace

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

PrintFormBase *PrintTradeDocument(const PrintRequest &request, const QString &view1, const QString &layout,
                                  QWidget *previewParent)
{
    request.applyToPrintVariables();
    return RunPrintForm([&layout] { return CreatePrintForm(layout); }, view1, previewParent);
}

void CreateStartupPrintForms(QObject *owner)
{
    new TfprnDO4s_cus(owner);
    new TfPrn_Loan(owner);
}
