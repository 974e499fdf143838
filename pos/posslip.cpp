#include "pos/posslip.h"

#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "printforms/cfPos_Slip_Detail_Vat.h"

int PosSlip::purposeFor(const QString &posPrint, int current)
{
    const QString p = posPrint.trimmed();
    if (p == QLatin1String("0"))
        return 1;
    if (p == QLatin1String("1"))
        return 2;
    if (p == QLatin1String("2"))
        return 0;
    return current;
}

PosSlip::Outcome PosSlip::print(const QSqlDatabase &db, PosScreen screen, QWidget *parent)
{
    Q_UNUSED(screen);
    SettingsRow row;
    QString error;
    if (!row.load(db, &error)) {
        Prompt::current().warn(error);
        return Outcome::Failed;
    }
    bool ok6 = false, okView = false;
    const int line6 = row.value(QStringLiteral("LINE6")).trimmed().toInt(&ok6);
    const int view1 = row.value(QStringLiteral("VIEW1")).trimmed().toInt(&okView);
    if (!ok6 || !okView) {
        Prompt::current().warn(QStringLiteral("'%1' ไม่ใช่จำนวนเต็มที่ถูกต้อง")
                                   .arg(ok6 ? row.value(QStringLiteral("VIEW1")) : row.value(QStringLiteral("LINE6"))));
        return Outcome::Failed;
    }
    PrintPurpose = purposeFor(row.value(QStringLiteral("POS_PRINT")), PrintPurpose);
    if (line6 < 0 || line6 > 5 || (view1 != 0 && view1 != 1))
        return Outcome::NoSlip;
    TfPos_Slip_Detail_Vat::Run(QString::number(view1), parent); // the slip releases itself
    return Outcome::Printed;
}
