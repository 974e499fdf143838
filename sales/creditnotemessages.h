#pragma once

#include "core/money.h"

#include <QString>

// Messages of the credit-note window.
namespace CreditNoteMsg
{
QString noOldValue();      // "ไม่มีข้อมูล มูลค่าเดิม..."
QString noLineToEdit();    // "ไม่พบข้อมูลให้แก้ไข..."
QString noLineToDelete();  // "ไม่พบข้อมูลให้ลบ..."
QString itemNotFound();    // " ไม่พบรายการนี้ .."
QString pictureNotFound(); // "ไม่พบรูป ..."
QString confirmDelete();   // "ต้องการลบข้อมูลนี้ ?"
QString notCreditNote();   // the document shown is a tax invoice: its lines are not changed here
QString noPick();          // no line of an earlier document picked
QString quantityRefused(Money remaining);
QString deleteFailed();
QString numberingFailed(); // reading the series failed (Thai in every language)
QString numberUnusable();
QString saveLocked();
QString notFound();
QString carryForwardAsk();
QString carryForwardCancelled();
QString noEditRight();
QString printFormMissing();
} // namespace CreditNoteMsg
