/*
 * Supplies the form's message texts as functions, so the wording is chosen at the moment of the
 * call and follows the current language setting. Some texts are fixed Thai, some give tr2 a Thai
 * and an English wording, and some pass on the shared text from Msg. The functions only return
 * text; showing it and acting on the answer is the caller's part.
 */
#pragma once

#include "core/lang.h"
#include "core/messages.h"

#include <QString>

// Messages of the trade-document form, worded exactly as the shop's program words them.
namespace SalesMsg
{
// A save that failed inside its transaction and was rolled back whole.
inline QString saveLocked()
{
    return QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
}
inline QString badDate()
{
    return tr2(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."), QStringLiteral("Date incorrect ..."));
}
inline QString emptyTerm()
{
    // The English differs from badTerm() by a single space; the Thai of badTerm() also says that
    // saving is not possible.
    return tr2(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."), QStringLiteral("Credit incorrect ..."));
}
inline QString badSales()
{
    return tr2(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."), QStringLiteral("Sales incorrect ..."));
}
inline QString badTerm()
{
    return tr2(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"), QStringLiteral("Credit incorrect..."));
}
inline QString noCustomer()
{
    return tr2(QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "), QStringLiteral("Custermer incorrect..."));
}
inline QString numberUnusable()
{
    return QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
}
// The number could not be worked out; nothing is shown with UiLanguage "2".
QString numberingFailed();
inline QString firstNumberTitle()
{
    // Forwarded like the other first-number texts, so a change in Msg reaches this form and every
    // other user of the text.
    return Msg::firstNumberTitle();
}
inline QString firstNumberText()
{
    return Msg::firstNumberText();
}
inline QString firstNotNumber()
{
    return Msg::firstNumberNotNumeric();
}
inline QString firstNotSix()
{
    return Msg::firstNumberNotSixDigits();
}
inline QString deleteAsk()
{
    // Warns that deleting the document can leave a gap in the number series, which the general
    // deleteConfirm() text from Msg is not given here to say.
    return QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ");
}
inline QString deleteHasLines()
{
    return Msg::deleteHasLines();
}
inline QString deleteConfirm()
{
    return Msg::deleteConfirm();
}
inline QString resetFailed()
{
    return QStringLiteral("ไม่สามารถกำหนดเลขใบสำคัญอัตโนมัติได้    ผู้ใช้งานจะต้องดำเนิการเองทันที ...");
}
inline QString customerNotFound()
{
    return QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
}
inline QString telNotFound()
{
    return QStringLiteral("ไม่พบ หมายเลชนี้..");
}
inline QString customerNotFoundSearch()
{
    // Has the same Thai as customerNotFound(), with an English wording beside it.
    return tr2(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."), QStringLiteral("Cannot find Data.."));
}
inline QString noSearchData()
{
    return tr2(QStringLiteral("ไม่มีรายการค้นหา..."), QStringLiteral("No Data..."));
}

// Lines
inline QString noProduct()
{
    return tr2(QStringLiteral("ยังไม่ได้ใส่รายการสินค้า...."), QStringLiteral("No product data...."));
}
inline QString notEnough()
{
    return tr2(QStringLiteral("จำนวนไม่พอ..."), QStringLiteral("Quantity not enough..."));
}
inline QString notANumber()
{
    return QStringLiteral("ไม่ใช่ตัวเลข...");
}
// A typed product code that no product has (the line is refused, never given another product).
inline QString productNotFound()
{
    return tr2(QStringLiteral("ไม่พบ รหัสสินค้านี้.."), QStringLiteral("Product not found.."));
}
inline QString otherProductOnEdit()
{
    // The \r parts the refusal from the way out: delete the line first, then add it again with the
    // other product.
    return QStringLiteral("การแก้ไข ไม่สามารถเปลี่ยนเป็นสินค้าอื่นได้...\rถ้าต้องการเปลี่ยน ต้องลบรายการนี้ก่อน แล้วเพิ่มใหม่");
}
inline QString lineSaved()
{
    return QStringLiteral("บันทึกข้อมูลเสร็จแล้ว...");
}
inline QString noLineToDelete()
{
    // The English is also that of noLineToEdit() and noSearchData(), so the shown text alone does
    // not tell these cases apart.
    return tr2(QStringLiteral("ไม่มีรายการลบ..."), QStringLiteral("No Data..."));
}
inline QString noLineToEdit()
{
    return tr2(QStringLiteral("ไม่มีรายการแก้ไข..."), QStringLiteral("No Data..."));
}
inline QString lineNotEditable()
{
    return QStringLiteral("รายการนี้ไม่สามารถแก้ไขได้ ต้องลบอกกแล้วเพิ่มใหม่...");
}
inline QString confirmDeleteLine()
{
    return tr2(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Confirm Delete ?"));
}
inline QString lineDeleted()
{
    return tr2(QStringLiteral("ลบรายการแล้ว..."), QStringLiteral("Deleted..."));
}
inline QString lineDeleteFailed()
{
    // Unlike noLineToDelete(), this is for a deletion that was tried and did not complete; it asks
    // the user to press edit and repeat it.
    return tr2(QStringLiteral("ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่..."),
               QStringLiteral("Not Complete ... Try again."));
}
inline QString dataError()
{
    return QStringLiteral("Data Error...");
}
} // namespace SalesMsg
