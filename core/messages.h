#pragma once

// Messages shown by more than one window, exactly as the shop's program words them.

#include <QString>

namespace Msg {
// A save that failed and was rolled back.
inline QString saveLocked()
{
    return QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่");
}
} // namespace Msg
