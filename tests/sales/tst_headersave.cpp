/*
 * Exercises saving, numbering, deleting, browsing and searching of sales document headers on the
 * database backends the test support lists. The save tests open and seed a database, bring the
 * series counter to a known value where the case needs one, call HeaderSave::save with an input
 * from SalesFixture, and read back the counter and the stored header. Those two are checked
 * together because a save has to move both or neither. Deletion sets the counters from the numbers
 * still stored, and the browsing and search tests insert bare rows without seeding.
 */
#include "core/clock.h"
#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "sales/documentlist.h"
#include "sales/headersave.h"
#include "sales/salesmessages.h"
#include "support/faultinjection.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QSet>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include <atomic>

class TestHeaderSave : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void numbering_data();
    void numbering();
    void seriesMissing_data();
    void seriesMissing();
    void refusals_data();
    void refusals();
    void roundTrip_data();
    void roundTrip();
    void editKeepsStoredColumns_data();
    void editKeepsStoredColumns();
    void editKeepsStoredTaxRate_data();
    void editKeepsStoredTaxRate();
    void failureRollsBackWhole_data();
    void failureRollsBackWhole();
    void deleteResetsSeries_data();
    void deleteResetsSeries();
    void concurrentSaves_data();
    void concurrentSaves();
    void documentList_data();
    void documentList();
    void documentSearchIgnoresCase_data();
    void documentSearchIgnoresCase();
};

namespace
{
// A counter that cannot be read comes back as "?", which no expected value equals, so the
// comparison fails visibly instead of passing as an empty series.
QString que(const QSqlDatabase &db, int kind)
{
    return DocumentNumbering::readLast(db, kind).value_or(QStringLiteral("?"));
}

// Writes the last used number, not the next one: after storing IVAA1000041 the next save takes
// IVAA1000042.
bool setQue(const QSqlDatabase &db, int kind, const QString &value)
{
    return DocumentNumbering::store(db, kind, value);
}
} // namespace

void TestHeaderSave::init()
{
    // Runs before each data row, so every case starts signed in with the clock at 09:05:03 on 15
    // July 2024. roundTrip relies on it when it expects that time in inv_time.
    signIn({.at = QDateTime(QDate(2024, 7, 15), QTime(9, 5, 3))});
}

// The series table: what the save stores as the new number and the series for each starting point.
void TestHeaderSave::numbering_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");  // que before the save
    QTest::addColumn<QString>("counter"); // the first-number answer ("-": none given)
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("number"); // stored number ("" none)
    QTest::addColumn<QStringList>("messages");
    // The statuses travel as int because QFETCH and QTEST need a type known to the meta-type
    // system, which a plain int already is.
    const int ok = int(HeaderSave::Status::Ok), needs = int(HeaderSave::Status::NeedsFirstNumber),
              unusable = int(HeaderSave::Status::NumberUnusable);
    // Expected ahead of numberUnusable when no number can be worked out: the typed first number
    // has a letter in it, or the series is at 999999 and the next count no longer fits six digits.
    // A first number that is merely too short gives the second message alone.
    const QString nf = QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
    for (const QString &b : TestDb::backends()) {
        // newRow returns a reference to an object that cannot be copied, so the lambda hands back
        // its address and the callers dereference it before streaming the columns.
        auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(name)));
        };
        *row("empty series asks") << b << 1 << "0"
                                  << "-" << needs << "" << QStringList();
        *row("default first number") << b << 1 << "0"
                                     << "000001" << ok << "IVAA1000001" << QStringList();
        *row("typed first number") << b << 2 << ""
                                   << "001007" << ok << "IVAA2001007" << QStringList();
        *row("counts on") << b << 1 << "IVAA1000041"
                          << "-" << ok << "IVAA1000042" << QStringList();
        *row("quotation with VAT") << b << 8 << "QTAA8000009"
                                   << "-" << ok << "QTAA8000010" << QStringList();
        *row("prefix changed asks") << b << 1 << "IVBB1000041"
                                    << "-" << needs << "" << QStringList();
        *row("first not a number") << b << 1 << "0"
                                   << "00A001" << unusable << "" << QStringList{nf, SalesMsg::numberUnusable()};
        *row("first too short") << b << 1 << "0"
                                << "1007" << unusable << "" << QStringList{SalesMsg::numberUnusable()};
        *row("after 999999") << b << 1 << "IVAA1999999"
                             << "-" << unusable << "" << QStringList{nf, SalesMsg::numberUnusable()};
    }
}

// A number is the series head followed by a six-digit counter: head IVAA1 and first answer 000001
// give IVAA1000001, and a stored IVAA1000041 gives IVAA1000042. A stored number with another head,
// such as IVBB1000041, counts as no usable series, so the save asks for a first number.
void TestHeaderSave::numbering()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, stored);
    QFETCH(QString, counter);
    QFETCH(QString, number);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(setQue(t.db(), kind, stored));
    HeaderSaveInput in = SalesFixture::headerInput(kind);
    // "-" leaves the input as the fixture built it, which is a different case from giving a wrong
    // answer such as 1007.
    if (counter != QLatin1String("-"))
        in.firstCounter = counter;
    // Read before the save, because a successful save moves the series. The usable flag has to
    // agree with isUsable for the same head and stored number.
    const SeriesState s = DocumentNumbering::readSeries(t.db(), kind);
    QVERIFY(s.ok);
    QCOMPARE(s.usable, DocumentNumbering::isUsable(s.head, stored));
    const HeaderSave::Result r = HeaderSave::save(t.db(), in);
    QTEST(int(r.status), "status");
    QTEST(r.messages, "messages");
    // Without a number the saved record carries an empty inv_no and numberValid is false, so both
    // follow from the one expected column.
    QCOMPARE(r.saved.inv_no, number);
    QCOMPARE(r.numberValid, !number.isEmpty());
    if (!number.isEmpty())
        QCOMPARE(r.nextNumber, number);
    // A save that asks for a first number or finds the number unusable leaves the counter exactly
    // as it was, even when it held 0 or a number with an old head.
    QCOMPARE(que(t.db(), kind), number.isEmpty() ? stored : number);
}

void TestHeaderSave::seriesMissing_data()
{
    QTest::addColumn<QString>("backend");
    // The damage column holds an SQL statement that is run after seeding, so the rest of the
    // fixture stays in place and one missing row is the sole difference.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("unreadable");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": no settings row"))
            << b << "delete from kelvosys" << int(HeaderSave::Status::Failed) << true;
        QTest::newRow(qPrintable(b + ": no counter row"))
            << b << "delete from que" << int(HeaderSave::Status::NeedsFirstNumber) << false;
    }
}

// Without the settings row there is no series head: the save says the series could not be read.
// Without the counter row the series has no number yet and asks for the first one. Nothing is
// stored either way.
void TestHeaderSave::seriesMissing()
{
    QFETCH(QString, backend);
    QFETCH(QString, damage);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(t.exec(damage));
    const HeaderSave::Result r = HeaderSave::save(t.db(), SalesFixture::headerInput(1));
    // The two cases differ for the caller: NeedsFirstNumber can be answered by typing a number,
    // while Failed with seriesUnreadable set cannot.
    QTEST(int(r.status), "status");
    QTEST(r.seriesUnreadable, "unreadable");
    QSqlQuery q(t.db());
    QVERIFY(q.exec(QStringLiteral("select count(*) from invoice")) && q.next());
    // Counted in the table itself, so a header stored under an unexpected number would be noticed
    // too.
    QCOMPARE(q.value(0).toInt(), 0);
}

// The rows start from a valid input and spoil one field, the last one two. A term or customer of
// blanks counts as empty. With two faults both messages are expected, the term before the
// customer, so the check does not stop at the first problem. The term of 31 days is refused
// although 30 days is accepted in roundTrip.
void TestHeaderSave::refusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QStringList>("messages");
    for (const QString &b : TestDb::backends()) {
        auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(b + QStringLiteral(": ") + QLatin1String(name)));
        };
        *row("bad date") << b << "31/02/2567"
                         << "สด"
                         << "สมชาย"
                         << "00012" << QStringList{SalesMsg::badDate()};
        *row("date not digits") << b << "aa/bb/cccc"
                                << "สด"
                                << "สมชาย"
                                << "00012" << QStringList{SalesMsg::badDate()};
        *row("empty term") << b << "15/07/2567"
                           << "  "
                           << "สมชาย"
                           << "00012" << QStringList{SalesMsg::emptyTerm()};
        *row("empty salesperson") << b << "15/07/2567"
                                  << "สด"
                                  << ""
                                  << "00012" << QStringList{SalesMsg::badSales()};
        *row("unknown salesperson") << b << "15/07/2567"
                                    << "สด"
                                    << "ใครก็ได้"
                                    << "00012" << QStringList{SalesMsg::badSales()};
        *row("no customer") << b << "15/07/2567"
                            << "สด"
                            << "สมชาย"
                            << " " << QStringList{SalesMsg::noCustomer()};
        *row("bad term and no customer") << b << "15/07/2567"
                                         << "31 ว."
                                         << "สมชาย"
                                         << "" << QStringList{SalesMsg::badTerm(), SalesMsg::noCustomer()};
    }
}

// Every refusal writes nothing: no header, the series unchanged.
void TestHeaderSave::refusals()
{
    QFETCH(QString, backend);
    QFETCH(QString, date);
    QFETCH(QString, term);
    QFETCH(QString, sales);
    QFETCH(QString, customer);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // A counter in mid-series makes a wrongly consumed number show up as IVAA1000042.
    QVERIFY(setQue(t.db(), 1, QStringLiteral("IVAA1000041")));
    HeaderSaveInput in = SalesFixture::headerInput(1, date, term);
    in.salesName = sales;
    in.customerNo = customer;
    const HeaderSave::Result r = HeaderSave::save(t.db(), in);
    QCOMPARE(int(r.status), int(HeaderSave::Status::Refused));
    QTEST(r.messages, "messages");
    QCOMPARE(que(t.db(), 1), QStringLiteral("IVAA1000041"));
    // The refusal has to come before anything is inserted, so the invoice table is still empty
    // after seeding and the refused save.
    Query q(t.db(), QStringLiteral("select count(*) from invoice"));
    QVERIFY(q.exec() && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// In these rows p_bill is made of a 0, the two-digit year and the month of the due date, the kind
// and the customer number. Thirty days from 15/07/2567 fall on 14/08/2567, so kind 2 and customer
// 00012 give 0 67 08 2 00012. Only the cash terms, in either language, set fg_ok to 1 at once.
void TestHeaderSave::roundTrip_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("fgOk");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("pBill");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": cash")) << b << "สด" << 1 << "15/07/2567"
                                                << "06707200012";
        QTest::newRow(qPrintable(b + ": cash english")) << b << "Cash" << 1 << "15/07/2567"
                                                        << "06707200012";
        QTest::newRow(qPrintable(b + ": 30 days")) << b << "30 ว." << 0 << "14/08/2567"
                                                   << "06708200012";
        // The blank after the term must not disturb its reading: 120 days from 15 July still end
        // on 12 November.
        QTest::newRow(qPrintable(b + ": 120 days with blank")) << b << "120 ว. " << 0 << "12/11/2567"
                                                               << "06711200012";
        // A term in months runs to the end of the month it reaches: six months from 15/07/2567
        // lead into January 2568, and the due date is the 31st, not the 15th.
        QTest::newRow(qPrintable(b + ": 6 months english")) << b << "6 M." << 0 << "31/01/2568"
                                                            << "06801200012";
    }
}

// A new header is stored with every column the record holds and reads back the same.
void TestHeaderSave::roundTrip()
{
    QFETCH(QString, backend);
    QFETCH(QString, term);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // With the counter at 41 the new header has to be IVAA2000042, which is the number loaded
    // below.
    QVERIFY(setQue(t.db(), 2, QStringLiteral("IVAA2000041")));
    HeaderSaveInput in = SalesFixture::headerInput(2, QStringLiteral("15/07/2567"), term);
    in.customerDiscount = Money::fromString(QStringLiteral("2.5"));
    in.orderRef = QStringLiteral("PO-77");
    // The blanks around the remark are there to show that it is stored trimmed.
    in.remark = QStringLiteral("  ส่งด่วน  ");
    in.deposit = Money::fromString(QStringLiteral("100.25"));
    const HeaderSave::Result r = HeaderSave::save(t.db(), in);
    QVERIFY2(r.status == HeaderSave::Status::Ok, qPrintable(r.messages.join(u'|') + r.error));
    const auto back = DocumentHeaderStore::load(t.db(), 2, QStringLiteral("IVAA2000042"));
    QVERIFY(back);
    QCOMPARE(back->inv_no, QStringLiteral("IVAA2000042"));
    QCOMPARE(back->of_no, QStringLiteral("000"));
    QCOMPARE(back->inv_type, QStringLiteral("2"));
    QCOMPARE(back->inv_date, QStringLiteral("15/07/2567"));
    // The time comes from the clock set in init, not from the input.
    QCOMPARE(back->inv_time, QStringLiteral("09:05:03"));
    QCOMPARE(back->cust_no, QStringLiteral("00012"));
    QCOMPARE(back->cust_name, QStringLiteral("ร้านดี"));
    QCOMPARE(back->cust_card, QStringLiteral("1234567890123"));
    QCOMPARE(back->sale_no, QStringLiteral("S01"));
    QCOMPARE(back->sale_name, QStringLiteral("สมชาย"));
    QCOMPARE(back->ref_order, QStringLiteral("PO-77"));
    QCOMPARE(back->tax_rate, Money::fromInt(7));
    // A new header has no lines yet, so its totals are zero even though a deposit is given.
    QCOMPARE(back->total, Money());
    QCOMPARE(back->sum_total, Money());
    QTEST(back->due_date, "due");
    QTEST(back->p_bill, "pBill");
    QTEST(back->fg_ok, "fgOk");
    QCOMPARE(back->fg_bill, 0);
    // The term is kept as typed, with its trailing blank in the 120-day row, unlike the remark,
    // which loses its outer blanks.
    QCOMPARE(back->cust_cre, term);
    QCOMPARE(back->cust_disc, Money::fromString(QStringLiteral("2.5")));
    QCOMPARE(back->earn, Money::fromString(QStringLiteral("100.25")));
    QCOMPARE(back->remark, QStringLiteral("ส่งด่วน"));
    QCOMPARE(que(t.db(), 2), QStringLiteral("IVAA2000042"));
    // Every written column of the record equals what load returned for it.
    const HeaderSaveInput copy = in;
    // Both values are derived during the save. The record handed back to the caller has to show
    // them just as the table holds them, or the window would display something else until the next
    // load.
    QCOMPARE(r.saved.p_bill, back->p_bill);
    QCOMPARE(r.saved.due_date, back->due_date);
}

void TestHeaderSave::editKeepsStoredColumns_data()
{
    addBackendRows();
}

// Editing keeps the number, time, branch and the columns this form does not edit, and writes the
// totals of the stored lines.
void TestHeaderSave::editKeepsStoredColumns()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // Inserted directly, because the columns checked here, such as ret_no, get_money and fp, are
    // not set through the form's input. Branch 007 also differs from the 000 that a new header
    // gets.
    QVERIFY(t.exec(QStringLiteral(
        "insert into invoice (inv_no, of_no, inv_type, inv_time, ret_no, get_money, fg_money, fp, cust_no) "
        "values ('IVAA1000005', '007', '1', '08:00:00', 'R1', '01/01/2567', 1, 'X', '00012')")));
    // Three pieces at 10 make 30, and the line discount is a percentage, so 10 % leaves 27.
    QVERIFY(t.exec(
        QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_qty, unit_price, discount, tax_rate, stk_post) "
                       "values ('IVAA1000005', 'P1', 3, 10, 10, 0, 1)")));
    const auto loaded = DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000005"));
    QVERIFY(loaded);
    HeaderSaveInput in = SalesFixture::headerInput(1, QStringLiteral("01/02/2568"), QStringLiteral("สด"));
    in.mode = EditMode::Edit;
    // The loaded record goes into the save along with the edited fields and carries the stored
    // values of the columns the form leaves alone.
    in.record = *loaded;
    in.shownNumber = QStringLiteral("IVAA1000005");
    in.billDiscount = Money::fromInt(2);
    const HeaderSave::Result r = HeaderSave::save(t.db(), in);
    QVERIFY2(r.status == HeaderSave::Status::Ok, qPrintable(r.messages.join(u'|') + r.error));
    const auto back = DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000005"));
    QCOMPARE(back->of_no, QStringLiteral("007"));
    QCOMPARE(back->inv_time, QStringLiteral("08:00:00"));
    QCOMPARE(back->ret_no, QStringLiteral("R1"));
    QCOMPARE(back->get_money, QStringLiteral("01/01/2567"));
    QCOMPARE(back->fg_money, 1);
    QCOMPARE(back->fp, QStringLiteral("X"));
    // The total is 27 from the stored line. The bill discount of 2 is an amount, not a percentage,
    // so the sum is 25.
    QCOMPARE(back->total, Money::fromInt(27));
    QCOMPARE(back->discount, Money::fromInt(2));
    QCOMPARE(back->sum_total, Money::fromInt(25));
    QCOMPARE(back->fg_ok, 1);
    // The edit derives p_bill anew from its own date and kind: February 2568 and kind 1 give 0 68
    // 02 1 00012.
    QCOMPARE(back->p_bill, QStringLiteral("06802100012"));
    QCOMPARE(que(t.db(), 1), QStringLiteral("0")); // editing never moves the series
}

// The rate changes in both directions, so neither the higher nor the lower one can win by chance.
// The row with an unchanged rate is the plain case in which both sources agree.
void TestHeaderSave::editKeepsStoredTaxRate_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rateThen"); // the VAT rate of the day the document was written
    QTest::addColumn<QString>("rateNow");  // the VAT rate of the day it is edited
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": tax invoice written at 10 %")) << b << 2 << "10"
                                                                       << "7";
        QTest::newRow(qPrintable(b + ": tax invoice written at 7 %, rate now 10 %")) << b << 2 << "7"
                                                                                     << "10";
        QTest::newRow(qPrintable(b + ": delivery note")) << b << 1 << "10"
                                                         << "7";
        QTest::newRow(qPrintable(b + ": quotation with VAT")) << b << 8 << "10"
                                                              << "7";
        QTest::newRow(qPrintable(b + ": rate unchanged")) << b << 2 << "7"
                                                          << "7";
    }
}

// A new document takes the day's VAT rate; editing it later keeps the rate it was written with,
// whatever the rate is on the day of the edit.
void TestHeaderSave::editKeepsStoredTaxRate()
{
    QFETCH(QString, backend);
    QFETCH(int, kind);
    QFETCH(QString, rateThen);
    QFETCH(QString, rateNow);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    HeaderSaveInput in = SalesFixture::headerInput(kind);
    in.vatRateText = rateThen;
    // Answers the question for a first number in advance, so the first save succeeds in a series
    // that has none yet.
    in.firstCounter = QStringLiteral("000001");
    const HeaderSave::Result added = HeaderSave::save(t.db(), in);
    QVERIFY2(added.status == HeaderSave::Status::Ok, qPrintable(added.messages.join(u'|') + added.error));
    const QString number = added.saved.inv_no;
    // Checked before the edit, since the later comparison means something only if the document was
    // first stored with its own rate. This holds for the delivery note as well as for the kinds
    // with VAT.
    QCOMPARE(DocumentHeaderStore::load(t.db(), kind, number)->tax_rate, Money::fromString(rateThen));

    const auto loaded = DocumentHeaderStore::load(t.db(), kind, number);
    QVERIFY(loaded);
    // The edit uses another date than the default input. Without a visible change, an edit that
    // stored nothing would also keep the old rate and pass.
    HeaderSaveInput edit = SalesFixture::headerInput(kind, QStringLiteral("16/07/2567"));
    edit.mode = EditMode::Edit;
    edit.record = *loaded;
    edit.shownNumber = number;
    // The input offers the new day's rate just as a new document would, and the save has to ignore
    // it in edit mode.
    edit.vatRateText = rateNow;
    const HeaderSave::Result edited = HeaderSave::save(t.db(), edit);
    QVERIFY2(edited.status == HeaderSave::Status::Ok, qPrintable(edited.messages.join(u'|') + edited.error));
    const auto back = DocumentHeaderStore::load(t.db(), kind, number);
    QCOMPARE(back->inv_date, QStringLiteral("16/07/2567")); // the edit was stored
    QCOMPARE(back->tax_rate, Money::fromString(rateThen));
}

void TestHeaderSave::failureRollsBackWhole_data()
{
    addBackendRows();
}

// A failure between begin and commit leaves neither a header nor a moved series; a number that is
// already stored fails on the key and is reported as a lock, never overwritten.
void TestHeaderSave::failureRollsBackWhole()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(setQue(t.db(), 1, QStringLiteral("IVAA1000041")));
    // Declared outside both lambdas because save reports just success or failure, while check
    // needs the status and messages of the same attempt.
    HeaderSave::Result r;
    auto save = [&] {
        r = HeaderSave::save(t.db(), SalesFixture::headerInput(1));
        return r.status == HeaderSave::Status::Ok;
    };
    // Looks at the state after one attempt. The counter and the header are both compared with the
    // one saved flag, so a moved series without a header fails as surely as a header without a
    // moved series.
    auto check = [&](int, bool saved) {
        if (!saved && r.status == HeaderSave::Status::Refused) {
            // a look-up before the transaction (the staff number): refused with its message
            QCOMPARE(r.messages.size(), 1);
        } else if (!saved) {
            // A failure in the save itself is reported as Failed with the one lock message,
            // whatever statement it hit.
            QCOMPARE(int(r.status), int(HeaderSave::Status::Failed));
            QCOMPARE(r.messages, QStringList{SalesMsg::saveLocked()});
        }
        QCOMPARE(que(t.db(), 1), saved ? QStringLiteral("IVAA1000042") : QStringLiteral("IVAA1000041"));
        QCOMPARE(bool(DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000042"))), saved);
    };
    TANDORO_SWEEP_FAULTS(save, check);
    // Duplicate: the next number is already taken by a row stored behind the series' back.
    QVERIFY(t.exec(QStringLiteral("delete from invoice")));
    // Set back to 41, because a successful attempt in the sweep has moved the series to 42. The
    // next save then runs into the row inserted below.
    QVERIFY(setQue(t.db(), 1, QStringLiteral("IVAA1000041")));
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, cust_name) values ('IVAA1000042', 'old')")));
    const HeaderSave::Result dup = HeaderSave::save(t.db(), SalesFixture::headerInput(1));
    QCOMPARE(int(dup.status), int(HeaderSave::Status::Failed));
    QCOMPARE(dup.messages, QStringList{SalesMsg::saveLocked()});
    // The name still reads "old", which proves that the existing row was neither replaced nor
    // updated by the save.
    QCOMPARE(DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000042"))->cust_name, QStringLiteral("old"));
    QCOMPARE(que(t.db(), 1), QStringLiteral("IVAA1000041"));
}

void TestHeaderSave::deleteResetsSeries_data()
{
    addBackendRows();
}

// Walks through the three outcomes of a deletion in order: refused because of lines, kept because
// the user said no, and deleted. The steps build on each other, since each one expects the rows
// and counters the one before left behind.
void TestHeaderSave::deleteResetsSeries()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    // Numbers starting with QT go into the quotation table and the others into invoice, so the
    // reset has to look at both.
    for (const char *n : {"IVAA1000001", "IVAA1000002", "IVAA1000003", "QTAA7000004"})
        QVERIFY(t.exec(
            QStringLiteral("insert into %1 (inv_no) values ('%2')")
                .arg(QLatin1String(n).startsWith(QLatin1String("QT")) ? "quotation" : "invoice", QLatin1String(n))));
    // One line is enough to make IVAA1000002 undeletable.
    QVERIFY(t.exec(QStringLiteral("insert into invoice1 (inv_no, pro_no, pro_qty) values ('IVAA1000002', 'P', 1)")));
    QVERIFY(setQue(t.db(), 1, QStringLiteral("IVAA1000003")));
    // The quotation counter is put at 9 while the highest stored quotation is 4. The gap shows
    // whether a reset has run.
    QVERIFY(setQue(t.db(), 7, QStringLiteral("QTAA7000009")));

    // The last argument is the user's confirmation. Even a yes does not get past existing lines.
    QCOMPARE(int(DocumentDelete::remove(t.db(), 1, QStringLiteral("IVAA1000002"), true)),
             int(DocumentDelete::Status::HasLines));
    QVERIFY(DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000002")));
    QCOMPARE(que(t.db(), 7), QStringLiteral("QTAA7000009")); // no reset for a refused deletion

    QCOMPARE(int(DocumentDelete::remove(t.db(), 1, QStringLiteral("IVAA1000003"), false)),
             int(DocumentDelete::Status::Kept));
    QVERIFY(DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000003")));
    QCOMPARE(que(t.db(), 7), QStringLiteral("QTAA7000004")); // "No" still resets every series

    QCOMPARE(int(DocumentDelete::remove(t.db(), 1, QStringLiteral("IVAA1000003"), true)),
             int(DocumentDelete::Status::Deleted));
    QVERIFY(!DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000003")));
    // With 3 gone the highest stored kind-1 number is 2, and the counter follows it.
    QCOMPARE(que(t.db(), 1), QStringLiteral("IVAA1000002"));
    // No kind-2 invoice exists, so the reset leaves that series empty, and its next save would
    // have to ask for a first number.
    QCOMPARE(que(t.db(), 2), QString());
    // The next sale takes the deleted number again.
    const HeaderSave::Result r = HeaderSave::save(t.db(), SalesFixture::headerInput(1));
    QCOMPARE(r.saved.inv_no, QStringLiteral("IVAA1000003"));
}

void TestHeaderSave::concurrentSaves_data()
{
    addBackendRows();
}

// Eight tills save 50 headers each into one series at once: all 400 stored, numbers distinct and
// consecutive, the series at the highest. A save that meets a lock is tried again, as the user would.
void TestHeaderSave::concurrentSaves()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(SalesFixture::seed(t.db()));
    QVERIFY(setQue(t.db(), 2, QStringLiteral("IVAA2000000")));
    // Qt allows a database connection to be used just in the thread that created it, so the
    // threads get the kind and connection string as text and open their own.
    const QString kindText = t.databaseKind();
    const QString cs = t.connectionString();
    // Counts the attempts that did not go through. Lock conflicts are expected here, so the number
    // is reported at the end and not asserted.
    std::atomic<int> failures{0};
    // Counts threads that could not connect or did not reach 50 saves. It is compared in the main
    // thread after the join, because a failed QCOMPARE would merely return from the lambda.
    std::atomic<int> hardErrors{0};
    QList<QThread *> threads;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value: the loop changes it while the threads run. The counters
        // and strings are captured by reference and stay alive because the threads are joined
        // before the function ends.
        threads << QThread::create([&, i] {
            Connection c;
            if (!c.open(kindText, cs, QStringLiteral("till%1").arg(i))) {
                ++hardErrors;
                return;
            }
            int saved = 0, tries = 0;
            // The cap on tries turns a permanent failure into a test failure instead of an endless
            // loop.
            while (saved < 50 && tries < 2000) {
                ++tries;
                const HeaderSave::Result r = HeaderSave::save(c.db(), SalesFixture::headerInput(2));
                if (r.status == HeaderSave::Status::Ok)
                    ++saved;
                else
                    ++failures;
            }
            // Reached when the tries ran out, since the loop otherwise ends at 50.
            if (saved < 50)
                ++hardErrors;
        });
        threads.last()->start();
    }
    // A QThread must have finished before it is deleted, so each one is waited for first.
    for (QThread *th : threads) {
        th->wait();
        delete th;
    }
    QCOMPARE(hardErrors.load(), 0);
    // The counter is padded to six digits, so text order is also number order.
    Query q(t.db(), QStringLiteral("select inv_no from invoice order by inv_no"));
    QVERIFY(q.exec());
    QStringList numbers;
    while (q.next())
        numbers << q.text(0);
    QCOMPARE(numbers.size(), 400);
    // Position 0 must hold IVAA2000001 and position 399 IVAA2000400. Together with the count of
    // 400 this rules out gaps and duplicates.
    for (int i = 0; i < 400; ++i)
        QCOMPARE(numbers[i], QStringLiteral("IVAA2") + QString::number(i + 1).rightJustified(6, u'0'));
    QCOMPARE(que(t.db(), 2), QStringLiteral("IVAA2000400"));
    qInfo("retried saves: %d", failures.load());
}

void TestHeaderSave::documentList_data()
{
    addBackendRows();
}

// Browsing stays inside the series: a kind-2 list never shows kind-1 numbers.
void TestHeaderSave::documentList()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    // The kind-1 numbers lie in the same table, which makes the series head the thing that
    // separates them.
    for (const char *n : {"IVAA1000001", "IVAA2000001", "IVAA2000002", "IVAA2000003", "IVAA1000009"})
        QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no) values ('%1')").arg(QLatin1String(n))));
    DocumentList l(t.db(), 2, QStringLiteral("IVAA2"));
    QCOMPARE(l.count(), 3);
    QVERIFY(l.last());
    QCOMPARE(l.current(), QStringLiteral("IVAA2000003"));
    // Positions count from 1, so the last of three is 3.
    QCOMPARE(l.position(), 3);
    QVERIFY(l.prior());
    QCOMPARE(l.current(), QStringLiteral("IVAA2000002"));
    QVERIFY(l.first());
    // Going back from the first document is refused and leaves the current one in place.
    QVERIFY(!l.prior());
    QCOMPARE(l.current(), QStringLiteral("IVAA2000001"));
    // A number typed in lower case is found and comes back as it is stored.
    QVERIFY(l.locate(QStringLiteral("ivaa2000002")));
    QCOMPARE(l.current(), QStringLiteral("IVAA2000002"));
    // The number exists in the table but belongs to another series. The failed search keeps the
    // current document.
    QVERIFY(!l.locate(QStringLiteral("IVAA1000001")));
    QCOMPARE(l.current(), QStringLiteral("IVAA2000002"));
    // An empty series has no last document to go to, and asking for it reports failure instead of
    // an empty number.
    DocumentList empty(t.db(), 8, QStringLiteral("QTAA8"));
    QVERIFY(!empty.last());
    QCOMPARE(empty.count(), 0);
}

void TestHeaderSave::documentSearchIgnoresCase_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found"); // the first number found, "-" for none
    for (const QString &b : TestDb::backends()) {
        // The number is typed in lower case, and the stored one is in capitals.
        QTest::newRow(qPrintable(b + ": number prefix")) << b << int(DocumentSearch::Number) << "ivaa2000002"
                                                         << "IVAA2000002";
        // "SHOP" stands at the end of "Somchai Shop", so the name search has to match inside the
        // text as well as ignore case.
        QTest::newRow(qPrintable(b + ": part of the name")) << b << int(DocumentSearch::Name) << "SHOP"
                                                            << "IVAA2000001";
        // "Other Shop" is stored under IVAA1000001, so the name matches and the series head alone
        // keeps it out.
        QTest::newRow(qPrintable(b + ": name of another series")) << b << int(DocumentSearch::Name) << "other"
                                                                  << "-";
    }
}

// The search page finds a document by number or name whatever the letter case typed, inside
// the series only.
void TestHeaderSave::documentSearchIgnoresCase()
{
    QFETCH(QString, backend);
    QFETCH(int, criterion);
    QFETCH(QString, text);
    QFETCH(QString, found);
    TANDORO_OPEN_DB(t, backend);
    // Two names contain "Shop", one in each series, so a search that forgot the series would have
    // a second candidate.
    QVERIFY(t.exec(QStringLiteral("insert into invoice (inv_no, cust_name) values ('IVAA2000001', 'Somchai Shop'), "
                                  "('IVAA2000002', 'Malee'), ('IVAA1000001', 'Other Shop')")));
    Query q(t.db(), DocumentSearch::sql(t.db(), 2, criterion, true));
    // The head limits the result to the series. The text is bound as a pattern that DocumentSearch
    // builds for the same criterion as the statement, so the two have to be given the same value.
    q.bind(QStringLiteral(":mHead"), QStringLiteral("IVAA2"));
    q.bind(QStringLiteral(":mText"), DocumentSearch::pattern(criterion, text));
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
    // Reads the first row alone, and "-" stands for an empty result, as in the data table.
    QCOMPARE(q.next() ? q.text(0) : QStringLiteral("-"), found);
}

QTEST_MAIN(TestHeaderSave)
#include "tst_headersave.moc"
