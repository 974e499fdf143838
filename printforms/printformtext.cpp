#include "printforms/printformtext.h"

#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/report/displaymask.h"

#include <QDir>
#include <QImageReader>

#include <utility>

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

namespace
{

bool wordsHold(const QString &layoutWords, const QString &option)
{
    const QStringList words = layoutWords.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &w : words)
        if (w.trimmed().compare(option, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool HasLayoutOption(const QString &option)
{
    return wordsHold(CustomerLayouts, option);
}

bool CustomerLayoutCode(const QString &code, const QString &layoutWords)
{
    static const std::pair<const char *, const char *> kWords[] = {
        {"loan", "loan-slip"}, {"largetype", "layout1-b"}, {"wendrik", "delivery-b"}, {"nalvo", "set-a"}};
    if (wordsHold(layoutWords, code))
        return true;
    for (const auto &[c, word] : kWords)
        if (code.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return wordsHold(layoutWords, QLatin1String(word));
    return false;
}

bool CustomerLayoutCode(const QString &code)
{
    return CustomerLayoutCode(code, CustomerLayouts);
}
