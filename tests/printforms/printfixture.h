#pragma once

// Stored sales documents for the print-form tests, and the forms prepared for them.

#include "core/sharedvars.h"
#include "platform/db/query.h"
#include "platform/report/pagelist.h"
#include "printforms/printformbase.h"
#include "printforms/printrequest.h"
#include "printforms/tradedocumentprint.h"
#include "support/builders.h"
#include "support/pagetext.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QtTest>

#include <memory>

// C001 with contact and full address, C002 without contact.
inline bool addCustomers(TestDb &t)
{
    return Build::addCustomer(t.db(), {.no = "C001",
                                       .name = "บริษัท ทดสอบ จำกัด",
                                       .card = "0105551234567",
                                       .attn = "คุณสมชาย",
                                       .add1 = " 99/9 ถนนพหลโยธิน ",
                                       .add2 = "ตำบลในเมือง",
                                       .add3 = "ไม่พิมพ์",
                                       .add4 = "เชียงใหม่",
                                       .zip = "50000",
                                       .tel = "053-123456",
                                       .fax = "",
                                       .term = "30 ว."}) &&
           Build::addCustomer(t.db(), {.no = "C002",
                                       .name = "ร้านไม่มีผู้ติดต่อ",
                                       .card = "0105559999999",
                                       .attn = "",
                                       .add1 = "1 ซอยหนึ่ง",
                                       .add2 = "",
                                       .add3 = "",
                                       .add4 = "",
                                       .zip = "",
                                       .tel = "",
                                       .fax = "02-000-0000",
                                       .term = "30 ว."});
}

inline bool standardSettings(TestDb &t)
{
    return Build::setSettings(
        t.db(),
        QStringLiteral(
            "OF_NAME = 'ร้านทันโดโร่ จำกัด', OF_ADD1 = ' 12 ถนนนิมมาน ', OF_ADD2 = 'ตำบลสุเทพ', OF_ADD3 = 'ไม่พิมพ์', "
            "OF_ADD4 = 'เชียงใหม่', OF_ZIP = '50200', OF_TEL = '053-111111', OF_FAX = '', OF_EMAIL = 'shop@example.com', "
            "OF_TAXID = '0505551000001', LINE1 = '1', LINE4 = '0', HIDE_DATE = '1', FG_SN = '1', PRN_TOP = 5, "
            "PRN_LEFT = 3, TYPE_VAT = '0', VIEW1 = '0'"));
}

// The two customers, the shop's settings and document `no` of `kind` for `custNo` with its lines.
inline bool storeDocument(TestDb &t, const QString &no, int kind, const QString &custNo,
                          const QList<Build::SaleLine> &lines)
{
    return addCustomers(t) && standardSettings(t) && Build::saleWithLines(t.db(), {no, kind, custNo}, lines);
}

// Opens a database of backend `backend` as `t` holding the stored document and points the shared variables at it.
#define OPEN_STORED_DOC(t, backend, no, kind, cust, lines)                                                             \
    TANDORO_OPEN_DB(t, backend);                                                                                       \
    QVERIFY(storeDocument(t, no, kind, cust, lines));                                                                  \
    useDatabase(t)

inline QList<Build::SaleLine> manyLines(int n)
{
    QList<Build::SaleLine> out;
    for (int i = 1; i <= n; ++i)
        out.append({QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("สินค้าทดสอบ %1").arg(i), "1",
                    "ชิ้น", "10", "0", "10", "", ""});
    return out;
}

// The figures the trade-document form shows for the worked document (3 x 100 less 10 %, 7 % VAT).
inline PrintRequest workedRequest(const QString &no, int kind, int purpose)
{
    PrintRequest r;
    r.documentNo = no;
    r.documentKind = kind;
    r.purpose = PrintPurpose(purpose);
    r.totalBeforeVat = Money::fromString("270");
    r.totalAfterDiscount = Money::fromString("270");
    r.grandTotal = Money::fromString("288.9");
    r.setVat(Money::fromString("18.9"));
    r.setAmountDue(Money::fromString("288.9"));
    return r;
}

// A fresh print form `form` prepared for the request, owned by the caller; nullptr (with a warning)
// when there is no such form.
inline std::unique_ptr<PrintFormBase> prepared(const PrintRequest &r, const QString &form = QStringLiteral("TfPrnDO8"))
{
    r.applyToPrintVariables();
    std::unique_ptr<PrintFormBase> f(CreatePrintForm(form));
    if (!f)
        qWarning() << "no print form" << form;
    else if (!f->prepare())
        qWarning() << "prepare failed:" << f->errorText();
    return f;
}
