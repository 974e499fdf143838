/*
 * Supplies the texts the credit-note window shows, each built on call with nothing stored in
 * between. Many are fixed Thai literals in every interface language, others hand a Thai and an
 * English wording to tr2, and two borrow the text of SalesMsg. HeaderSave::save takes its refusal
 * texts for a credit note partly from here.
 */
#include "sales/creditnotemessages.h"

#include "core/lang.h"
#include "sales/salesmessages.h"

QString CreditNoteMsg::noOldValue()
{
    return QStringLiteral("ไม่มีข้อมูล มูลค่าเดิม...");
}
QString CreditNoteMsg::noLineToEdit()
{
    return QStringLiteral("ไม่พบข้อมูลให้แก้ไข...");
}
QString CreditNoteMsg::noLineToDelete()
{
    return QStringLiteral("ไม่พบข้อมูลให้ลบ...");
}
QString CreditNoteMsg::itemNotFound()
{
    return QStringLiteral(" ไม่พบรายการนี้ ..");
}
QString CreditNoteMsg::pictureNotFound()
{
    return QStringLiteral("ไม่พบรูป ...");
}
QString CreditNoteMsg::confirmDelete()
{
    return QStringLiteral("ต้องการลบข้อมูลนี้ ?");
}
QString CreditNoteMsg::notCreditNote()
{
    return tr2(QStringLiteral("เอกสารนี้ไม่ใช่ใบลดหนี้ ไม่สามารถเพิ่ม แก้ไข หรือลบรายการได้..."),
               QStringLiteral("This document is not a credit note: its lines cannot be changed here..."));
}
QString CreditNoteMsg::noPick()
{
    return tr2(QStringLiteral("ยังไม่ได้เลือกรายการที่อ้างถึง..."), QStringLiteral("No referred line picked..."));
}
QString CreditNoteMsg::quantityRefused(Money remaining)
{
    // The amount is filled in after tr2 has returned one text, so both wordings must hold exactly
    // one %1.
    return tr2(QStringLiteral("จำนวนลดหนี้ต้องมากกว่า 0 และไม่เกินจำนวนที่ขายได้ที่ยังไม่ได้ลดหนี้ (%1)..."),
               QStringLiteral("The credited quantity must be above 0 and at most the quantity sold not yet "
                              "credited (%1)..."))
        .arg(remaining.toDisplay());
}
QString CreditNoteMsg::deleteFailed()
{
    return SalesMsg::lineDeleteFailed();
}
QString CreditNoteMsg::numberingFailed()
{
    return QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
}
QString CreditNoteMsg::numberUnusable()
{
    // HeaderSave::save shows this alone for a first counter of the wrong length, such as 12345,
    // but puts numberingFailed() before it for one that is no number, such as 12a456.
    return tr2(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."), QStringLiteral("Cannot save data..."));
}
QString CreditNoteMsg::saveLocked()
{
    // HeaderSave::save does not use this one: for a credit note it pairs SalesMsg::saveLocked()
    // with an English wording of its own.
    return SalesMsg::saveLocked();
}
QString CreditNoteMsg::notFound()
{
    return tr2(QStringLiteral("ไม่พบข้อมูล"), QStringLiteral("Cannot find data..."));
}
QString CreditNoteMsg::carryForwardAsk()
{
    return QStringLiteral("ต้องการ Clear ข้อมูล เพื่อลดหนี้ และทำรายการฝากต่อ หรือไม่?... ");
}
QString CreditNoteMsg::carryForwardCancelled()
{
    return QStringLiteral("ยกเลิกการลดหนี้ และการฝากต่อ...");
}
QString CreditNoteMsg::noEditRight()
{
    return tr2(QStringLiteral("ไม่มีสิทธิ์แก้ไขรายการขาย ไม่สามารถฝากต่อได้..."),
               QStringLiteral("No right to change sales: cannot carry forward..."));
}
QString CreditNoteMsg::printFormMissing()
{
    return tr2(QStringLiteral("ยังไม่มีแบบพิมพ์ใบลดหนี้..."),
               QStringLiteral("The credit-note print form is not available..."));
}
