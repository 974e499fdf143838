#include "sales/salesmessages.h"

#include "core/sharedvars.h"

QString SalesMsg::numberingFailed()
{
    if (UiLanguage == QLatin1String("1"))
        return QStringLiteral(" Cannot Process Now.. Do it again...");
    if (UiLanguage == QLatin1String("0"))
        return QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
    return {};
}
