#include "core/documentnumbering.h"
#include "core/sharedvars.h"
#include "coreui/enterkey.h"
#include "coreui/formregistry.h"
#include "helper_salesfixture.h"
#include "masterdata/registerforms.h"
#include "sales/cmobile.h"
#include "sales/documentheader.h"
#include "support/builders.h"
#include "support/layoutcheck.h"
#include "support/namedchild.h"
#include "support/screenshot.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

// The sale form's pick lists on a real screen of 1366x768, worked by keyboard: the customer and
// staff registers open as windows of their own over the form, modal, and the row chosen in them
// fills the form's boxes; with SKIN_RENT "1" Add opens both, one after the other.
class TestPickListsScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void searchButtons_data();
    void searchButtons();
    void addOpensBothRegisters_data();
    void addOpensBothRegisters();
    void salespersonBox_data();
    void salespersonBox();
    void redStripCloses();
};

namespace
{

void press(QWidget *target, Qt::Key key = Qt::Key_Space)
{
    target->setFocus();
    QTest::keyClick(target, key);
}

// Typed key by key as text: QTest::keyClicks knows only Latin-1 keys, not Thai.
void type(QWidget *target, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// What a register handed back is checked once it is gone; what happens inside it runs here,
// while the caller's keystroke still waits for the register to close.
struct ModalStep {
    QString objectName;
    std::function<void(QWidget *)> work;
};

// Runs the steps, in order, each on the modal register of its name once it is shown. Problems
// seen on the way (the register not a window, off the screen, cut controls) are collected.
class ModalScript : public QObject
{
public:
    explicit ModalScript(QList<ModalStep> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
        m_timer.start(50);
    }
    QStringList problems;
    int done = 0;
    bool finished() const { return done == m_steps.size(); }

private:
    void poll()
    {
        if (finished() || m_busy)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != m_steps.at(done).objectName || !modal->isVisible())
            return;
        // Keys go to the active window: the step waits until the register is it, for at most 5 s.
        if (!modal->isActiveWindow()) {
            if (++m_inactivePolls < 100)
                return;
            problems << modal->objectName() + QStringLiteral(": never the active window");
            modal->close();
            ++done;
            m_inactivePolls = 0;
            return;
        }
        m_inactivePolls = 0;
        m_busy = true;
        const QString name = modal->objectName();
        if (!modal->isWindow())
            problems << name + QStringLiteral(": not a window of its own");
        if (modal->windowModality() != Qt::ApplicationModal)
            problems << name + QStringLiteral(": not modal");
        const QRect screen = modal->screen()->availableGeometry();
        if (!screen.contains(modal->frameGeometry()))
            problems << name + QStringLiteral(": outside the screen");
        if (modal->width() < 400 || modal->height() < 300)
            problems << name + QStringLiteral(": only %1x%2").arg(modal->width()).arg(modal->height());
        for (const QString &p : controlProblems(modal, modal))
            problems << name + QStringLiteral(": ") + p;
        saveScreenshot(modal, QStringLiteral("picklist-") + name);
        QPointer<QWidget> reg(modal);
        m_steps.at(done).work(modal);
        if (reg && reg->isVisible()) {
            // A step that failed must not leave the caller waiting for ever.
            problems << name + QStringLiteral(": still open after its step");
            reg->close();
        }
        ++done;
        m_busy = false;
    }
    QList<ModalStep> m_steps;
    QTimer m_timer;
    bool m_busy = false;
    int m_inactivePolls = 0;
};

// In the register: the search panel, the text typed, Enter to the grid, Enter to Back, Back,
// then the close button that hands the row back.
void pickBySearch(QWidget *reg, const QString &text)
{
    press(w<QPushButton>(reg, "BitBtn1"));
    QLineEdit *box = w<QLineEdit>(reg, "Edit101");
    QCOMPARE(QApplication::focusWidget(), box);
    type(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w<QWidget>(reg, "Button4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QPushButton *close = w<QPushButton>(reg, "SpeedButton2");
    QCOMPARE(close->text(), QStringLiteral("กลับใช้ข้อมูลนี้"));
    saveScreenshot(reg, QStringLiteral("picklist-chosen-") + reg->objectName());
    press(close);
}

bool seedShop(TestDb &t)
{
    return SalesFixture::seed(t.db()) &&
           Build::addCustomer(t.db(), {.no = "00020",
                                       .name = "ร้านสองพี่น้อง",
                                       .card = "",
                                       .attn = "สาขา 2",
                                       .tel = "043111222",
                                       .term = "7 ว.",
                                       .discount = "0",
                                       .grade = "A"}) &&
           Build::addStaff(t.db(), QStringLiteral("S02"), QStringLiteral("สมหญิง")) &&
           Build::setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("0")) &&
           DocumentNumbering::store(t.db(), 1, QStringLiteral("IVAA1000001"));
}

QPointer<Tmobile> openForm()
{
    DocumentKind = 1;
    QPointer<Tmobile> f = new Tmobile;
    f->setGeometry(QRect(QPoint(0, 0), QSize(1366, 768)));
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f))
        return nullptr;
    return f;
}

} // namespace

void TestPickListsScreen::initTestCase()
{
    EnterPressesButton::install();
}

void TestPickListsScreen::init()
{
    FormRegistry::instance().clear();
    registerMasterdataForms();
}

void TestPickListsScreen::cleanup()
{
    FormRegistry::instance().clear();
}

void TestPickListsScreen::searchButtons_data()
{
    addBackendRows();
}

// ค้น/เพิ่ม beside the customer and ค้น beside the salesperson, each pressed from the keyboard;
// the document saved afterwards carries the picked customer and salesperson.
void TestPickListsScreen::searchButtons()
{
    QFETCH(QString, backend);
    signIn({.at = QDateTime(QDate(2024, 7, 15), QTime(9, 5, 3))});
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(seedShop(t));
    useDatabase(t);
    ScriptedPrompt prompt;
    QPointer<Tmobile> f = openForm();
    QVERIFY(f);
    press(w<QPushButton>(f, "SpeedButton1"));
    QCOMPARE(f->DocumentEditMode(), QStringLiteral("add"));

    ModalScript customer(
        {{QStringLiteral("Ref_Cust_Sql"), [](QWidget *r) { pickBySearch(r, QStringLiteral("ร้านสอง")); }}});
    press(w<QPushButton>(f, "Button10"));
    QVERIFY(customer.finished());
    QVERIFY2(customer.problems.isEmpty(), qPrintable(customer.problems.join(u'\n')));
    QVERIFY(f);
    QCOMPARE(w<QLineEdit>(f, "Edit2")->text(), QStringLiteral("00020"));
    QCOMPARE(w<QLineEdit>(f, "Edit3")->text(), QStringLiteral("ร้านสองพี่น้อง"));
    QCOMPARE(w<QLineEdit>(f, "Edit23")->text(), QStringLiteral("สาขา 2"));
    QCOMPARE(w<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("7 ว."));
    QCOMPARE(w<QLineEdit>(f, "DBEdit4")->text(), QStringLiteral("22/07/2567")); // 15/07/2567 + 7 days
    QCOMPARE(CurrentCustomerNo, QStringLiteral("00020"));

    ModalScript staff({{QStringLiteral("Ref_Sale_Sql"), [](QWidget *r) { pickBySearch(r, QStringLiteral("สมห")); }}});
    press(w<QPushButton>(f, "Button27"));
    QVERIFY(staff.finished());
    QVERIFY2(staff.problems.isEmpty(), qPrintable(staff.problems.join(u'\n')));
    QCOMPARE(w<QLineEdit>(f, "ComboBox3")->text(), QStringLiteral("สมหญิง"));
    // Nothing of a register stays behind on the form.
    for (QWidget *child : f->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(!child->objectName().startsWith(QLatin1String("Ref_")), qPrintable(child->objectName()));
    QTest::qWait(50);
    saveScreenshot(f, QStringLiteral("picklist-form-") + backend);
    QCOMPARE(controlProblems(f, f), QStringList());

    press(w<QPushButton>(f, "Button88"));
    QVERIFY2(f->DocumentEditMode() == QStringLiteral("normal"), qPrintable(prompt.messages().join(u'|')));
    const auto h = DocumentHeaderStore::load(t.db(), 1, QStringLiteral("IVAA1000002"));
    QVERIFY(h);
    QCOMPARE(h->cust_no, QStringLiteral("00020"));
    QCOMPARE(h->sale_no, QStringLiteral("S02"));
    QCOMPARE(h->sale_name, QStringLiteral("สมหญิง"));
    f->close();
}

void TestPickListsScreen::addOpensBothRegisters_data()
{
    addBackendRows();
}

// SKIN_RENT "1": Add opens the customer register, then the staff register, each modal, and
// leaves the focus on the customer code.
void TestPickListsScreen::addOpensBothRegisters()
{
    QFETCH(QString, backend);
    signIn();
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(seedShop(t));
    useDatabase(t);
    SkinRent = QStringLiteral("1");
    ScriptedPrompt prompt;
    QPointer<Tmobile> f = openForm();
    QVERIFY(f);
    QStringList order;
    ModalScript both({{QStringLiteral("Ref_Cust_Sql"),
                       [&order](QWidget *r) {
                           order << r->objectName() + QLatin1Char(':') + CustomerRegisterMode;
                           pickBySearch(r, QStringLiteral("ร้านสอง"));
                       }},
                      {QStringLiteral("Ref_Sale_Sql"), [&order](QWidget *r) {
                           order << r->objectName() + QLatin1Char(':') + StaffRegisterMode;
                           pickBySearch(r, QStringLiteral("สมห"));
                       }}});
    press(w<QPushButton>(f, "SpeedButton1"));
    QVERIFY(both.finished());
    QVERIFY2(both.problems.isEmpty(), qPrintable(both.problems.join(u'\n')));
    QCOMPARE(order, QStringList({QStringLiteral("Ref_Cust_Sql:1"), QStringLiteral("Ref_Sale_Sql:2")}));
    QCOMPARE(w<QLineEdit>(f, "Edit2")->text(), QStringLiteral("00020"));
    QCOMPARE(w<QLineEdit>(f, "ComboBox3")->text(), QStringLiteral("สมหญิง"));
    QTRY_COMPARE(QApplication::focusWidget(), w<QWidget>(f, "Edit2"));
    QCOMPARE(CustomerRegisterMode, QStringLiteral("0"));
    QCOMPARE(StaffRegisterMode, QStringLiteral("0"));
    f->close();
}

void TestPickListsScreen::salespersonBox_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    for (const QString &b : TestDb::backends()) {
        QTest::newRow(qPrintable(b + ": staff code")) << b << "S02"
                                                      << "สมหญิง";
        QTest::newRow(qPrintable(b + ": code in small letters")) << b << "s02"
                                                                 << "สมหญิง";
        QTest::newRow(qPrintable(b + ": full name")) << b << "สมหญิง"
                                                     << "สมหญิง";
        QTest::newRow(qPrintable(b + ": unknown text stays")) << b << "S99"
                                                              << "S99";
    }
}

// The salesperson box is yellow while it is edited and takes a staff code for that person's name;
// while browsing it passes the focus on to the order reference.
void TestPickListsScreen::salespersonBox()
{
    QFETCH(QString, backend);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    signIn();
    TANDORO_OPEN_DB(t, backend);
    QVERIFY(seedShop(t));
    useDatabase(t);
    ScriptedPrompt prompt;
    QPointer<Tmobile> f = openForm();
    QVERIFY(f);
    auto *box = w<QLineEdit>(f, "ComboBox3");
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w<QWidget>(f, "DBEdit3"));

    press(w<QPushButton>(f, "SpeedButton1"));
    const QColor plain = box->palette().color(QPalette::Base);
    w<QWidget>(f, "DBEdit4")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::yellow));
    saveScreenshot(f, QStringLiteral("salesperson-highlight-") + backend);
    box->selectAll();
    type(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w<QWidget>(f, "DBEdit3"));
    QCOMPARE(box->palette().color(QPalette::Base), plain);
    QCOMPARE(box->text(), shown);
    f->close();
}

// The red strip above the toolbar closes the form.
void TestPickListsScreen::redStripCloses()
{
    signIn();
    TANDORO_OPEN_DB(t, TestDb::backends().first());
    QVERIFY(seedShop(t));
    useDatabase(t);
    ScriptedPrompt prompt;
    QPointer<Tmobile> f = openForm();
    QVERIFY(f);
    QWidget *strip = w<QWidget>(f, "Panel5");
    QVERIFY(strip->isVisible());
    QVERIFY(strip->geometry().bottom() < w<QWidget>(f, "Panel2")->geometry().top());
    const QImage seen = strip->grab().toImage();
    QCOMPARE(seen.pixelColor(seen.rect().center()), QColor(Qt::red));
    QTest::mouseClick(strip, Qt::LeftButton);
    QTRY_VERIFY(f.isNull());
    QVERIFY(!DocumentFormIsOpen);
}

QTEST_MAIN(TestPickListsScreen)
#include "tst_picklists_xvfb.moc"
