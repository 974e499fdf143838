#pragma once

// Messages shown by more than one window, exactly as the shop's program words them.

#include "core/lang.h"

#include <QString>

namespace Msg
{
// A save that failed and was rolled back.
inline QString saveLocked()
{
    return QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่");
}
// The first-number prompt of a number series that has no usable last number.
inline QString firstNumberTitle()
{
    return tr2(QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก"), QStringLiteral("Set Number of The first Bill"));
}
inline QString firstNumberText()
{
    return tr2(QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"),
               QStringLiteral("Numeric 6 Digit Etc 001007  Default value = 000001"));
}
inline QString firstNumberNotNumeric()
{
    return QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
}
inline QString firstNumberNotSixDigits()
{
    return QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
}
// Deleting a document header.
inline QString deleteHasLines()
{
    return QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
}
inline QString deleteConfirm()
{
    return QStringLiteral("ยืนยันการลบใบสำคัญ .. ");
}
// Why the control file could not be read, and a business database that is not connected: the
// start-up and login of the back office and of the point of sale.
inline QString controlFileWrongPassword()
{
    return tr2(QStringLiteral("รหัสผ่านของแฟ้มควบคุมไม่ถูกต้อง"), QStringLiteral("wrong control-file password"));
}
inline QString controlFileDamaged()
{
    return tr2(QStringLiteral("แฟ้มควบคุมเสียหาย"), QStringLiteral("the control file is damaged"));
}
inline QString fileNotFound()
{
    return tr2(QStringLiteral("ไม่พบแฟ้ม"), QStringLiteral("file not found"));
}
inline QString databaseNotConnected()
{
    return tr2(
        QStringLiteral("ยังไม่ได้เชื่อมต่อฐานข้อมูล ... ตรวจสอบแฟ้มควบคุม (data_control.abs) แล้วเริ่มโปรแกรมใหม่"),
        QStringLiteral("The database is not connected ... check the control file (data_control.abs) and start again"));
}
} // namespace Msg
