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

PrintFormBase *CreatePrintForm(const QString &className, QObject *parent)
{
    if (className == QLatin1String("TfPrnDO8"))
        return new TfPrnDO8(parent);
    if (className == QLatin1String("TfPrn_Loan"))
        return new TfPrn_Loan(parent);
    if (className == QLatin1String("TfprnDO4s_cus"))
        return new TfprnDO4s_cus(parent);
    if (className == QLatin1String("TfPos_Slip_Detail_Vat"))
        return new TfPos_Slip_Detail_Vat(parent);
    if (className == QLatin1String("TfprnDO4s"))
        return new TfprnDO4s(parent);
    if (className == QLatin1String("TfPrnDO9"))
        return new TfPrnDO9(parent);
    if (className == QLatin1String("TfPrnDO8b"))
        return new TfPrnDO8b(parent);
    if (className == QLatin1String("TfPrnDO8_Rukka"))
        return new TfPrnDO8_Rukka(parent);
    if (className == QLatin1String("TfPrnDO8Xnew_page"))
        return new TfPrnDO8Xnew_page(parent);
    if (className == QLatin1String("TfprnDO4sf_page"))
        return new TfprnDO4sf_page(parent);
    if (className == QLatin1String("TfprnDO4sf"))
        return new TfprnDO4sf(parent);
    if (className == QLatin1String("TfPrnNalvo8new"))
        return new TfPrnNalvo8new(parent);
    if (className == QLatin1String("TfPrnEARN8"))
        return new TfPrnEARN8(parent);
    if (className == QLatin1String("TfPrnDO8new_Wendrik"))
        return new TfPrnDO8new_Wendrik(parent);
    if (className == QLatin1String("TfPrnDO8new"))
        return new TfPrnDO8new(parent);
    if (className == QLatin1String("TfPrnDO8Xnew"))
        return new TfPrnDO8Xnew(parent);
    if (className == QLatin1String("TfPrnDO89_Taluga"))
        return new TfPrnDO89_Taluga(parent);
    if (className == QLatin1String("TfPrnDODunmoor8Xnew"))
        return new TfPrnDODunmoor8Xnew(parent);
    if (className == QLatin1String("TfPrnSTORE9s"))
        return new TfPrnSTORE9s(parent);
    if (className == QLatin1String("TfPrnSTORE8"))
        return new TfPrnSTORE8(parent);
    if (className == QLatin1String("Tfprncover4s"))
        return new Tfprncover4s(parent);
    if (className == QLatin1String("Tfprncover8"))
        return new Tfprncover8(parent);
    if (className == QLatin1String("TfPrnORD3"))
        return new TfPrnORD3(parent);
    if (className == QLatin1String("TfPrnIN3"))
        return new TfPrnIN3(parent);
    if (className == QLatin1String("TfPrnQUO3"))
        return new TfPrnQUO3(parent);
    if (className == QLatin1String("TPrnORD3"))
        return new TPrnORD3(parent);
    if (className == QLatin1String("TPrnQUO3"))
        return new TPrnQUO3(parent);
    if (className == QLatin1String("TPrnDO8"))
        return new TPrnDO8(parent);
    if (className == QLatin1String("TPrnDO9"))
        return new TPrnDO9(parent);
    if (className == QLatin1String("TPrnDO4s"))
        return new TPrnDO4s(parent);
    if (className == QLatin1String("TPrnDO9s"))
        return new TPrnDO9s(parent);
    if (className == QLatin1String("TPrnDO2"))
        return new TPrnDO2(parent);
    if (className == QLatin1String("TPrnDO1"))
        return new TPrnDO1(parent);
    if (className == QLatin1String("TfprnNOTE8_1_1"))
        return new TfprnNOTE8_1_1(parent);
    if (className == QLatin1String("Tfpos_slip_tax_sum"))
        return new Tfpos_slip_tax_sum(parent);
    if (className == QLatin1String("TfprnDO4sf_Zellko"))
        return new TfprnDO4sf_Zellko(parent);
    // The counter slips.
    if (className == QLatin1String("TfPos_Slip_Detail"))
        return new TfPos_Slip_Detail(parent);
    if (className == QLatin1String("TfPos_Slip_Sum"))
        return new TfPos_Slip_Sum(parent);
    if (className == QLatin1String("TfPos_Slip_Detail25_add"))
        return new TfPos_Slip_Detail25_add(parent);
    if (className == QLatin1String("TfPos_Slip_Detail25_label"))
        return new TfPos_Slip_Detail25_label(parent);
    if (className == QLatin1String("TfPos_Slip_Sum25"))
        return new TfPos_Slip_Sum25(parent);
    if (className == QLatin1String("tPos_Slip_Detail_Vat"))
        return new tPos_Slip_Detail_Vat(parent);
    return nullptr;
}

QStringList PrintFormNames()
{
    static const QStringList names = {QStringLiteral("TfPrnDO8"),
                                      QStringLiteral("TfPrn_Loan"),
                                      QStringLiteral("TfprnDO4s_cus"),
                                      QStringLiteral("TfPos_Slip_Detail_Vat"),
                                      QStringLiteral("TfprnDO4s"),
                                      QStringLiteral("TfPrnDO9"),
                                      QStringLiteral("TfPrnDO8b"),
                                      QStringLiteral("TfPrnDO8_Rukka"),
                                      QStringLiteral("TfPrnDO8Xnew_page"),
                                      QStringLiteral("TfprnDO4sf_page"),
                                      QStringLiteral("TfprnDO4sf"),
                                      QStringLiteral("TfPrnNalvo8new"),
                                      QStringLiteral("TfPrnEARN8"),
                                      QStringLiteral("TfPrnDO8new_Wendrik"),
                                      QStringLiteral("TfPrnDO8new"),
                                      QStringLiteral("TfPrnDO8Xnew"),
                                      QStringLiteral("TfPrnDO89_Taluga"),
                                      QStringLiteral("TfPrnDODunmoor8Xnew"),
                                      QStringLiteral("TfPrnSTORE9s"),
                                      QStringLiteral("TfPrnSTORE8"),
                                      QStringLiteral("Tfprncover4s"),
                                      QStringLiteral("Tfprncover8"),
                                      QStringLiteral("TfPrnORD3"),
                                      QStringLiteral("TfPrnIN3"),
                                      QStringLiteral("TfPrnQUO3"),
                                      QStringLiteral("TPrnORD3"),
                                      QStringLiteral("TPrnQUO3"),
                                      QStringLiteral("TPrnDO8"),
                                      QStringLiteral("TPrnDO9"),
                                      QStringLiteral("TPrnDO4s"),
                                      QStringLiteral("TPrnDO9s"),
                                      QStringLiteral("TPrnDO2"),
                                      QStringLiteral("TPrnDO1"),
                                      QStringLiteral("TfprnNOTE8_1_1"),
                                      QStringLiteral("Tfpos_slip_tax_sum"),
                                      QStringLiteral("TfprnDO4sf_Zellko"),
                                      QStringLiteral("TfPos_Slip_Detail"),
                                      QStringLiteral("TfPos_Slip_Sum"),
                                      QStringLiteral("TfPos_Slip_Detail25_add"),
                                      QStringLiteral("TfPos_Slip_Detail25_label"),
                                      QStringLiteral("TfPos_Slip_Sum25"),
                                      QStringLiteral("tPos_Slip_Detail_Vat")};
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
