/*
 * Builds the input for a document header save and stores the customer and salesperson that the
 * input names. Call seed first on the same database when the save has to find the pair, for
 * example to resolve "สมชาย" to S01.
 */
#include "helper_salesfixture.h"

#include "support/builders.h"

HeaderSaveInput SalesFixture::headerInput(int kind, const QString &date, const QString &term)
{
    // Fields not set here keep their defaults. A test that needs a birth date, a discount or a
    // first counter sets it on the returned copy.
    HeaderSaveInput in;
    in.kind = kind;
    in.mode = EditMode::Add;
    in.record.inv_type = QString::number(kind);
    in.dateText = date;
    in.termText = term;
    in.salesName = QStringLiteral("สมชาย");
    in.customerNo = QStringLiteral("00012");
    in.customerName = QStringLiteral("ร้านดี");
    in.customerCard = QStringLiteral("1234567890123");
    in.typeVat = QStringLiteral("0");
    in.officeCode = QStringLiteral("000");
    in.vatRateText = QStringLiteral("7");
    return in;
}

bool SalesFixture::seed(const QSqlDatabase &db)
{
    return Build::addCustomer(db, {.no = "00012",
                                   .name = "ร้านดี",
                                   .card = "1234567890123",
                                   .attn = "HQ",
                                   .tel = "021234567",
                                   .term = "30 ว.",
                                   .discount = "0",
                                   .grade = "C"}) &&
           Build::addStaff(db, QStringLiteral("S01"), QStringLiteral("สมชาย"));
}
