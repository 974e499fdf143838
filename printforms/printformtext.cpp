#include "printforms/printformtext.h"

#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/report/displaymask.h"

#include <QDir>
#include <QImageReader>

QString FormatPrintMoney(Money amount)
{
    return displaymask::formatNumber(amount.toString(4), QStringLiteral("##,###,##0.00"));
}

QString AmountInWordsLabel(const QString &amountText)
{
    try {
        QString words;
        if (UiLanguage == QLatin1String("1"))
            words = AmountToEnglishWords(amountText);
        else if (UiLanguage == QLatin1String("2"))
            words = AmountToLaoWords(amountText);
        else
            words = AmountToThaiWords(amountText);
        return QLatin1Char('<') + words + QLatin1Char('>');
    } catch (const ConversionError &) {
        return {};
    }
}

QString OfficeContactLine(const QString &tel, const QString &fax, const QString &email)
{
    QString line;
    if (!tel.trimmed().isEmpty())
        line += QStringLiteral(" Tel. ") + tel.trimmed();
    if (!fax.trimmed().isEmpty())
        line += QStringLiteral(" Fax. ") + fax.trimmed();
    if (!email.trimmed().isEmpty())
        line += QStringLiteral(" Email : ") + email.trimmed();
    return line;
}

QImage LoadLogo()
{
    QImageReader reader(QDir(AppFolder).filePath(QStringLiteral("logo.bmp")));
    return reader.read();
}

bool HasLayoutOption(const QString &option)
{
    const QStringList words = CustomerLayouts.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &w : words)
        if (w.trimmed().compare(option, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
