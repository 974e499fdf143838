/*
 * Turns stored values into the texts a printout shows, loads the logo picture and answers which
 * customer layout options are switched on. The text helpers return an empty string where there is
 * nothing to print, so callers need no checks of their own. PrepareLogo builds on LoadLogo and
 * cancels the report with its message, and the layout questions all end in wordsHold, which
 * searches a comma-separated list.
 */
#include "printforms/printformtext.h"

#include "core/lang.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "platform/report/displaymask.h"
#include "platform/report/reportform.h"
#include "platform/report/reportitem.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <utility>

QString FormatPrintMoney(Money amount)
{
    // Four decimals go to the mask, which does the cutting to two: 1234.5 passes as "1234.5000"
    // and prints as "1,234.50".
    return displaymask::formatNumber(amount.toString(4), QStringLiteral("##,###,##0.00"));
}

QString PlainStoredNumber(const QVariant &value)
{
    // Caught before the conversion so that a missing value prints as nothing instead of as a
    // number.
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return {};
    return Money::fromVariant(value).toPlainText();
}

QString AmountInWordsLabel(const QString &amountText)
{
    // The word functions report a text that is no amount by throwing ConversionError; it is caught
    // here so that a bad figure gives an empty label and does not break off the layout.
    try {
        QString words;
        if (UiIsEnglish())
            words = AmountToEnglishWords(amountText);
        else if (uiLang() == UiLang::Lao)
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
    // Each part brings its own leading space, so the line starts with one: tel " 123 " with a
    // blank fax and email gives " Tel. 123".
    QString line;
    if (!tel.trimmed().isEmpty())
        line += QStringLiteral(" Tel. ") + tel.trimmed();
    if (!fax.trimmed().isEmpty())
        line += QStringLiteral(" Fax. ") + fax.trimmed();
    if (!email.trimmed().isEmpty())
        line += QStringLiteral(" Email : ") + email.trimmed();
    return line;
}

bool LoadLogo(QImage *logo, QString *error)
{
    const QString path = QDir(AppFolder).filePath(QStringLiteral("logo.bmp"));
    QImageReader reader(path);
    QImage image = reader.read();
    if (!image.isNull()) {
        if (logo)
            *logo = std::move(image);
        return true;
    }
    // The caller's image is emptied on failure, so an earlier picture cannot be taken for the
    // logo. Both out-parameters may be null.
    if (logo)
        *logo = QImage();
    // Only the file's own name: the folder is the program's, and where it lies is no concern
    // of the message.
    if (error)
        *error = QFileInfo(path).isFile()
                     ? tr2(QStringLiteral("ไฟล์โลโก้ \"logo.bmp\" ในโฟลเดอร์ของโปรแกรม ไม่ใช่รูปภาพที่อ่านได้ "
                                          "จึงไม่ได้พิมพ์เอกสาร\nเปลี่ยนไฟล์เป็นรูปภาพ หรือตั้งค่าการพิมพ์เป็น "
                                          "\"ไม่มีโลโก้\""),
                           QStringLiteral("The logo file \"logo.bmp\" in the program folder is not a picture "
                                          "that can be read, so nothing was printed.\nReplace the file with a "
                                          "picture, or set Print Logo to \"No\"."))
                     : tr2(QStringLiteral("ไม่พบไฟล์โลโก้ \"logo.bmp\" ในโฟลเดอร์ของโปรแกรม จึงไม่ได้พิมพ์เอกสาร\n"
                                          "วางไฟล์ไว้ในโฟลเดอร์ของโปรแกรม หรือตั้งค่าการพิมพ์เป็น \"ไม่มีโลโก้\""),
                           QStringLiteral("The logo file \"logo.bmp\" is not in the program folder, so nothing "
                                          "was printed.\nPut the file in the program folder, or set Print Logo "
                                          "to \"No\"."));
    return false;
}

bool PrepareLogo(ReportItem *logo, bool shown, ReportForm &report)
{
    // Dropped first, so a hidden logo keeps no picture from an earlier set-up.
    logo->image = QImage();
    // The test of shown comes first and spares the file access for a hidden logo. On failure the
    // item's visibility stays as it was.
    if (QString error; shown && !LoadLogo(&logo->image, &error)) {
        report.cancel(error);
        return false;
    }
    logo->visible = shown;
    return true;
}

namespace
{

bool wordsHold(const QString &layoutWords, const QString &option)
{
    // Whole words are compared, without regard to case or surrounding blanks: "Set-A, loan-slip"
    // holds "set-a" but not "set".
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
    // The code's own name is tried first; a code without a pair in the table, such as nonumber,
    // can match only here.
    if (wordsHold(layoutWords, code))
        return true;
    // For the code "LOAN" and the words "loan-slip" the test above fails, the first pair matches
    // the code, and its option word is then found in the list.
    for (const auto &[c, word] : kWords)
        if (code.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return wordsHold(layoutWords, QLatin1String(word));
    return false;
}

bool CustomerLayoutCode(const QString &code)
{
    return CustomerLayoutCode(code, CustomerLayouts);
}
