/*
 * Drives a TradeDocumentSession through adding, editing, cancelling and saving, with no form or
 * database behind it. The session tests start from a fresh object, put it in a known state with
 * showStored() or setParty(), make the begin and end calls and read back modes, toolbar state and
 * numbers. An entry runs from beginAdd() or beginEdit() to endEntry(), whose argument tells a save
 * from a cancel. The party rows need no session: they build a record by hand and turn it into a
 * DocumentParty.
 */
#include "documentui/tradedocumentsession.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QtTest>

class TestTradeDocumentSession : public QObject
{
    Q_OBJECT
private slots:
    void entryAndBrowsing_data();
    void entryAndBrowsing();
    void savedDocumentShown_data();
    void savedDocumentShown();
    void toolbarStateOfNumber_data();
    void toolbarStateOfNumber();
    void partyFromRecord_data();
    void partyFromRecord();
    void addEmptiesPartyAndNextNumber();
};

// INV-2000007 is on show before every step. Adding covers it with the temporary number and
// cancelling has to bring it back, so the session must keep the stored number while an entry is
// open.
void TestTradeDocumentSession::entryAndBrowsing_data()
{
    QTest::addColumn<int>("step"); // 0 add, 1 edit, 2 cancel, 3 save
    QTest::addColumn<EditMode>("mode");
    QTest::addColumn<ToolbarState>("state");
    QTest::addColumn<QString>("shown");
    QTest::newRow("add shows the temporary number") << 0 << EditMode::Add << ToolbarState::Entry << "TEMP000042";
    QTest::newRow("edit shows the stored number") << 1 << EditMode::Edit << ToolbarState::Entry << "INV-2000007";
    QTest::newRow("cancel browses the stored one") << 2 << EditMode::Normal << ToolbarState::Browse << "INV-2000007";
    QTest::newRow("save leaves it saved") << 3 << EditMode::Normal << ToolbarState::Saved << "INV-2000007";
}

void TestTradeDocumentSession::entryAndBrowsing()
{
    QFETCH(int, step);
    QFETCH(EditMode, mode);
    QFETCH(ToolbarState, state);
    QFETCH(QString, shown);
    TradeDocumentSession s(2);
    s.showStored(QStringLiteral("INV-2000007"));
    // A line is put in add mode on purpose: without it the line check at the end would also pass
    // on a session that never resets the line.
    s.setLineMode(EditMode::Add);
    switch (step) {
    case 0:
        s.beginAdd(QStringLiteral("TEMP000042"));
        break;
    case 1:
        s.beginEdit();
        break;
    case 2:
        s.beginAdd(QStringLiteral("TEMP000042"));
        s.endEntry(false);
        break;
    case 3:
        s.beginEdit();
        // The argument alone separates the two ways out of an entry: true gives Saved, false gives
        // Browse.
        s.endEntry(true);
        break;
    }
    QCOMPARE(s.editMode(), mode);
    QCOMPARE(s.toolbarState(), state);
    QCOMPARE(s.shownNumber(), shown);
    QCOMPARE(s.browsing(), state != ToolbarState::Entry);
    // Leaving the entry also ends a line being entered.
    if (mode == EditMode::Normal)
        QCOMPARE(s.lineMode(), EditMode::Normal);
}

// A document counts as saved when its number is neither blank nor temporary and no entry is open.
// TEMP000042 is refused although it goes through showStored() just like a stored number.
void TestTradeDocumentSession::savedDocumentShown_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("entering");
    QTest::addColumn<bool>("saved");
    QTest::newRow("stored number while browsing") << "INV-2000007" << false << true;
    QTest::newRow("stored number, blanks around") << " INV-2000007 " << false << true;
    QTest::newRow("temporary number") << "TEMP000042" << false << false;
    QTest::newRow("nothing shown") << "" << false << false;
    QTest::newRow("stored number while it is edited") << "INV-2000007" << true << false;
}

void TestTradeDocumentSession::savedDocumentShown()
{
    QFETCH(QString, number);
    QFETCH(bool, entering);
    QFETCH(bool, saved);
    TradeDocumentSession s(1);
    s.showStored(number);
    if (entering)
        s.beginEdit();
    QCOMPARE(s.showsSavedDocument(), saved);
}

void TestTradeDocumentSession::toolbarStateOfNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<ToolbarState>("state");
    QTest::newRow("1 entry") << 1 << ToolbarState::Entry;
    QTest::newRow("4 browse") << 4 << ToolbarState::Browse;
    QTest::newRow("5 saved") << 5 << ToolbarState::Saved;
    QTest::newRow("unknown browses") << 3 << ToolbarState::Browse;
}

void TestTradeDocumentSession::toolbarStateOfNumber()
{
    QFETCH(int, number);
    QFETCH(ToolbarState, state);
    QCOMPARE(TradeDocumentSession::toolbarStateOf(number), state);
    // A known number survives the trip to the state and back, as 5 to Saved to 5. For 3 the state
    // is Browse, whose value is 4, so both sides of the comparison are false.
    QCOMPARE(int(state) == number, number != 3);
}

void TestTradeDocumentSession::partyFromRecord_data()
{
    QTest::addColumn<PartyKind>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("withTerms");
    QTest::newRow("customer with its terms") << PartyKind::Customer << "CUST_" << true;
    QTest::newRow("customer of a stored document") << PartyKind::Customer << "CUST_" << false;
    QTest::newRow("supplier") << PartyKind::Supplier << "SUP_" << true;
}

// The kind decides which columns are read: the code comes from CUST_NO for a customer and from
// SUP_NO for a supplier, so a row built with the wrong prefix would give an empty party.
void TestTradeDocumentSession::partyFromRecord()
{
    QFETCH(PartyKind, kind);
    QFETCH(QString, prefix);
    QFETCH(bool, withTerms);
    QSqlRecord row;
    const std::pair<const char *, QVariant> values[] = {{"NO", QStringLiteral("C001")},
                                                        {"NAME", QStringLiteral("ร้านดี")},
                                                        {"ADD1", QStringLiteral("1 ถนน")},
                                                        {"ADD4", QStringLiteral("เชียงใหม่")},
                                                        {"TEL", QStringLiteral("053")},
                                                        {"CRE", QStringLiteral("30 ว.")},
                                                        {"DISC", 2.5}};
    for (const auto &[column, value] : values) {
        QSqlField f(prefix + QLatin1String(column));
        f.setValue(value);
        row.append(f);
    }
    const DocumentParty p = DocumentParty::fromRecord(kind, row, withTerms);
    QCOMPARE(p.kind, kind);
    QCOMPARE(p.code, QStringLiteral("C001"));
    QCOMPARE(p.name, QStringLiteral("ร้านดี"));
    QCOMPARE(p.address1, QStringLiteral("1 ถนน"));
    QCOMPARE(p.province, QStringLiteral("เชียงใหม่"));
    QCOMPARE(p.tel, QStringLiteral("053"));
    QVERIFY(p.fax.isEmpty()); // a column the row lacks
    QCOMPARE(p.term, withTerms ? QStringLiteral("30 ว.") : QString());
    // The row holds 2.5 in both cases; without terms it must be left unread and the discount stays
    // at Money's default.
    QCOMPARE(p.discount, withTerms ? Money::fromString(QStringLiteral("2.5")) : Money());
}

void TestTradeDocumentSession::addEmptiesPartyAndNextNumber()
{
    TradeDocumentSession s(0);
    DocumentParty p;
    p.kind = PartyKind::Supplier;
    p.code = QStringLiteral("S9");
    s.setParty(p);
    // Party and number are both filled first, so that finding them empty afterwards proves
    // beginAdd() cleared them.
    s.setNextNumber(QStringLiteral("RCV-4000001"), true);
    s.beginAdd(QStringLiteral("TEMP000001"));
    QVERIFY(s.party().isEmpty());
    QCOMPARE(s.party().kind, PartyKind::Supplier); // the side stays
    QVERIFY(s.nextNumber().isEmpty());
    QVERIFY(!s.nextNumberValid());
}

// The guiless main creates a QCoreApplication, so the tests run without a display; creating a
// widget here would abort the program.
QTEST_GUILESS_MAIN(TestTradeDocumentSession)
#include "tst_tradedocumentsession.moc"
