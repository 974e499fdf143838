/*
 * Checks what was typed for a label print and copies it into the shared label variables, which
 * hold the job for printing. Both fill functions finish their checks before the first variable is
 * written, so a refused job leaves the previous one in place. Codes are tested against the
 * symbology of the chosen button or sheet, and the refusal text follows the interface language.
 * The product list behind the sticker dialog is loaded from the database here and searched in
 * memory.
 */
#include "masterdata/stickerjob.h"

#include "core/labelcodes.h"
#include "core/lang.h"
#include "core/money.h"
#include "core/numbertext.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "platform/db/query.h"

bool StickerProductList::load(bool byName)
{
    // The old rows go first, so a failed query leaves an empty list with an error text, not
    // outdated products.
    m_rows.clear();
    m_error.clear();
    Query q(m_db);
    const QString sql = QStringLiteral(" select pro_no, pro_name,pro_sprice from product ") +
                        (byName ? QStringLiteral(" order by pro_name ") : QStringLiteral(" order by pro_no "));
    if (!q.exec(sql)) {
        m_error = q.errorText();
        return false;
    }
    // Values are read by position and must follow the order of the select: code, name, price.
    while (q.next())
        m_rows.append({q.text(0), q.text(1), withoutTrailingZeros(q.text(2))});
    return true;
}

// The index refers to rows() and holds until the next load. byName picks the column to compare and
// is independent of the sort order used by load; with several matches, the first in the loaded
// order wins.
int StickerProductList::findPrefix(const QString &text, bool byName) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if ((byName ? m_rows[i].name : m_rows[i].code).startsWith(text, Qt::CaseSensitive))
            return i;
    return -1;
}

// Compares the whole text and not just its beginning: "ab1" finds AB1 here, while findPrefix would
// pass over it because of the case.
int StickerProductList::findEqual(const QString &text, bool byName) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if ((byName ? m_rows[i].name : m_rows[i].code).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

namespace StickerJob
{

namespace
{

// Gives an empty string when the language is neither Thai nor English. check still refuses in that
// case, and fill then shows no message.
QString say(const QString &thai, const QString &english)
{
    if (uiLang() == UiLang::Thai)
        return thai;
    if (UiIsEnglish())
        return english;
    return {};
}

// Margins follow the rule of every typed number (no "nan", no "1,5").
bool parseMargin(const QString &text, double *out)
{
    const auto v = Money::parse(text);
    // On failure *out keeps its value, so a shared margin is not overwritten by text that is not a
    // number.
    if (v)
        *out = v->toDouble();
    return v.has_value();
}

} // namespace

LabelSheets::Sheet sheetOf(StickerButton button)
{
    switch (button) {
    case StickerButton::A4Ean13:
        return LabelSheets::Sheet::A4Ean13;
    case StickerButton::A4Code128:
        return LabelSheets::Sheet::A4Code128;
    case StickerButton::A9Ean13:
        return LabelSheets::Sheet::A9Ean13;
    case StickerButton::A9Code128:
        return LabelSheets::Sheet::A9Code128;
    case StickerButton::A10Ean13:
        return LabelSheets::Sheet::A10Ean13;
    case StickerButton::A10Code128:
        return LabelSheets::Sheet::A10Code128;
    }
    // The switch has no default, so a compiler can warn when a new button lacks a case. This
    // return only serves a value outside the enumeration.
    return LabelSheets::Sheet::A4Ean13;
}

// Decides which rule check applies: a button not listed here is treated as Code 128.
bool isEan13(StickerButton button)
{
    return button == StickerButton::A4Ean13 || button == StickerButton::A9Ean13 || button == StickerButton::A10Ean13;
}

// The refusal flag is set first and cleared only at the very end, so every early return refuses.
// Callers must look at *refused and not at the text, which can be empty for a refusal too. The
// pointer must not be null.
QString check(StickerButton button, const StickerJobInput &input, bool *refused)
{
    *refused = true;
    const QString &code = input.code;
    if (isEan13(button)) {
        switch (LabelCodes::ean13(code)) {
        case LabelCodes::Check::Ok:
            break;
        // For example, 1234567890123 is refused: digits 1 to 12 give 26 + 3 * 22 = 92, so the
        // check digit has to be 8 and not 3.
        case LabelCodes::Check::CheckDigit:
            // Printing would show another code: the symbol always carries the true check digit.
            return say(QStringLiteral("หลักที่ 13 ของรหัส %1 ไม่ใช่หลักตรวจสอบ EAN 13 (รหัสที่ถูกต้อง %2) "
                                      "เลือก กำหนดรหัสหลักที่ 13 อัตโนมัติ หรือแก้รหัสสินค้า ...")
                           .arg(code, LabelCodes::normalisedEan13(code)),
                       QStringLiteral("Digit 13 of code %1 is not the EAN 13 check digit (correct code %2): "
                                      "set digit #13 automatically or correct the product code ...")
                           .arg(code, LabelCodes::normalisedEan13(code)));
        default:
            return say(QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ..."), QStringLiteral("For code EAN 13 only ..."));
        }
    } else {
        switch (LabelCodes::code128(code)) {
        case LabelCodes::Check::Ok:
            break;
        case LabelCodes::Check::Characters:
            return say(QStringLiteral("รหัสมีอักขระที่บาร์โค๊ด Code 128 พิมพ์ไม่ได้ (เช่น ตัวอักษรไทย) ..."),
                       QStringLiteral("The code has characters Code 128 cannot carry (such as Thai letters) ..."));
        // Any other failure gets the even-digits message; the English wording depends on the
        // button.
        default:
            return say(
                QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ..."),
                button == StickerButton::A4Code128
                    ? QStringLiteral("For even digit only ...etc 2, 4 , 6, 8, 10, or 12")
                    : QStringLiteral("For even digit only ...For even digit only ...etc 2, 4 , 6, 8, 10, or 12"));
        }
    }
    // The parsed value is discarded; this only proves that both margins are numbers. Top is tested
    // first, so it is the one reported when both are wrong.
    double margin = 0;
    if (!parseMargin(input.topMargin, &margin))
        return say(QStringLiteral("ระยะกั้นบน (Top) ต้องเป็นตัวเลข ..."), QStringLiteral("Top Margin must be a number ..."));
    if (!parseMargin(input.leftMargin, &margin))
        return say(QStringLiteral("ระยะกั้นซ้าย (Left) ต้องเป็นตัวเลข ..."),
                   QStringLiteral("Left Margin must be a number ..."));
    *refused = false;
    return {};
}

bool fill(StickerButton button, const StickerJobInput &input)
{
    bool refused = false;
    const QString message = check(button, input, &refused);
    // An empty message means the language has no text for it: the job is still refused, just
    // without a prompt.
    if (refused) {
        if (!message.isEmpty())
            Prompt::current().warn(message);
        return false;
    }
    // The results need no test, because check has already parsed the same two texts successfully.
    parseMargin(input.topMargin, &LabelTopMargin);
    parseMargin(input.leftMargin, &LabelLeftMargin);
    LabelShowLines = input.showLines;
    LabelShowNamePrice = input.showNamePrice;
    LabelTextAlignment = input.alignment;
    LabelBarcode = input.code;
    LabelProductName = input.name;
    // The other five buttons leave LabelPrice as it was.
    if (button == StickerButton::A4Ean13)
        LabelPrice = input.price;
    // Stops at the shorter of the two lists. A page with 24 ticks sets flags 0 to 23 and leaves
    // any later ones unchanged.
    for (int i = 0; i < input.ticks.size() && i < int(LabelPositionSelected.size()); ++i)
        LabelPositionSelected[i] = input.ticks.at(i);
    return true;
}

} // namespace StickerJob

namespace UsageLabelJob
{

bool fill(const UsageLabelInput &input)
{
    // Both margins are parsed into locals first, so a bad left margin cannot leave a new top
    // margin behind in the shared variables.
    double top = 0, left = 0;
    // An empty or blank box counts as 0 here, whereas the sticker job hands its text to the parser
    // as typed.
    const QString topText = input.topMargin.trimmed().isEmpty() ? QStringLiteral("0") : input.topMargin;
    const QString leftText = input.leftMargin.trimmed().isEmpty() ? QStringLiteral("0") : input.leftMargin;
    if (!StickerJob::parseMargin(topText, &top)) {
        Prompt::current().warn(tr2(QStringLiteral("ระยะกั้นบน (Top) ต้องเป็นตัวเลข ..."),
                                   QStringLiteral("Set Print top must be a number ...")));
        return false;
    }
    if (!StickerJob::parseMargin(leftText, &left)) {
        Prompt::current().warn(tr2(QStringLiteral("ระยะกั้นซ้าย (Left) ต้องเป็นตัวเลข ..."),
                                   QStringLiteral("Set Print left must be a number ...")));
        return false;
    }
    LabelProductNo = input.productCode;
    UsageLabelTopMargin = top;
    UsageLabelLeftMargin = left;
    UsageLabelLevel = input.level;
    // Spreads two ticks per row over flags laid out three per row. Tick 5 is row 3, column 2:
    // position 3 * 2 + 2 = 8, so index 7. The third flag of each row is not touched, and the last
    // tick, 11, lands on index 16.
    for (int i = 0; i < 12; ++i)
        LabelPositionSelected[positionOf(i / 2 + 1, i % 2 + 1) - 1] = input.ticks[i];
    return true;
}

} // namespace UsageLabelJob

namespace ProductLabels
{

// Only the two product sheets have a rule; for any other sheet the result is empty and the code is
// not examined. An empty result means the code may print.
QString refusal(LabelSheets::Sheet sheet, const QString &code)
{
    if (sheet == LabelSheets::Sheet::ProductEan13) {
        switch (LabelCodes::ean13(code)) {
        case LabelCodes::Check::Ok:
            return {};
        case LabelCodes::Check::CheckDigit:
            return tr2(QStringLiteral("หลักที่ 13 ของรหัส %1 ไม่ใช่หลักตรวจสอบ EAN 13 (รหัสที่ถูกต้อง %2) ...")
                           .arg(code, LabelCodes::normalisedEan13(code)),
                       QStringLiteral("Digit 13 of code %1 is not the EAN 13 check digit (correct code %2) ...")
                           .arg(code, LabelCodes::normalisedEan13(code)));
        default:
            return tr2(QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น"), QStringLiteral("EAN13 Only... "));
        }
    }
    if (sheet == LabelSheets::Sheet::ProductCode39 && LabelCodes::code39(code) != LabelCodes::Check::Ok)
        return tr2(
            QStringLiteral(
                "รหัสมีอักขระที่บาร์โค๊ด Code 39 พิมพ์ไม่ได้ (ใช้ได้เฉพาะ 0-9, A-Z ตัวพิมพ์ใหญ่, ช่องว่าง และ - . $ / + %) ..."),
            QStringLiteral(
                "The code has characters Code 39 cannot carry (only 0-9, capital A-Z, space and - . $ / + %) ..."));
    return {};
}

} // namespace ProductLabels
