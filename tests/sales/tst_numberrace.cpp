// Seven tills save new documents through the header save while an eighth user deletes the oldest
// documents of each series: afterwards `que` holds the highest stored number of every series and
// the next save of each series succeeds. Separate processes, each with its own connection, so the
// database's own locks decide.
//
// The program re-executes itself: "tst_numberrace --saver <n>" and "--deleter <ms> <count>", with
// the database kind and connection string in the environment (no password in a process list). The
// deleter works for at least <ms> and <count> deletions; the tills save until the stop file the
// test writes after that exists. A child exits 0 when every one of its saves or deletions
// succeeded and prints its count on stdout.

#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "helper_salesfixture.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "sales/documentheader.h"
#include "sales/documentlist.h"
#include "sales/headersave.h"
#include "support/childprocess.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace
{

constexpr int kKinds[] = {1, 2, 7, 8};
constexpr int kSavers = 7;

// Saves documents of the four series in turn until the stop file exists.
int runSaver(int index)
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("1");
    Connection c;
    if (!openParentDatabase(c, "child"))
        return 2;
    int saved = 0;
    const QString stop = qEnvironmentVariable("TANDORO_RACE_STOP");
    QElapsedTimer run;
    run.start();
    for (int n = index; !QFile::exists(stop) && run.elapsed() < 120000; ++n) {
        const int kind = kKinds[n % 4];
        HeaderSaveInput in = SalesFixture::headerInput(kind);
        in.remark = QStringLiteral("till %1").arg(index);
        const HeaderSave::Result r = HeaderSave::save(c.db(), in);
        if (r.status != HeaderSave::Status::Ok) {
            std::fprintf(stderr, "saver %d: kind %d save failed (%d): %s %s\n", index, kind, int(r.status),
                         qPrintable(r.messages.join(u'|')), qPrintable(r.error));
            return 3;
        }
        ++saved;
    }
    std::printf("%d\n", saved);
    return 0;
}

// The oldest document of a series while it holds at least two (the newest always stays, so a
// series never falls back to asking for its first number).
std::optional<QString> oldest(const QSqlDatabase &db, int kind, QString *error)
{
    const DocumentSeries s = DocumentNumbering::series(kind);
    const QString head = DocumentNumbering::seriesHead(db, kind, error);
    const Dialect d = Dialect::of(db);
    Query q(db, QStringLiteral(" select count(*), min(inv_no) from %1 where %2 = :mHead")
                    .arg(s.headerTable, d.substr(QStringLiteral("inv_no"), 1, 5)));
    q.bind(QStringLiteral(":mHead"), head);
    if (!q.exec() || !q.next()) {
        *error = q.errorText();
        return std::nullopt;
    }
    if (q.value(0).toInt() < 2)
        return QString();
    return q.text(1);
}

int runDeleter(int ms, int count)
{
    ResetSharedVariables();
    UiLanguage = QStringLiteral("1");
    Connection c;
    if (!openParentDatabase(c, "child"))
        return 2;
    int deleted = 0;
    QElapsedTimer run;
    run.start();
    for (int n = 0; (run.elapsed() < ms || deleted < count) && run.elapsed() < 120000; ++n) {
        const int kind = kKinds[n % 4];
        QString error;
        const std::optional<QString> no = oldest(c.db(), kind, &error);
        if (!no) {
            std::fprintf(stderr, "deleter: %s\n", qPrintable(error));
            return 3;
        }
        if (no->isEmpty())
            continue;
        const DocumentDelete::Status st = DocumentDelete::remove(c.db(), kind, *no, true, &error);
        if (st != DocumentDelete::Status::Deleted) {
            std::fprintf(stderr, "deleter: %s not deleted (%d): %s\n", qPrintable(*no), int(st), qPrintable(error));
            return 3;
        }
        ++deleted;
    }
    std::printf("%d\n", deleted);
    return 0;
}

QString que(const QSqlDatabase &db, int kind)
{
    return DocumentNumbering::readLast(db, kind).value_or(QStringLiteral("<error>"));
}

QString highestStored(const QSqlDatabase &db, int kind)
{
    const DocumentSeries s = DocumentNumbering::series(kind);
    Query q(db, QStringLiteral(" select max(inv_no) from %1 where %2 = :mHead")
                    .arg(s.headerTable, Dialect::of(db).substr(QStringLiteral("inv_no"), 1, 5)));
    q.bind(QStringLiteral(":mHead"), DocumentNumbering::seriesHead(db, kind));
    return q.exec() && q.next() ? q.text(0) : QStringLiteral("<error>");
}

} // namespace

class TestNumberRace : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ResetSharedVariables();
        UiLanguage = QStringLiteral("1");
    }
    void savesAndDeletionsKeepSeries_data();
    void savesAndDeletionsKeepSeries();
};

void TestNumberRace::savesAndDeletionsKeepSeries_data()
{
    addBackendRows();
}

void TestNumberRace::savesAndDeletionsKeepSeries()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    const QSqlDatabase db = t.db();
    QVERIFY(SalesFixture::seed(db));
    // Every series starts with a few documents, saved the way a till saves them.
    for (int kind : kKinds) {
        const QString head = DocumentNumbering::seriesHead(db, kind);
        QVERIFY(DocumentNumbering::store(db, kind, head + QStringLiteral("000100")));
        for (int i = 0; i < 3; ++i) {
            const HeaderSave::Result r = HeaderSave::save(db, SalesFixture::headerInput(kind));
            QVERIFY2(r.status == HeaderSave::Status::Ok, qPrintable(r.messages.join(u'|') + r.error));
        }
        QCOMPARE(que(db, kind), head + QStringLiteral("000103"));
    }

    QProcessEnvironment env = childEnvironment(t);
    const QString stop = QDir(t.folder()).filePath(QStringLiteral("stop"));
    env.insert(QStringLiteral("TANDORO_RACE_STOP"), stop);
    const int wanted = 20;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i <= kSavers; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList args =
            i < kSavers ? QStringList{QStringLiteral("--saver"), QString::number(i)}
                        : QStringList{QStringLiteral("--deleter"), QStringLiteral("2000"), QString::number(wanted)};
        p->start(QCoreApplication::applicationFilePath(), args);
        QVERIFY2(p->waitForStarted(10000), "child did not start");
        children.push_back(std::move(p));
    }
    int saved = 0;
    int deleted = 0;
    // The deleter first: the tills keep saving until it is done.
    QVERIFY2(children.back()->waitForFinished(180000), "deleter did not finish");
    {
        QFile f(stop);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    for (int i = kSavers; i >= 0; --i) {
        QProcess &p = *children[size_t(i)];
        QVERIFY2(p.state() == QProcess::NotRunning || p.waitForFinished(120000), "child did not finish");
        const QString who = i < kSavers ? QStringLiteral("saver %1").arg(i) : QStringLiteral("deleter");
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 qPrintable(who + QStringLiteral(" failed, exit code %1").arg(p.exitCode())));
        (i < kSavers ? saved : deleted) += p.readAllStandardOutput().trimmed().toInt();
    }
    // Both sides did real work at the same time.
    QVERIFY2(saved >= kSavers * 4, qPrintable(QStringLiteral("only %1 saves").arg(saved)));
    QCOMPARE(deleted >= wanted, true);

    for (int kind : kKinds) {
        const QString highest = highestStored(db, kind);
        QCOMPARE(que(db, kind), highest);
        const HeaderSave::Result r = HeaderSave::save(db, SalesFixture::headerInput(kind));
        QVERIFY2(r.status == HeaderSave::Status::Ok, qPrintable(r.messages.join(u'|') + r.error));
        QCOMPARE(r.saved.inv_no, DocumentNumbering::nextAfter(highest.left(5), highest));
        QCOMPARE(que(db, kind), r.saved.inv_no);
    }
    qInfo("%s: %d saves by %d tills, %d deletions", qPrintable(backend), saved, kSavers, deleted);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--saver") == 0)
        return runSaver(QByteArray(argv[2]).toInt());
    if (argc >= 4 && qstrcmp(argv[1], "--deleter") == 0)
        return runDeleter(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    TestNumberRace tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_numberrace.moc"
