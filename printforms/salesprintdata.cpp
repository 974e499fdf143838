#include "printforms/salesprintdata.h"

#include "platform/db/query.h"
#include "platform/db/sideconnection.h"
#include "platform/report/displaymask.h"

#include <future>
#include <memory>

namespace
{

bool run(const QSqlDatabase &db, const QString &sql, const QString &param, const QString &value, MemoryDataSet *out,
         QString *error)
{
    Query q(db);
    q.setForwardOnly(true); // read once into the data set: no row cache of the driver's own
    bool ok = q.prepare(sql);
    if (ok && !param.isEmpty())
        q.bind(param, value);
    if (!ok || !q.exec()) {
        if (error)
            *error = q.errorText();
        return false;
    }
    *out = MemoryDataSet::fromQuery(q);
    return true;
}

QString textOf(const MemoryDataSet &ds, const QString &field)
{
    return ds.rowCount() ? displaymask::plainText(ds.value(0, field)) : QString();
}

} // namespace

QString SalesPrintData::headerText(const QString &field) const
{
    return textOf(header, field);
}

QString SalesPrintData::customerText(const QString &field) const
{
    return textOf(customer, field);
}

QString SalesPrintData::setting(const QString &field) const
{
    return textOf(settings, field);
}

bool SalesPrintData::load(const QSqlDatabase &db, const QString &documentNo, QString *error)
{
    return load(db, documentNo, QStringLiteral("Invoice"), QStringLiteral("Invoice1"), QStringLiteral("customer"),
                false, error);
}

bool SalesPrintData::load(const QSqlDatabase &db, const QString &documentNo, const QString &headerTable,
                          const QString &lineTable, const QString &counterpartyTable, bool documentOffice,
                          QString *error)
{
    const QString inv = QStringLiteral(":mInv_No");
    // The counterparty and the settings are read on a second connection while the header and
    // lines come: the counterparty through the header's own code, which is what binding
    // the code read from the header gives (a missing header or code matches no row either way).
    // The print connection reads outside any transaction, so the second one sees the same rows.
    struct Aside {
        MemoryDataSet counterparty, settings;
        QString error;
    };
    auto aside = std::make_shared<Aside>();
    std::future<bool> asideDone;
    const bool parallel = !documentOffice && SideConnection::seesSameData(db);
    if (parallel)
        asideDone =
            SideConnection::run(db, [aside, documentNo, headerTable, counterpartyTable](const QSqlDatabase &side) {
                return run(side,
                           QStringLiteral("select * from %1 where Cust_No = (select Cust_No from %2 where Inv_No = "
                                          ":mInv_No) ")
                               .arg(counterpartyTable, headerTable),
                           QStringLiteral(":mInv_No"), documentNo, &aside->counterparty, &aside->error) &&
                       run(side, QStringLiteral("select * from kelvosys "), {}, {}, &aside->settings, &aside->error);
            });
    if (!run(db, QStringLiteral("select * from %1 where Inv_No = :mInv_No ").arg(headerTable), inv, documentNo, &header,
             error))
        return false;
    auto rows = std::make_shared<MemoryDataSet>();
    if (!run(db, QStringLiteral("select * from %1 where Inv_No =:mInv_No order by auto ").arg(lineTable), inv,
             documentNo, rows.get(), error))
        return false;
    lines = rows;
    if (parallel && asideDone.get()) {
        customer = std::move(aside->counterparty);
        settings = std::move(aside->settings);
        return true;
    }
    // no second connection, or its reads failed: the print connection reads them itself
    if (!run(db, QStringLiteral("select * from %1 where Cust_No =:mCust_No ").arg(counterpartyTable),
             QStringLiteral(":mCust_No"), headerText(QStringLiteral("CUST_NO")), &customer, error))
        return false;
    if (!documentOffice)
        return run(db, QStringLiteral("select * from kelvosys "), {}, {}, &settings, error);
    if (!run(db, QStringLiteral("select * from kelvosys where of_no =:pof_no "), QStringLiteral(":pof_no"),
             headerText(QStringLiteral("OF_NO")).trimmed(), &settings, error))
        return false;
    // A document of an office without its own settings row (another branch's) prints under the
    // main office's header, margins and VAT mode rather than none at all.
    if (settings.rowCount() > 0)
        return true;
    return run(db, QStringLiteral("select * from kelvosys where OF_ID = 1"), {}, {}, &settings, error);
}
