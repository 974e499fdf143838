/*
 * Picks the numbering failure text by interface language; one that is neither English nor Thai
 * gets an empty string.
 */
#include "sales/salesmessages.h"

#include "core/lang.h"
#include "core/sharedvars.h"

QString SalesMsg::numberingFailed()
{
    if (UiIsEnglish())
        return QStringLiteral(" Cannot Process Now.. Do it again...");
    if (uiLang() == UiLang::Thai)
        return QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
    return {};
}
