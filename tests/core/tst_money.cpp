#include "core/money.h"

#include <QtTest>

class TestMoney : public QObject {
    Q_OBJECT
private slots:
    void parseAndShow_data();
    void parseAndShow();
    void arithmetic_data();
    void arithmetic();
    void fromDatabaseValues();
};

void TestMoney::parseAndShow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("display");
    QTest::newRow("grouped") << "1,234,567.5" << true << "1234567.5000" << "1,234,567.50";
    QTest::newRow("half up to satang") << "0.005" << true << "0.0050" << "0.01";
    QTest::newRow("negative half away") << "-0.005" << true << "-0.0050" << "-0.01";
    QTest::newRow("fifth decimal rounds") << "2.00005" << true << "2.0001" << "2.00";
    QTest::newRow("blanks") << "  12 " << true << "12.0000" << "12.00";
    QTest::newRow("zero") << "0" << true << "0.0000" << "0.00";
    QTest::newRow("exponent from a driver") << "1e-05" << true << "0.0000" << "0.00";
    QTest::newRow("word") << "abc" << false << "0.0000" << "0.00";
    QTest::newRow("empty") << "" << false << "0.0000" << "0.00";
    QTest::newRow("two dots") << "1.2.3" << false << "0.0000" << "0.00";
}

void TestMoney::parseAndShow()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(Money::parse(text).has_value(), valid);
    const Money m = Money::fromString(text);
    QTEST(m.toString(4), "plain");
    QTEST(m.toDisplay(), "display");
}

void TestMoney::arithmetic_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    QTest::newRow("price x qty") << "25.25" << "*" << "3" << "75.7500";
    QTest::newRow("vat 7% exclusive") << "99.99" << "*" << "0.07" << "6.9993";
    QTest::newRow("inclusive base") << "107" << "/" << "1.07" << "100.0000";
    QTest::newRow("third") << "100" << "/" << "3" << "33.3333";
    QTest::newRow("negative third") << "-100" << "/" << "3" << "-33.3333";
    QTest::newRow("two thirds rounds") << "2" << "/" << "3" << "0.6667";
    QTest::newRow("divide by zero") << "5" << "/" << "0" << "0.0000";
    QTest::newRow("large") << "99999999999.9999" << "*" << "1" << "99999999999.9999";
    QTest::newRow("subtract") << "0.1" << "-" << "0.3" << "-0.2000";
}

void TestMoney::arithmetic()
{
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    const Money x = Money::fromString(a), y = Money::fromString(b);
    Money r = op == QLatin1String("*") ? x * y : op == QLatin1String("/") ? x / y : x - y;
    QTEST(r.toString(4), "result");
}

void TestMoney::fromDatabaseValues()
{
    QCOMPARE(Money::fromVariant(QVariant(QStringLiteral("100.2500"))).toString(2), QStringLiteral("100.25"));
    QCOMPARE(Money::fromVariant(QVariant(0.1 + 0.2)).toString(4), QStringLiteral("0.3000"));
    QCOMPARE(Money::fromVariant(QVariant(qint64(7))).toString(2), QStringLiteral("7.00"));
    QCOMPARE(Money::fromVariant(QVariant()).raw(), 0);
    QCOMPARE(Money::fromString(QStringLiteral("2.675")).rounded(2).toString(2), QStringLiteral("2.68"));
    QCOMPARE(Money::fromString(QStringLiteral("-2.675")).rounded(2).toString(2), QStringLiteral("-2.68"));
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
