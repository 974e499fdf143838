/*
 * Drives a ThaiDateEdit as a user would and compares the year shown, 543 higher, with the
 * Gregorian QDate that date() returns. Rows from typedDate_data() run through typedDate(), which
 * clears the box, types digits and commits by Return or by moving the focus. A refused entry must
 * restore the starting date and leave one message in the ScriptedPrompt.
 */
#include "core/sharedvars.h"
#include "coreui/thaidateedit.h"
#include "support/scriptedprompt.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QtTest>

// The report date boxes: Buddhist-era text in, the date the report uses out.
class TestThaiDateEdit : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and each data row, so shared variables changed
    // by one row don't reach the next.
    void init() { ResetSharedVariables(); }
    void showsBuddhistYear();
    void typedDate_data();
    void typedDate();
    void calendarPick();
};

void TestThaiDateEdit::showsBuddhistYear()
{
    ThaiDateEdit box(QDate(2024, 2, 29));
    QCOMPARE(box.text(), QStringLiteral("29/02/2567"));
    box.setDate(QDate(2026, 12, 31));
    QCOMPARE(box.text(), QStringLiteral("31/12/2569"));
    QCOMPARE(box.date(), QDate(2026, 12, 31));
}

void TestThaiDateEdit::typedDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn"); // else by leaving the box
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<bool>("refused");
    const QDate start(2024, 1, 10);
    QTest::newRow("buddhist year") << "15022567" << true << QDate(2024, 2, 15) << false;
    // 2567 - 543 = 2024 is a leap year while 2567 is not, so the day has to be checked after the
    // year is converted.
    QTest::newRow("leap day") << "29022567" << false << QDate(2024, 2, 29) << false;
    QTest::newRow("no such day") << "30022567" << true << start << true;
    QTest::newRow("month 13") << "01132567" << false << start << true;
    QTest::newRow("half typed") << "1502" << true << start << true;
    QTest::newRow("half typed, left") << "15" << false << start << true;
}

void TestThaiDateEdit::typedDate()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(QDate, expected);
    QFETCH(bool, refused);
    ScriptedPrompt prompt;
    QWidget window;
    auto *box = new ThaiDateEdit(QDate(2024, 1, 10), &window);
    // Exists to take the focus away, which is how the rows without Return commit.
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Puts the cursor at the left end without selecting, so the digits fill the day first.
    box->home(false);
    QTest::keyClicks(box, typed);
    if (byReturn)
        QTest::keyClick(box, Qt::Key_Return);
    else
        other->setFocus();
    QCOMPARE(box->date(), expected);
    // The box always shows the date the window will use.
    QCOMPARE(box->text(), QStringLiteral("%1/%2/%3")
                              .arg(expected.day(), 2, 10, QLatin1Char('0'))
                              .arg(expected.month(), 2, 10, QLatin1Char('0'))
                              .arg(expected.year() + 543));
    QCOMPARE(prompt.messages().size(), refused ? 1 : 0);
    if (refused)
        QVERIFY(prompt.messages().first().contains(QStringLiteral("วันที่ไม่ถูกต้อง")));
}

void TestThaiDateEdit::calendarPick()
{
    ThaiDateEdit box(QDate(2024, 1, 10));
    QSignalSpy changed(&box, &ThaiDateEdit::dateChanged);
    // Emitting the signal directly stands for a click, with no popup to open.
    emit box.calendarWidget()->clicked(QDate(2024, 3, 5));
    QCOMPARE(box.date(), QDate(2024, 3, 5));
    QCOMPARE(box.text(), QStringLiteral("05/03/2567"));
    QCOMPARE(changed.size(), 1);
}

QTEST_MAIN(TestThaiDateEdit)
#include "tst_thaidateedit.moc"
