#include "core/billingkeys.h"

namespace BillingKeys
{

QString thaiMonthName(const QString &twoDigits)
{
    static const char16_t *const names[] = {u"มกราคม",  u"กุมภาพันธ์", u"มีนาคม",  u"เมษายน", u"พฤษภาคม",  u"มิถุนายน",
                                            u"กรกฎาคม", u"สิงหาคม",  u"กันยายน", u"ตุลาคม",  u"พฤศจิกายน", u"ธันวาคม"};
    bool ok = false;
    const int m = twoDigits.toInt(&ok);
    return ok && m >= 1 && m <= 12 ? QString::fromUtf16(names[m - 1]) : QString();
}

QString dueKey(const QString &ddmmyyyy)
{
    return ddmmyyyy.mid(6, 4) + ddmmyyyy.mid(3, 2) + ddmmyyyy.mid(0, 2);
}

QChar salesSeriesDigit(const QString &haveVat)
{
    return QChar(u'0' + char16_t(haveVat.toInt() + 1));
}

} // namespace BillingKeys
