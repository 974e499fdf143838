#include "printforms/tradedocumentprint.h"

#include "printforms/cfPrnDO8.h"
#include "printforms/cfPrn_Loan.h"
#include "printforms/cfprnDO4s_cus.h"

PrintFormBase *CreatePrintForm(const QString &className, QObject *parent)
{
    if (className == QLatin1String("TfPrnDO8"))
        return new TfPrnDO8(parent);
    if (className == QLatin1String("TfPrn_Loan"))
        return new TfPrn_Loan(parent);
    if (className == QLatin1String("TfprnDO4s_cus"))
        return new TfprnDO4s_cus(parent);
    return nullptr;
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
