/*
 * Drives the two sale screens and their dialogs with simulated clicks and keys, then checks the
 * widgets and the stored rows. A test opens a database, fills it, writes the settings it needs,
 * and only then builds the screen or dialog it acts on. A ScriptedPrompt stands in for messages
 * and questions while it lives. Keypads and other modal dialogs block the call that opens them, so
 * their steps are queued in a ModalScript beforehand. Settings such as touch mode and language are
 * partly globals shared by the whole process, so a test sets the ones it relies on.
 */
#include "core/sharedvars.h"
#include "coreui/windowkit.h"
#include "pos/corbel_pos.h"
#include "pos/cpassword_pos.h"
#include "pos/cpos_quick.h"
#include "pos/cpos_sql.h"
#include "pos/cshow_fevorite.h"
#include "pos/cshow_product.h"
#include "pos/cv_keyboard.h"
#include "pos/poslookups.h"
#include "pos/pospictures.h"
#include "support/builders.h"
#include "support/scriptedprompt.h"
#include "support/signedin.h"
#include "support/testdb.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Build;

namespace
{

// Works the modal dialogs as they open, one step per dialog, in order; every dialog it meets is
// named in `opened`. A dialog for which no step is left is closed with Esc.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;
    // Class name and window title joined by a colon, in order of opening. The keypad's titles
    // begin with a space, which is why expected entries read "Tv_keyboard: ..." with a gap after
    // the colon.
    QStringList opened;
    // A modal dialog opened with its own event loop holds up the test until it closes, but this
    // timer keeps firing inside that loop. The script must therefore exist, with its steps, before
    // the click or key that opens the first dialog.
    ModalScript()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // The timer meets an open dialog again and again; the mark set below lets it use up
            // one step only. When a nested dialog closes, the outer one becomes the active modal
            // widget again, and the mark keeps it from taking the next step. A dialog not yet
            // visible is left unmarked for a later tick.
            if (!d || d->property("scripted").toBool() || !d->isVisible())
                return;
            d->setProperty("scripted", true);
            opened << QString::fromLatin1(d->metaObject()->className()) + QStringLiteral(":") + d->windowTitle();
            // With no step left the dialog gets Esc, so an unexpected one cannot hang the run. It
            // is already listed in `opened` by then, and a comparison of that list still shows it.
            Step step =
                m_steps.isEmpty() ? Step([](QDialog *x) { QTest::keyClick(x, Qt::Key_Escape); }) : m_steps.takeFirst();
            // Run outside this timer's slot: the step may open the next modal dialog.
            QPointer<QDialog> dialog(d);
            // Qt does not fire a timer again while its slot is still running, so a step that
            // opened a nested dialog from within the slot would leave that dialog unattended. The
            // step is copied into the lambda; the dialog serves as context and is guarded as well,
            // so nothing runs on one that has gone.
            QTimer::singleShot(0, d, [dialog, step] {
                if (dialog)
                    step(dialog);
            });
        });
        m_timer.start(5);
    }
    // Returns the script itself so that calls can be chained. Steps are used up from the front, in
    // the order of the calls, whatever type of dialog comes up.
    ModalScript &then(Step step)
    {
        m_steps << std::move(step);
        return *this;
    }
    // Steps not yet used. Zero after a run means the chain of dialogs went as far as expected.
    int pending() const { return int(m_steps.size()); }

private:
    QTimer m_timer;
    QList<Step> m_steps;
};

// Keys of the on-screen keypad by their captions: digits, ".", "*", "%", "<" backspace, "E" its
// Enter key; "K" Enter typed on a keyboard, "X" Esc, "a" a letter typed on a keyboard.
void press(Tv_keyboard *k, const QString &keys)
{
    // The capitals E, K and X are commands and cannot be typed as letters here. Any character
    // without a branch of its own, such as the "-" of "-E", is sent as typed text.
    for (const QChar c : keys) {
        // Keys 1 to 9 carry their own digit, but zero is key 10 and the other keys follow from 11.
        // "10*", for example, clicks keys 1, 10 and 13.
        if (c.isDigit())
            QTest::mouseClick(k->key(c == QLatin1Char('0') ? 10 : c.digitValue()), Qt::LeftButton);
        else if (c == QLatin1Char('.'))
            QTest::mouseClick(k->key(11), Qt::LeftButton);
        else if (c == QLatin1Char('E'))
            QTest::mouseClick(k->key(12), Qt::LeftButton);
        else if (c == QLatin1Char('*'))
            QTest::mouseClick(k->key(13), Qt::LeftButton);
        else if (c == QLatin1Char('%'))
            QTest::mouseClick(k->key(14), Qt::LeftButton);
        else if (c == QLatin1Char('<'))
            QTest::mouseClick(k->key(15), Qt::LeftButton);
        else if (c == QLatin1Char('K'))
            QTest::keyClick(k, Qt::Key_Return);
        else if (c == QLatin1Char('X'))
            QTest::keyClick(k, Qt::Key_Escape);
        else
            QTest::keyClicks(k, QString(c));
        // Enter, Esc or "*" can close the keypad. The rest of the string is then dropped instead
        // of being sent to a hidden window.
        if (!k->isVisible())
            return;
    }
}

// Makes a step for ModalScript. The dialog that meets it has to be a Tv_keyboard; another dialog
// needs a step of its own, as the favourites window has in twoScreens().
ModalScript::Step keypad(const QString &keys)
{
    // Captured by value, because the step runs later from a timer, when the caller's string may be
    // gone.
    return [keys](QDialog *d) { press(qobject_cast<Tv_keyboard *>(d), keys); };
}

// Counts the lines stored for one bill, so a test checks what was saved and not merely what the
// grid shows.
int lines(const QSqlDatabase &db, const QString &bill)
{
    return scalar(db, QStringLiteral("select count(*) from invoice1 where inv_no = '%1'").arg(bill)).toInt();
}

// Writes a picture of one plain colour, by which a test can tell which file a label is showing.
// The folder is made first because QImage::save() does not create one.
bool jpeg(const QString &file, Qt::GlobalColor colour)
{
    QDir().mkpath(QFileInfo(file).path());
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    // The format is named, so the content is JPEG whatever the file name ends with.
    return image.save(file, "JPG");
}

// Common data for the sale screen tests: four products and one named customer. The QVERIFY calls
// return from this function only, so after a failure here the calling test still runs on.
void shop(TestDb &t)
{
    signInAtCounter(t);
    // "Soda" and "Somtam" share their first two letters, so the typed starts "So" and "Som" must
    // find different rows. The codes part at the twelfth digit: "885123400002" fits only the
    // second product.
    for (const auto &[no, name] : {std::pair{"8851234000012", "น้ำดื่ม"}, std::pair{"8851234000029", "ข้าวสาร"},
                                   std::pair{"8851234000036", "Somtam"}, std::pair{"8851234000043", "Soda"}}) {
        Product p;
        p.no = QString::fromLatin1(no);
        p.name = QString::fromUtf8(name);
        p.cutStock = QStringLiteral("0");
        QVERIFY(addProduct(t.db(), p));
    }
    // The grade and the zero discount matter later: escLeavesTheBox() expects the line discount
    // box to show "0" for this customer.
    QVERIFY(addCustomer(t.db(), {.no = QStringLiteral("00000007"),
                                 .name = QStringLiteral("คุณสมชาย"),
                                 .tel = QStringLiteral("0891234567"),
                                 .term = QStringLiteral("สด"),
                                 .discount = QStringLiteral("0"),
                                 .grade = QStringLiteral("A")}));
    // This text is what the favourites window has to show for the customer; twoScreens() compares
    // it word for word.
    QVERIFY(t.exec(QStringLiteral("update customer set cust_favorite = 'กาแฟดำ ไม่หวาน' where cust_no = '00000007'")));
    QVERIFY(t.exec(QStringLiteral("update que set que_inv_v = 'IVAA2000100', que_inv_n = 'IVAA1000100'")));
}

// Builds and shows a sale screen: "simple" gives Tpos_quick, any other name Tpos_sql. Settings
// have to be written before the call if they are to be in force when the screen is built.
std::unique_ptr<PosSaleScreen> screen(const QString &which)
{
    std::unique_ptr<PosSaleScreen> w;
    if (which == QLatin1String("simple"))
        w.reset(new Tpos_quick);
    else
        w.reset(new Tpos_sql);
    // The unique_ptr owns the window. If closing it also deleted it, the pointer would delete it a
    // second time.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    return w;
}

// Enters the customer number and calls the handler directly, so no focus is needed; "0" is the
// walk-in customer. In touch mode the call opens the product keypad, and a ModalScript must be
// alive before it or the test hangs there.
void startBill(PosSaleScreen *w, const QString &customer = QStringLiteral("0"))
{
    w->Edit1->setText(customer);
    w->Edit1KeyPress();
}

// Puts in the whole code at once, replacing what the field held, and sends Return to the field
// itself, wherever the focus is.
void scan(PosSaleScreen *w, const QString &code)
{
    w->Edit4->setText(code);
    QTest::keyClick(w->Edit4, Qt::Key_Return);
}

} // namespace

// Qt Test runs the private slots in order; a slot ending in _data fills the table for its
// namesake, which then runs once per row. Where only the database backend varies, the shared
// addBackendRows() is table enough.
class TestPosEntry : public QObject
{
    Q_OBJECT
private slots:
    void keyOnScreen_data();
    void keyOnScreen();
    void salesperson_data();
    void salesperson();
    void productSearch_data() { addBackendRows(); }
    void productSearch();
    void productSearchPicture_data();
    void productSearchPicture();
    void productList_data();
    void productList();
    void productListFarDown_data();
    void productListFarDown();
    void quickKeys_data();
    void quickKeys();
    void keypadChains_data();
    void keypadChains();
    void keypadCustomer_data();
    void keypadCustomer();
    void keypadCaption_data();
    void keypadCaption();
    void twoScreens_data() { addBackendRows(); }
    void twoScreens();
    void nextCustomerReplacesTheLast_data();
    void nextCustomerReplacesTheLast();
    void escLeavesTheBox_data();
    void escLeavesTheBox();
    void deleteQuestionKeepsTheBill();
    void touchPriceAndCash_data() { addBackendRows(); }
    void touchPriceAndCash();
    void touchSalesperson();
    void helpArrowsAndPictures();
};

// ---------------------------------------------------------------- keys

void TestPosEntry::keyOnScreen_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("bill");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Coded expectation: text beginning with "T" is an entry of ModalScript::opened, "key page n"
    // gives the index of PageControl2 in its last character, and the other words name a check of
    // their own in the test.
    QTest::addColumn<QString>("action");
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "Ctrl+F1 before a bill")
            << b << "detailed" << false << int(Qt::Key_F1) << int(Qt::ControlModifier) << "Tshow_product:การค้นหาสินค้า";
        backendRow(b, "F1 during a bill, simple")
            << b << "simple" << true << int(Qt::Key_F1) << 0 << "Tshow_product:การค้นหาสินค้า";
        // The same key with and without a bill: F2 needs a bill to open the favourites, whereas
        // Ctrl+F1 and F8 work before one too.
        backendRow(b, "F2 before a bill") << b << "detailed" << false << int(Qt::Key_F2) << 0 << "nothing";
        backendRow(b, "F2 during a bill")
            << b << "detailed" << true << int(Qt::Key_F2) << 0 << "Tshow_fevorite:สิ่งที่ชื่นชอบ";
        backendRow(b, "F2 during a bill, simple")
            << b << "simple" << true << int(Qt::Key_F2) << 0 << "Tshow_fevorite:สิ่งที่ชื่นชอบ";
        // F7 turns to the second page of quick-sale keys only on the detailed screen and only
        // during a bill. The two rows after this one pin down that page 0 stays otherwise.
        backendRow(b, "F7 during a bill") << b << "detailed" << true << int(Qt::Key_F7) << 0 << "key page 1";
        backendRow(b, "F7 before a bill") << b << "detailed" << false << int(Qt::Key_F7) << 0 << "key page 0";
        backendRow(b, "simple F7") << b << "simple" << true << int(Qt::Key_F7) << 0 << "key page 0";
        backendRow(b, "F6 during a bill") << b << "detailed" << true << int(Qt::Key_F6) << 0 << "key page 0";
        backendRow(b, "F8 before a bill") << b << "detailed" << false << int(Qt::Key_F8) << 0 << "product list";
        backendRow(b, "F8 during a bill, simple") << b << "simple" << true << int(Qt::Key_F8) << 0 << "product list";
        backendRow(b, "Esc on the product list") << b << "detailed" << true << int(Qt::Key_Escape) << 0 << "sale page";
    }
}

// A key on a sale screen in a state: what the window does, wherever the focus is.
void TestPosEntry::keyOnScreen()
{
    QFETCH(QString, backend);
    QFETCH(QString, window);
    QFETCH(bool, bill);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, action);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    ScriptedPrompt prompt;
    auto w = screen(window);
    // The header is checked so that a row meant for "during a bill" cannot pass without one.
    if (bill) {
        startBill(w.get());
        QVERIFY(w->bill()->hasHeader());
    }
    // Starts from page 1, since ending on page 0 would prove nothing if the page were there
    // already.
    if (key == Qt::Key_F6)
        w->PageControl2->setCurrentIndex(1);
    // Esc is tested from the open product list, where it must go back to the sale page and leave
    // the bill alone.
    if (key == Qt::Key_Escape) {
        QTest::keyClick(w->Edit4, Qt::Key_F8);
        QCOMPARE(w->PageControl1->currentWidget(), w->pageFindProduct);
    }
    // Created after the preparations, so `opened` holds only what the tested key brings up.
    ModalScript modal;
    // The product code field is disabled until there is a bill, so before one the key goes to the
    // customer field.
    QWidget *focus = bill ? static_cast<QWidget *>(w->Edit4) : static_cast<QWidget *>(w->Edit1);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Gives time to a dialog that is opened through a queued event, and to the script that works
    // it.
    QTest::qWait(20);
    // The whole list is compared, so a second dialog fails the row just as a wrong one does.
    if (action.startsWith(QLatin1String("T")))
        QCOMPARE(modal.opened, QStringList{action});
    else
        QCOMPARE(modal.opened, QStringList());
    if (action.startsWith(QLatin1String("key page")))
        QCOMPARE(w->PageControl2->currentIndex(), action.right(1).toInt());
    if (action == QLatin1String("product list")) {
        QCOMPARE(w->PageControl1->currentWidget(), w->pageFindProduct);
        QVERIFY(w->RadioGroup1[1]->isChecked()); // by name
        // A widget has the focus only in an active window, and the platform may not activate the
        // test's window. The focus is therefore judged only when the window is active.
        QVERIFY(w->MaskEdit1->hasFocus() || !w->isActiveWindow());
    }
    if (action == QLatin1String("sale page")) {
        QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
        QVERIFY(prompt.questions().isEmpty()); // not the bill deletion of Esc
        QVERIFY(w->bill()->hasHeader());
    }
    if (action == QLatin1String("nothing"))
        QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
}

// ---------------------------------------------------------------- salesperson

void TestPosEntry::salesperson_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("posPass");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("saleNo"); // of the stored header; empty: no bill
    for (const QString &b : TestDb::backends()) {
        // Without the prompt the header gets the number of the cashier who logged in, "00000000".
        backendRow(b, "no prompt") << b << "0" << QStringList{} << QStringList{} << "00000000";
        backendRow(b, "known name") << b << "1" << QStringList{"nid"} << QStringList{} << "00000042";
        // Blanks around the name are ignored, and a wrong name leaves the prompt open for another
        // try.
        backendRow(b, "trimmed, after one failure")
            << b << "1" << QStringList{"nobody", "  nid "} << QStringList{"...ไม่ถูกต้อง..."} << "00000042";
        // The last name holds a quote and dashes; it has to be looked up as plain text and so not
        // be found. The third failure gives two messages: its own and the one that ends the
        // prompt.
        backendRow(b, "three failures") << b << "1" << QStringList{"x", "nobody", "nid'--"}
                                        << QStringList{"...ไม่ถูกต้อง...", "...ไม่ถูกต้อง...", "...ไม่ถูกต้อง...",
                                                       "รหัสไม่ถูกต้อง เกิน 3 ครั้งแล้ว... ปรึกษา ADMIN ระบบ"}
                                        << "";
    }
}

// The salesperson prompt at the start of a bill: a known user name goes into this bill and this
// screen's salesperson field; three wrong ones return to no bill and leave the cashier's login as it was.
void TestPosEntry::salesperson()
{
    QFETCH(QString, backend);
    QFETCH(QString, posPass);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, messages);
    QFETCH(QString, saleNo);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    // Written before the screen is built; "0" leaves out the salesperson prompt and "1" asks for
    // it.
    QVERIFY(setSetting(t.db(), QStringLiteral("POS_PASS"), posPass));
    QVERIFY(t.exec(QStringLiteral("insert into market (usrname, passwd, name, per_no, type_user) values "
                                  "('nid', 'x', 'น้อง นิด', '00000042', '2')")));
    ScriptedPrompt prompt;
    auto w = screen(QStringLiteral("detailed"));
    QCOMPARE(w->Edit9->text(), QStringLiteral("ผู้ดูแลระบบ"));
    ModalScript modal;
    // A single step types every name of the row, because the same dialog stays open after a wrong
    // one. The size of `opened` below confirms that it came up once.
    modal.then([typed](QDialog *d) {
        auto *p = qobject_cast<Tpassword_pos *>(d);
        for (const QString &name : typed) {
            p->Edit1->setText(name);
            QTest::keyClick(p->Edit1, Qt::Key_Return);
        }
    });
    QTest::keyClicks(w->Edit1, QStringLiteral("00000007"));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    QCOMPARE(modal.opened.size(), posPass == QLatin1String("0") ? 0 : 1);
    QCOMPARE(prompt.messages(), messages);
    // The cashier who logged in stays the login of the program.
    QCOMPARE(LoginStaffNo, QStringLiteral("00000000"));
    QCOMPARE(LoginStaffName, QStringLiteral("ผู้ดูแลระบบ"));
    // After three failures the screen must be as before the customer was entered: nothing stored,
    // customer fields empty and open for typing, product entry off, and the cashier's name still
    // in Edit9.
    if (saleNo.isEmpty()) {
        QVERIFY(!w->bill()->hasCustomer());
        QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice")), QStringLiteral("0"));
        QVERIFY(w->Edit1->text().isEmpty() && !w->Edit1->isReadOnly());
        QVERIFY(w->Edit2->text().isEmpty() && w->Edit3->text().isEmpty() && w->Edit8->text().isEmpty());
        QVERIFY(!w->Edit4->isEnabled() && !w->Button8->isEnabled() && w->Button4->isEnabled());
        QCOMPARE(w->Edit9->text(), QStringLiteral("ผู้ดูแลระบบ"));
        return;
    }
    QVERIFY(w->bill()->hasHeader());
    const QString no = w->bill()->billNo();
    QCOMPARE(scalar(t.db(), QStringLiteral("select sale_no from invoice where inv_no = '%1'").arg(no)), saleNo);
    // Sells one product to show that the bill is usable after the prompt, not merely that its
    // header exists.
    scan(w.get(), QStringLiteral("8851234000012"));
    QCOMPARE(lines(t.db(), no), 1);
    // The salesperson's name goes to this screen and this header only; the globals LoginStaffNo
    // and LoginStaffName were checked above and keep the cashier.
    if (posPass != QLatin1String("0")) {
        QCOMPARE(w->Edit9->text(), QStringLiteral("น้อง นิด"));
        QCOMPARE(scalar(t.db(), QStringLiteral("select sale_name from invoice where inv_no = '%1'").arg(no)),
                 QStringLiteral("น้อง นิด"));
    }
}

// ---------------------------------------------------------------- product search

// What remains of a product's default lot: received lines of stk_post 2 less sale lines of
// stk_post 1; other lots, other stock flags and the opening quantity do not count.
void TestPosEntry::productSearch()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    signInAtCounter(t);
    // P1 has the lot L1 and an opening quantity of 5. Of its movements only the 10 received and
    // the 3 sold in L1 count, which leaves 7; the L2 line, the receivedAt line and the opening 5
    // would each change that figure.
    Product p = bareProduct(QStringLiteral("P1"), QStringLiteral("Somsak rice"));
    p.lot = QStringLiteral("L1");
    p.total = QStringLiteral("5");
    QVERIFY(addProduct(t.db(), p));
    Product q = bareProduct(QStringLiteral("P2"), QStringLiteral("soda"));
    // The lot here is an empty string, while the movement lines are given a null QString. Both
    // must mean the same lot: 2.5 received less 1 sold is 1.5.
    q.lot = QStringLiteral("");
    QVERIFY(addProduct(t.db(), q));
    // Adds P003 to P149, 147 products, which with P1 and P2 makes the 149 rows expected below.
    // That is more than the view shows at once, so summing by blocks can be told from summing the
    // whole list.
    for (int i = 3; i < 150; ++i)
        QVERIFY(addProduct(t.db(), bareProduct(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                                               QStringLiteral("item %1").arg(i))));
    QVERIFY(receiptWithLines(t.db(), {received(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("10")),
                                      received(QStringLiteral("P1"), QStringLiteral("L2"), QStringLiteral("4")),
                                      receivedAt(QStringLiteral("P1"), QStringLiteral("20"), QStringLiteral("5"),
                                                 QStringLiteral("L1"), QStringLiteral("0")),
                                      received(QStringLiteral("P2"), QString(), QStringLiteral("2.5"))}));
    QVERIFY(saleLines(t.db(), {sold(QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("3")),
                               sold(QStringLiteral("P2"), QString(), QStringLiteral("1"))}));
    ScriptedPrompt prompt;
    Tshow_product d;
    d.show();
    d.grab(); // painted: the rows on screen ask for their remainders
    QCOMPARE(d.windowTitle(), QStringLiteral("การค้นหาสินค้า"));
    QCOMPARE(d.geometry().topLeft(), QPoint(50, 25));
    ProductSearchModel *m = d.model();
    QCOMPARE(m->rowCount(), 149);
    // Only the rows the view shows were summed: one block, not the whole list.
    QCOMPARE(m->blocksSummed(), 1);
    // Reading cells outside the block already summed may sum more of them, so these reads come
    // after the check of blocksSummed().
    const int p1 = m->locate(0, QStringLiteral("P1"));
    const int p2 = m->locate(0, QStringLiteral("P2"));
    QCOMPARE(m->index(p1, 3).data().toString(), QStringLiteral("7"));
    QCOMPARE(m->index(p2, 3).data().toString(), QStringLiteral("1.5"));
    // This product was neither received nor sold, and shows "0", not an empty cell.
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("0"));

    // By name: the first letters move to the first name that begins with them, case counting.
    QTest::mouseClick(d.RadioGroup1[1], Qt::LeftButton);
    // Entering Edit1 clears it, and that depends on a focus event, which comes only in the active
    // window.
    QApplication::setActiveWindow(&d);
    d.DBGrid1->setFocus();
    QTest::keyClick(d.DBGrid1, Qt::Key_Down);
    QCOMPARE(d.Edit1->text(), m->cell(1, 1)); // the current row's name
    d.Edit1->setFocus();
    QVERIFY(d.Edit1->text().isEmpty()); // entering the field starts a new search
    // The field takes over the full name of the row found: "so" turns into "soda". With a capital
    // S the search below stops at "Somsak rice" instead, so letter case decides between the two.
    QTest::keyClicks(d.Edit1, QStringLiteral("so"));
    QCOMPARE(m->cell(d.DBGrid1->currentIndex().row(), 0), QStringLiteral("P2"));
    QCOMPARE(d.Edit1->text(), QStringLiteral("soda"));
    d.Edit1->clear();
    QTest::keyClicks(d.Edit1, QStringLiteral("So"));
    QCOMPARE(d.Edit1->text(), QStringLiteral("Somsak rice"));
    QTest::keyClick(d.Edit1, Qt::Key_Return);
    QVERIFY(d.DBGrid1->hasFocus() || !d.isActiveWindow());
    QCOMPARE(d.Edit1->text(), QStringLiteral("Somsak rice"));
}

void TestPosEntry::productSearchPicture_data()
{
    QTest::addColumn<QString>("file"); // what is in picture/P1.jpg
    QTest::addColumn<bool>("standby"); // temp.jpg there
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("messages");
    QTest::newRow("own picture") << "jpeg" << true << "P1.jpg" << 0;
    QTest::newRow("no picture") << "" << true << "ไม่พบรูป ..." << 0;
    // The file exists under the right name but is no picture; it must be treated like a file that
    // is not there.
    QTest::newRow("not a JPEG") << "text" << true << "ไม่พบรูป ..." << 0;
    // The only row that gives a message: with no stand-by to fall back on, a blank picture is
    // shown and the absence is reported once.
    QTest::newRow("neither") << "" << false << "ไม่พบรูป ..." << 1;
}

// The picture of the current product, the stand-by "temp.jpg" when it cannot be read.
void TestPosEntry::productSearchPicture()
{
    QFETCH(QString, file);
    QFETCH(bool, standby);
    QFETCH(QString, label);
    QFETCH(int, messages);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    signInAtCounter(t);
    QVERIFY(addProduct(t.db(), bareProduct(QStringLiteral("P1"), QStringLiteral("one"))));
    QVERIFY(addProduct(t.db(), bareProduct(QStringLiteral("P2"), QStringLiteral("two"))));
    const QString folder = QDir(AppFolder).filePath(QStringLiteral("picture"));
    QDir().mkpath(folder);
    if (file == QLatin1String("jpeg"))
        QVERIFY(jpeg(folder + QStringLiteral("/P1.jpg"), Qt::red));
    if (file == QLatin1String("text")) {
        QFile f(folder + QStringLiteral("/P1.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    if (standby)
        QVERIFY(jpeg(folder + QStringLiteral("/temp.jpg"), Qt::blue));
    // That the stand-by is absent is reported once per program run, and the rows of this test
    // share one process. Without the reset the message count of a row would depend on the rows run
    // before it.
    PosPictures::forgetStandbyMissingSaid();
    ScriptedPrompt prompt;
    Tshow_product d;
    d.show();
    QCOMPARE(d.Label2->text(), label);
    QVERIFY(!d.Image1->pixmap().isNull());
    // red: its own, blue: the stand-by, white: a blank picture when neither can be read
    const QImage shown = d.Image1->pixmap().toImage();
    // One pixel from the middle is enough, as each file has a single colour. JPEG shifts colours a
    // little, hence the margin of 40; red and blue together tell the three cases apart: 255 and 0,
    // 0 and 255, 255 and 255.
    const QColor seen = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    const QColor expected = file == QLatin1String("jpeg") ? QColor(Qt::red)
                            : standby                     ? QColor(Qt::blue)
                                                          : QColor(Qt::white);
    QVERIFY2(qAbs(seen.red() - expected.red()) < 40 && qAbs(seen.blue() - expected.blue()) < 40,
             qPrintable(seen.name()));
    // The next row with the same failure does not say it again, nor does the next look-up.
    QTest::keyClick(d.DBGrid1, Qt::Key_Down);
    {
        // A second dialog in the same run, to show that the message is remembered beyond the life
        // of one dialog.
        Tshow_product again;
        again.show();
    }
    QCOMPARE(prompt.messages().size(), messages);
    if (messages) {
        // Said by the file's place in the program folder, not by the machine's path.
        QCOMPARE(prompt.messages().constFirst(), QStringLiteral("ไม่พบรูป ... picture/temp.jpg"));
        QVERIFY(!prompt.messages().constFirst().contains(QDir(AppFolder).absolutePath()));
    }
}

// ---------------------------------------------------------------- product list page

void TestPosEntry::productList_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    for (const QString &b : TestDb::backends()) {
        // In name order "Soda" comes before "Somtam", so "So" stops at Soda; the row below needs
        // the third letter to reach Somtam.
        backendRow(b, "detailed by name") << b << "detailed" << false << "So"
                                          << "8851234000043";
        backendRow(b, "simple by name") << b << "simple" << false << "Som"
                                        << "8851234000036";
        backendRow(b, "detailed by code") << b << "detailed" << true << "885123400002"
                                          << "8851234000029";
    }
}

// The product list: the typed start of a name or code moves the list, Enter moves on, "กลับ / ใช้งาน"
// sells the product; the list is read once per window and again only on "Refresh".
void TestPosEntry::productList()
{
    QFETCH(QString, backend);
    QFETCH(QString, window);
    QFETCH(bool, byCode);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    // Only the stand-by exists and no product has a picture of its own, so the label and image
    // checks below hold whichever row is found.
    QVERIFY(jpeg(QDir(AppFolder).filePath(QStringLiteral("picture/temp.jpg")), Qt::blue));
    ScriptedPrompt prompt;
    auto w = screen(window);
    startBill(w.get());
    QTest::keyClick(w->Edit4, Qt::Key_F8);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageFindProduct);
    QCOMPARE(w->productList()->rowCount(), 4);
    // The list opens in name order; the code order has to be chosen, and the typed text is then
    // matched against codes.
    if (byCode)
        QTest::mouseClick(w->RadioGroup1[0], Qt::LeftButton);
    w->MaskEdit1->clear();
    w->MaskEdit1->setFocus();
    QTest::keyClicks(w->MaskEdit1, typed);
    // The row is kept because the checks below read the list again by this number, after the focus
    // has moved on.
    const int row = w->DBGrid5->currentIndex().row();
    QCOMPARE(w->productList()->cell(row, 0), code);
    QTest::keyClick(w->MaskEdit1, Qt::Key_Return);
    // Typing only moves the list; it is Enter that replaces the typed start with the full code or
    // name.
    QCOMPARE(w->MaskEdit1->text(), w->productList()->cell(row, byCode ? 0 : 1));
    QCOMPARE(w->Label21->text(), QStringLiteral("ไม่พบรูป ...")); // the stand-by picture
    QVERIFY(!w->Image35->pixmap().isNull());
    // By code, Enter goes straight to the button that sells. By name it stops at the grid first,
    // where one may still choose among similar names, and a second Enter leads to the button.
    if (byCode) {
        QVERIFY(w->Button5->hasFocus() || !w->isActiveWindow());
    } else {
        QVERIFY(w->DBGrid5->hasFocus() || !w->isActiveWindow());
        QTest::keyClick(w->DBGrid5, Qt::Key_Return);
        QVERIFY(w->Button5->hasFocus() || !w->isActiveWindow());
    }
    QTest::mouseClick(w->Button5, Qt::LeftButton);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
    QCOMPARE(lines(t.db(), w->bill()->billNo()), 1);
    QCOMPARE(scalar(t.db(), QStringLiteral("select pro_no from invoice1")), code);
    // The simple screen leaves the code just sold in the field; the detailed one empties it for
    // the next.
    QCOMPARE(w->Edit4->text(), window == QLatin1String("simple") ? code : QString());

    // A product added meanwhile shows after "Refresh" only.
    Product late;
    late.no = QStringLiteral("8851234000050");
    late.name = QStringLiteral("Sugar");
    QVERIFY(addProduct(t.db(), late));
    QTest::keyClick(w->Edit4, Qt::Key_F8);
    // Opening the list again reads nothing; only the change back to the name order did.
    QCOMPARE(w->productList()->rowCount(), byCode ? 5 : 4);
    QTest::mouseClick(w->Button13, Qt::LeftButton);
    QCOMPARE(w->productList()->rowCount(), 5);
    QCOMPARE(w->Label14->text(), w->bill()->totals().tax.toDisplay(2)); // the VAT figure stays
    QTest::keyClick(w->MaskEdit1, Qt::Key_Escape);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageMain);
    // Esc leaves the list without selling, so the bill still has its one line.
    QCOMPARE(lines(t.db(), w->bill()->billNo()), 1);
}

void TestPosEntry::productListFarDown_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("code");
    for (const QString &b : TestDb::backends()) {
        // "Item 0000" .. "Item 0999" before the shop's four names; codes the other way round,
        // after the shop's four codes.
        backendRow(b, "by name") << b << false << "Item 07" << 700 << "P000299";
        backendRow(b, "by code") << b << true << "P0008" << 804 << "P000800";
    }
}

// A typed start found pages below the first, in the order the radio buttons chose: the first row
// that begins with it is selected and shown, and is the one sold.
void TestPosEntry::productListFarDown()
{
    QFETCH(QString, backend);
    QFETCH(bool, byCode);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(QString, code);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    QSqlDatabase db = t.db();
    // The thousand inserts share one transaction, which spares a commit for each. A copied
    // QSqlDatabase refers to the same connection, so rows added through t.db() belong to this
    // transaction.
    QVERIFY(db.transaction());
    for (int i = 0; i < 1000; ++i) {
        Product p;
        // Codes run against the names, so a search in the wrong order lands on another product.
        // For i = 700 the name is "Item 0700" and the code 999 - 700, "P000299". By code the
        // shop's four come first, which puts P000800 at row 4 + 800 = 804.
        p.no = QStringLiteral("P%1").arg(999 - i, 6, 10, QLatin1Char('0'));
        p.name = QStringLiteral("Item %1").arg(i, 4, 10, QLatin1Char('0'));
        p.cutStock = QStringLiteral("0");
        QVERIFY(addProduct(t.db(), p));
    }
    QVERIFY(db.commit());
    ScriptedPrompt prompt;
    auto w = screen(QStringLiteral("detailed"));
    startBill(w.get());
    QTest::keyClick(w->Edit4, Qt::Key_F8);
    if (byCode)
        QTest::mouseClick(w->RadioGroup1[0], Qt::LeftButton);
    QCOMPARE(w->productList()->rowCount(), 1004);
    const int column = byCode ? 0 : 1;
    QTest::keyClicks(w->MaskEdit1, typed);
    QCOMPARE(w->DBGrid5->currentIndex().row(), row);
    QCOMPARE(w->productList()->cell(row, 0), code);
    QVERIFY(w->productList()->cell(row, column).startsWith(typed));
    // The row before does not begin with the typed text, so the row found is the first match and
    // not just one of the hundred.
    QVERIFY(!w->productList()->cell(row - 1, column).startsWith(typed));
    // Being the current row does not prove that it can be seen; its centre must lie within the
    // viewport, so the list has to have scrolled.
    const QRect shown = w->DBGrid5->visualRect(w->productList()->index(row, 0));
    QVERIFY(w->DBGrid5->viewport()->rect().contains(shown.center()));
    QTest::keyClick(w->MaskEdit1, Qt::Key_Return);
    QCOMPARE(w->MaskEdit1->text(), w->productList()->cell(row, column));
    QTest::mouseClick(w->Button5, Qt::LeftButton);
    QCOMPARE(scalar(t.db(), QStringLiteral("select pro_no from invoice1")), code);
    QVERIFY(prompt.messages().isEmpty());
}

// ---------------------------------------------------------------- quick-sale keys

void TestPosEntry::quickKeys_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("rows");    // keys "001" up to this one have a row
    QTest::addColumn<int>("missing"); // a row taken away (0: none)
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("sold"); // empty: nothing, the not-found message
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "001-028, simple Image37") << b << "simple" << 28 << 0 << 21 << true << "Q021";
        backendRow(b, "001-028, simple Image44") << b << "simple" << 28 << 0 << 28 << true << "Q028";
        // The detailed screen has 20 keys. With rows up to 015, key 15 sells and key 16 is blank
        // and gives the not-found message.
        backendRow(b, "001-015, detailed Image15") << b << "detailed" << 15 << 0 << 15 << true << "Q015";
        backendRow(b, "001-015, detailed Image16") << b << "detailed" << 15 << 0 << 16 << false << "";
        // With row 005 gone, key 6 must still be Q006. Keys go by the number stored in the row,
        // not by its position among the rows read.
        backendRow(b, "gap at 005, Image5") << b << "detailed" << 20 << 5 << 5 << false << "";
        backendRow(b, "gap at 005, Image6") << b << "detailed" << 20 << 5 << 6 << true << "Q006";
        // Picture and product are independent: key 3 has a row but no picture file, so it stays
        // blank and still sells Q003.
        backendRow(b, "picture file missing") << b << "detailed" << 20 << 0 << 3 << false << "Q003";
        backendRow(b, "after the missing picture") << b << "detailed" << 20 << 0 << 4 << true << "Q004";
    }
}

// Key n shows the picture of row n and sells the product of row n; a key without a row or
// without its picture stays blank and the keys after it still load.
void TestPosEntry::quickKeys()
{
    QFETCH(QString, backend);
    QFETCH(QString, window);
    QFETCH(int, rows);
    QFETCH(int, missing);
    QFETCH(int, key);
    QFETCH(bool, picture);
    QFETCH(QString, sold);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    for (int n = 1; n <= 28; ++n) {
        // The number as text with three digits, such as "005"; it also becomes part of the product
        // code and of the picture's file name.
        const QString no = PosLookups::quickKeyNumber(n);
        Product p;
        p.no = QStringLiteral("Q") + no;
        p.cutStock = QStringLiteral("0");
        QVERIFY(addProduct(t.db(), p));
        // Changes rows that the test database already holds. A single arg() call replaces each %1
        // in the statement with the same number.
        QVERIFY(t.exec(QStringLiteral("update declare_product set de_pro_no = 'Q%1', de_pict = 'k%1.jpg' "
                                      "where de_no = '%1'")
                           .arg(no)));
        if (n != 3) // the picture of key 3 is missing
            QVERIFY(jpeg(QDir(AppFolder).filePath(QStringLiteral("pict_button/k%1.jpg").arg(no)), Qt::green));
    }
    // The comparison is between texts and works because the numbers are padded with zeros: "016"
    // is above "015". Rows are taken away before the screen is built, since the keys already have
    // their pictures when it is shown.
    QVERIFY(
        t.exec(QStringLiteral("delete from declare_product where de_no > '%1'").arg(PosLookups::quickKeyNumber(rows))));
    if (missing)
        QVERIFY(t.exec(
            QStringLiteral("delete from declare_product where de_no = '%1'").arg(PosLookups::quickKeyNumber(missing))));
    ScriptedPrompt prompt;
    auto w = screen(window);
    QCOMPARE(w->quickKeys.size(), window == QLatin1String("simple") ? 28 : 20);
    // Keys are counted from 1, the list from 0.
    QToolButton *k = w->quickKeys[key - 1];
    // On the simple screen the names jump after key 20: key 21 is Image37 (21 + 16) and key 28 is
    // Image44.
    QCOMPARE(k->objectName(),
             QStringLiteral("Image%1").arg(window == QLatin1String("simple") && key > 20 ? key + 16 : key));
    QCOMPARE(!k->icon().isNull(), picture);
    QVERIFY(prompt.messages().isEmpty());

    // No bill: the keys are off and sell nothing.
    QVERIFY(!w->PageControl2->isEnabled());
    // Called directly because a disabled page takes no clicks; the handler itself must also refuse
    // to sell without a bill.
    w->QuickKeyClick(key);
    QCOMPARE(scalar(t.db(), QStringLiteral("select count(*) from invoice1")), QStringLiteral("0"));

    startBill(w.get());
    QVERIFY(w->PageControl2->isEnabled());
    // On the detailed screen the keys from 11 on lie on the second page and cannot be clicked
    // until F7 turns to it.
    if (window == QLatin1String("detailed") && key > 10)
        QTest::keyClick(w->Edit4, Qt::Key_F7);
    QVERIFY(k->isVisible());
    QTest::mouseClick(k, Qt::LeftButton);
    // A key without a row answers only when pressed: it gives the message and adds no line, while
    // the bill stays open.
    if (sold.isEmpty()) {
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("ไม่พบรหัสนี้... ")});
        QCOMPARE(lines(t.db(), w->bill()->billNo()), 0);
    } else {
        QVERIFY(prompt.messages().isEmpty());
        QCOMPARE(scalar(t.db(), QStringLiteral("select pro_no from invoice1")), sold);
        QCOMPARE(w->DBGrid1->model()->rowCount(), 1);
    }
    QVERIFY(w->Edit4->text().isEmpty());
}

// ---------------------------------------------------------------- keypad

void TestPosEntry::keypadChains_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("touch");
    QTest::addColumn<QString>("opener"); // the field clicked, or the key pressed
    QTest::addColumn<QStringList>("keypads");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("quantity"); // Edit5 afterwards
    QTest::addColumn<QString>("discount"); // Edit7 afterwards
    QTest::addColumn<int>("lines");
    const QString qty = QStringLiteral("Tv_keyboard: จำนวน");
    const QString product = QStringLiteral("Tv_keyboard: รหัสสินค้า");
    for (const QString &b : TestDb::backends()) {
        // "3E" sets the quantity to 3 and leads to the product keypad. The first product takes the
        // 3 and the quantity falls back to 1 for the second. The product keypad comes back after
        // each product, with either kind of Enter, until Esc: four keypads, two lines.
        backendRow(b, "quantity, then products")
            << b << "1"
            << "Edit5" << QStringList{"3E", "8851234000012E", "8851234000029K", "X"}
            << QStringList{qty, product, product, product} << "1"
            << "0" << 2;
        // The text is passed on as typed, without being read as a number, so the second point
        // survives.
        backendRow(b, "points kept") << b << "1"
                                     << "Edit5" << QStringList{"1.5.0E", "X"} << QStringList{qty, product} << "1.5.0"
                                     << "0" << 0;
        // Enter on an empty keypad empties the quantity field and still goes on to the product
        // keypad.
        backendRow(b, "empty Enter") << b << "1"
                                     << "Edit5" << QStringList{"E", "X"} << QStringList{qty, product} << ""
                                     << "0" << 0;
        // In the quantity keypad the two Enter keys differ: the one on the keypad leads on to the
        // product, the one typed on a keyboard ends the chain after writing the 4.
        backendRow(b, "keyboard Enter opens no product keypad")
            << b << "1"
            << "Edit5" << QStringList{"4K"} << QStringList{qty} << "4"
            << "0" << 0;
        // Esc throws the typed 99 away, leaves the 1 in the field and opens nothing further.
        backendRow(b, "Esc after typing") << b << "1"
                                          << "Edit5" << QStringList{"99X"} << QStringList{qty} << "1"
                                          << "0" << 0;
        // Traced: 1, 2, backspace takes the 2, then 5, which gives 15. A discount is followed by
        // no product keypad.
        backendRow(b, "backspace") << b << "1"
                                   << "Edit7" << QStringList{"12<5E"}
                                   << QStringList{QStringLiteral("Tv_keyboard: ส่วนลดเปอร์เซ็นต์")} << "1"
                                   << "15" << 0;
        // "*" drops the 88 typed so far and asks for the quantity; the product keypad then
        // returns, and the product is sold as one line.
        backendRow(b, "star: quantity first") << b << "1"
                                              << "Edit4" << QStringList{"88*", "2E", "8851234000012E", "X"}
                                              << QStringList{product, qty, product, product} << "1"
                                              << "0" << 1;
        // A "-" entered as product code sells nothing and ends the chain, as Esc would.
        backendRow(b, "dash ends the product keypad")
            << b << "1"
            << "Edit4" << QStringList{"8851234000012E", "-E"} << QStringList{product, product} << "1"
            << "0" << 1;
        backendRow(b, "F9 in touch mode") << b << "1"
                                          << "F9" << QStringList{"5E", "X"} << QStringList{qty, product} << "1"
                                          << "0" << 0;
        backendRow(b, "not touch: click") << b << "0"
                                          << "Edit5" << QStringList{} << QStringList{} << "1"
                                          << "0" << 0;
        backendRow(b, "not touch: F9") << b << "0"
                                       << "F9" << QStringList{} << QStringList{} << "1"
                                       << "0" << 0;
    }
}

// The keypad of touch mode: what it writes into the screen's fields and which keypad follows.
void TestPosEntry::keypadChains()
{
    QFETCH(QString, backend);
    QFETCH(QString, touch);
    QFETCH(QString, opener);
    QFETCH(QStringList, keypads);
    QFETCH(QStringList, opened);
    QFETCH(QString, quantity);
    QFETCH(QString, discount);
    QFETCH(int, lines);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    QVERIFY(setSetting(t.db(), QStringLiteral("TOUCH"), touch));
    ScriptedPrompt prompt;
    auto w = screen(QStringLiteral("detailed"));
    {
        // Alive only for this block, so that a single script is at work at a time; two would
        // compete for the same dialogs, and `opened` of the next one would not start empty.
        ModalScript start; // the product keypad that a touch bill opens: closed
        startBill(w.get());
        QCOMPARE(start.opened.size(), touch == QLatin1String("1") ? 1 : 0);
    }
    QVERIFY(w->bill()->hasHeader());
    ModalScript modal;
    for (const QString &keys : keypads)
        modal.then(keypad(keys));
    if (opener == QLatin1String("F9")) {
        QTest::keyClick(w->Edit4, Qt::Key_F9);
    } else {
        QLineEdit *field = opener == QLatin1String("Edit5")   ? w->Edit5
                           : opener == QLatin1String("Edit7") ? w->Edit7
                                                              : w->Edit4;
        QTest::mouseClick(field, Qt::LeftButton);
    }
    QTest::qWait(20);
    QCOMPARE(modal.opened, opened);
    QCOMPARE(modal.pending(), 0);
    // The quantity column is compared only for rows that click a field; the F9 rows are judged by
    // the keypads they open.
    if (opener != QLatin1String("F9"))
        QCOMPARE(w->Edit5->text(), quantity);
    QCOMPARE(w->Edit7->text(), discount);
    // The fetched variable `lines` hides the helper of that name, so the helper is called with
    // "::".
    QCOMPARE(::lines(t.db(), w->bill()->billNo()), lines);
    // The stored value shows that the quantity typed first went to the first product. It is
    // compared as a number, so the way a backend writes 3 does not matter.
    if (keypads.value(0) == QLatin1String("3E"))
        QCOMPARE(
            scalar(t.db(), QStringLiteral("select pro_qty from invoice1 where pro_no = '8851234000012'")).toDouble(),
            3.0);
    QVERIFY(prompt.messages().isEmpty());
}

void TestPosEntry::keypadCustomer_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("field"); // Edit1 afterwards
    QTest::addColumn<bool>("bill");
    QTest::addColumn<QStringList>("messages");
    const QString cust = QStringLiteral("Tv_keyboard: รหัสลูกค้า");
    const QString product = QStringLiteral("Tv_keyboard: รหัสสินค้า");
    for (const QString &b : TestDb::backends()) {
        backendRow(b, "unknown customer")
            << b << "12345E" << QStringList{cust} << "12345" << false << QStringList{"ไม่พบข้อมูลนี้..."};
        // Only one step is queued for a row, so the product keypad that follows a known customer
        // is closed by the script's Esc.
        backendRow(b, "walk-in customer") << b << "0E" << QStringList{cust, product} << "0" << true << QStringList{};
        // The typed "0" is dropped with the keypad, so the field is empty and no bill starts.
        backendRow(b, "Esc") << b << "0X" << QStringList{cust} << "" << false << QStringList{};
    }
}

// The customer code from the keypad: an unknown code stays in the field to be corrected; a known
// one starts the bill, and the product keypad follows once the customer keypad has gone.
void TestPosEntry::keypadCustomer()
{
    QFETCH(QString, backend);
    QFETCH(QString, keys);
    QFETCH(QStringList, opened);
    QFETCH(QString, field);
    QFETCH(bool, bill);
    QFETCH(QStringList, messages);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    QVERIFY(setSetting(t.db(), QStringLiteral("TOUCH"), QStringLiteral("1")));
    ScriptedPrompt prompt;
    auto w = screen(QStringLiteral("detailed"));
    ModalScript modal;
    // At the time the keys are pressed only the customer keypad may have been opened; together
    // with the list below this shows that the product keypad comes after it. The QCOMPARE leaves
    // just this step when it fails, not the test.
    modal.then([keys, &modal](QDialog *d) {
        QCOMPARE(modal.opened.size(), 1);
        press(qobject_cast<Tv_keyboard *>(d), keys);
    });
    QTest::mouseClick(w->Edit1, Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(modal.opened, opened);
    QCOMPARE(w->Edit1->text(), field);
    QCOMPARE(w->bill()->hasHeader(), bill);
    QCOMPARE(prompt.messages(), messages);
}

void TestPosEntry::keypadCaption_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("Thai quantity") << "0"
                                   << "lo_qty"
                                   << " จำนวน"
                                   << " ESC = ปิด";
    QTest::newRow("English customer") << "1"
                                      << "lo_cust"
                                      << " Customer No"
                                      << " ESC = Close";
    QTest::newRow("English sum per cent") << "1"
                                          << "lo_discount_percent_all"
                                          << " Sum Discount Percent"
                                          << " ESC = Close";
    QTest::newRow("Thai sum baht") << "0"
                                   << "lo_discount_bath_all"
                                   << " ส่วนลดรวม บาท"
                                   << " ESC = ปิด";
    QTest::newRow("Thai new price") << "0"
                                    << "lo_price"
                                    << " ราคาขายใหม่"
                                    << " ESC = ปิด";
    QTest::newRow("English cash") << "1"
                                  << "lo_cash"
                                  << " Cash"
                                  << " ESC = Close";
    // A language other than "0" and "1" gives the general caption and the Thai hint, even for a
    // known target. The next row gets the same caption through a target that is not known.
    QTest::newRow("language 2") << "2"
                                << "lo_qty"
                                << " คีย์บอร์ด"
                                << " ESC = ปิด";
    QTest::newRow("unknown target") << "0"
                                    << "lo_other"
                                    << " คีย์บอร์ด"
                                    << " ESC = ปิด";
}

// The keypad's caption and hint by its target and the language (where it opens: beside its
// field, tested on a real screen).
void TestPosEntry::keypadCaption()
{
    QFETCH(QString, language);
    QFETCH(QString, target);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    shop(t);
    UiLanguage = language;
    ScriptedPrompt prompt;
    auto w = screen(QStringLiteral("detailed"));
    // Declared after the screen it is given, so it is destroyed first and does not outlive it.
    Tv_keyboard k(w.get(), target);
    k.show();
    QCOMPARE(k.windowTitle(), caption);
    QCOMPARE(k.Panel1->text(), hint);
    // "*" outside touch mode and "%" do nothing; a letter typed on a keyboard is taken.
    press(&k, QStringLiteral("7*%a"));
    QCOMPARE(k.display(), QStringLiteral("7a"));
}

// ---------------------------------------------------------------- two screens

// With two sale screens open, the keypad, the favourites and the product list of one act on that
// screen only, whichever was created last.
void TestPosEntry::twoScreens()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    QVERIFY(setSetting(t.db(), QStringLiteral("TOUCH"), QStringLiteral("1")));
    ScriptedPrompt prompt;
    auto a = screen(QStringLiteral("detailed"));
    auto b = screen(QStringLiteral("simple"));
    QCOMPARE(OpenSaleScreen, 1);
    {
        // Has no steps: the product keypads that both bills open in touch mode are closed with
        // Esc.
        ModalScript closeProductKeypads;
        startBill(a.get(), QStringLiteral("00000007"));
        startBill(b.get());
    }
    ModalScript modal;
    // The three keypads of the clicked screen: quantity 3, one product, Esc. The second screen was
    // created last, so anything that went to the latest screen would show up there.
    modal.then(keypad(QStringLiteral("3E"))).then(keypad(QStringLiteral("8851234000029E"))).then(keypad("X"));
    QTest::mouseClick(a->Edit5, Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(lines(t.db(), a->bill()->billNo()), 1);
    QCOMPARE(lines(t.db(), b->bill()->billNo()), 0);
    // The other screen keeps its quantity of 1, its empty product field and a bill without lines.
    QCOMPARE(b->Edit5->text(), QStringLiteral("1"));
    QCOMPARE(b->Edit4->text(), QString());
    QCOMPARE(scalar(t.db(), QStringLiteral("select pro_qty from invoice1")).toDouble(), 3.0);

    // The favourites of each screen's own customer.
    QString shownA, shownB;
    // Added to the same script, whose first three steps are used up by now. The text is copied
    // while the dialog is open, and the local it goes to outlives the dialog because the key click
    // returns only after the dialog has closed.
    modal.then([&shownA](QDialog *d) {
        auto *f = qobject_cast<Tshow_fevorite *>(d);
        shownA = f->Label2->text() + QStringLiteral("|") + f->Memo1->toPlainText();
        d->reject();
    });
    a->Edit1->setText(QStringLiteral("00000007"));
    QTest::keyClick(a->Edit4, Qt::Key_F2);
    modal.then([&shownB](QDialog *d) {
        shownB = qobject_cast<Tshow_fevorite *>(d)->Label2->text();
        d->reject();
    });
    b->Edit1->setText(QStringLiteral("0"));
    QTest::keyClick(b->Edit4, Qt::Key_F2);
    QCOMPARE(shownA, QStringLiteral("คุณสมชาย|กาแฟดำ ไม่หวาน"));
    QCOMPARE(shownB, QStringLiteral("ลูกค้าทั่วไป"));
    QVERIFY(a->bill()->hasHeader() && b->bill()->hasHeader());
}

// ---------------------------------------------------------------- by keyboard, bill after bill

void TestPosEntry::nextCustomerReplacesTheLast_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("window");
    for (const QString &b : TestDb::backends())
        for (const char *window : {"detailed", "simple"})
            backendRow(b, window) << b << QString::fromLatin1(window);
}

// After a sale the customer box holds "0", selected: the next customer number typed replaces it
// (and is not looked up as "000000007", a telephone number), Enter alone takes the walk-in
// customer. The simple screen's product list offers the first name, which typing replaces too.
void TestPosEntry::nextCustomerReplacesTheLast()
{
    QFETCH(QString, backend);
    QFETCH(QString, window);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    // With 0 the sale is ended from the sale page by F12 and a question; with 1, as in
    // escLeavesTheBox(), F12 leads to the cash page first.
    CashPageSetting = 0;
    ScriptedPrompt prompt;
    auto w = screen(window);
    // QApplication::focusWidget() is null without an active window, and this test follows the
    // focus from field to field.
    QApplication::setActiveWindow(w.get());
    // The order matters: the number is typed over the "0" left by the first sale, and the empty
    // entry relies on the "0" left by the second, which Enter alone then takes.
    for (const QString &customer : {QStringLiteral("0"), QStringLiteral("00000007"), QString()}) {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->Edit1));
        QTest::keyClicks(w->Edit1, customer);
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        // On failure this prints what the prompt was told, which usually names the reason why no
        // bill began.
        QVERIFY2(w->bill()->hasHeader(), qPrintable(prompt.texts().join(QStringLiteral(" | "))));
        QCOMPARE(w->bill()->customer().no, customer.isEmpty() ? QStringLiteral("0") : customer);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->Edit4));
        QTest::keyClicks(w->Edit4, QStringLiteral("8851234000012"));
        QTest::keyClick(w->Edit4, Qt::Key_Return);
        prompt.answerYes(true).answerYes(false); // end the sale, no slip
        QTest::keyClick(w->Edit4, Qt::Key_F12);
        QVERIFY(!w->bill()->hasCustomer());
        QCOMPARE(w->Edit1->text(), QStringLiteral("0"));
        QCOMPARE(w->Edit1->selectedText(), QStringLiteral("0"));
    }
    QVERIFY(prompt.messages().isEmpty());

    if (window == QLatin1String("simple")) {
        QTest::keyClick(w->Edit1, Qt::Key_F8);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->MaskEdit1));
        // The offered name is selected as a whole; otherwise "Som" would be added to it and the
        // search would find nothing of the kind.
        QCOMPARE(w->MaskEdit1->selectedText(), w->MaskEdit1->text());
        QVERIFY(!w->MaskEdit1->text().isEmpty());
        QTest::keyClicks(w->MaskEdit1, QStringLiteral("Som"));
        QCOMPARE(w->MaskEdit1->text(), QStringLiteral("Som"));
        QCOMPARE(w->productList()->cell(w->DBGrid5->currentIndex().row(), 0), QStringLiteral("8851234000036"));
    }
}

void TestPosEntry::escLeavesTheBox_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("box");
    for (const QString &b : TestDb::backends())
        for (const char *box : {"quantity", "line discount", "baht discount", "per cent discount", "new price",
                                "typed code", "cash typed"})
            backendRow(b, box) << b << QString::fromLatin1(box);
}

// Esc in a box opened for one entry gives up that entry and goes back to the product code; the
// bill stays and nothing is asked. Esc once more, with nothing typed, asks about the bill.
void TestPosEntry::escLeavesTheBox()
{
    QFETCH(QString, backend);
    QFETCH(QString, box);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    QVERIFY(setSetting(t.db(), QStringLiteral("HAVE_VAT"), QStringLiteral("0"))); // the baht discount is offered
    // Makes F12 lead to the cash page, which holds the box of the "cash typed" row.
    CashPageSetting = 1;
    ScriptedPrompt prompt;
    auto w = screen(QStringLiteral("detailed"));
    QApplication::setActiveWindow(w.get());
    startBill(w.get(), QStringLiteral("00000007"));
    scan(w.get(), QStringLiteral("8851234000012"));
    QVERIFY(w->bill()->hasHeader());
    const QString bill = w->bill()->billNo();
    const QString storedLine =
        QStringLiteral("select unit_price, discount, price from invoice1 where inv_no = '%1'").arg(bill);
    // Reads the stored line anew at each call, so the same lambda serves for the state before and
    // after Esc.
    const auto line = [&] {
        QSqlQuery q(t.db());
        q.exec(storedLine);
        return q.next() ? QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}
                        : QStringList();
    };
    const QStringList before = line();
    // Two failed reads would give equal empty lists, and the comparison after Esc would then pass
    // without meaning.
    QVERIFY(!before.isEmpty());
    // The box under test, and the panel it sits in; the panel stays null for boxes that lie on the
    // page itself.
    QLineEdit *field = nullptr;
    QWidget *panel = nullptr;
    if (box == QLatin1String("quantity")) {
        QTest::keyClick(w->Edit4, Qt::Key_F9);
        field = w->Edit5;
    } else if (box == QLatin1String("line discount")) {
        QTest::keyClick(w->Edit4, Qt::Key_F11);
        field = w->Edit7;
    } else if (box == QLatin1String("baht discount")) {
        QTest::keyClick(w->Edit4, Qt::Key_F3);
        field = w->DBEdit1;
        panel = w->Panel6;
    } else if (box == QLatin1String("per cent discount")) {
        QTest::keyClick(w->Edit4, Qt::Key_F4);
        field = w->Edit11;
        panel = w->Panel2;
    } else if (box == QLatin1String("new price")) {
        QTest::mouseClick(w->Button24, Qt::LeftButton);
        field = w->Edit22;
        panel = w->PricePanel;
    } else if (box == QLatin1String("typed code")) {
        field = w->Edit4;
    } else {
        prompt.answerYes(true);
        QTest::keyClick(w->Edit4, Qt::Key_F12);
        QCOMPARE(w->PageControl1->currentWidget(), w->pageCash);
        field = w->Edit6;
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
    // The box may already hold a value; selecting it lets "55" replace it instead of being added
    // to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("55"));
    // Forgets the question that F12 asked in the cash row, so the check after Esc sees only what
    // Esc itself asks.
    prompt.clear();
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(prompt.questions().isEmpty());
    QVERIFY(w->bill()->hasHeader());
    if (panel)
        QVERIFY(!panel->isVisible());
    // The cash box is the exception: Esc empties it but stays on the cash page, while the other
    // boxes hand the focus back to the product code.
    if (field == w->Edit6) {
        QCOMPARE(w->PageControl1->currentWidget(), w->pageCash);
        QVERIFY(w->Edit6->text().isEmpty());
    } else {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->Edit4));
        QVERIFY(w->Edit4->text().isEmpty());
    }
    // What was typed is not taken: quantity 1, the customer's discount, the stored price and discounts.
    QCOMPARE(w->Edit5->text(), QStringLiteral("1"));
    QVERIFY(w->Edit5->isReadOnly() && w->Edit7->isReadOnly());
    QCOMPARE(w->Edit7->text(), QStringLiteral("0"));
    QCOMPARE(line(), before);
    QCOMPARE(scalar(t.db(), QStringLiteral("select discount from invoice where inv_no = '%1'").arg(bill)).toDouble(),
             0.0);

    // Nothing typed: Esc asks whether to delete the bill; No keeps it.
    prompt.answerYes(false);
    // Sent to whatever has the focus now, the cash box or the product code; from either one an Esc
    // with nothing typed must ask about the bill.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(prompt.questions(), QStringList{QStringLiteral("ยืนยันการลบใบสำคัญ .. ")});
    QVERIFY(w->bill()->hasHeader());
    QCOMPARE(lines(t.db(), bill), 1);
}

// The bill-deletion question on screen: its buttons say what they do, and Enter or Esc (a
// cashier's habit) answer "keep the bill"; only the delete button deletes.
void TestPosEntry::deleteQuestionKeepsTheBill()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    shop(t);
    auto w = screen(QStringLiteral("detailed"));
    {
        // Ends with this block, so that the deletion question further down appears as a real
        // QMessageBox whose buttons can be examined.
        ScriptedPrompt prompt;
        startBill(w.get());
        scan(w.get(), QStringLiteral("8851234000012"));
    }
    QVERIFY(w->bill()->hasHeader());
    const QString bill = w->bill()->billNo();
    QStringList seen;
    // In this test the name hides the helper function press().
    QString press; // "Return", "Escape" or "delete"
    QTimer watch;
    // A message box blocks the key click that opened it, so it has to be answered from a timer
    // running in its event loop. The timer is declared after the variables the lambda refers to
    // and is therefore destroyed before them.
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Any other message box is noted by its text and closed, which keeps the test from hanging
        // on it.
        if (box->text() != QStringLiteral("ยืนยันการลบใบสำคัญ .. ")) {
            seen << box->text();
            box->close(); // the message after the deletion
            return;
        }
        QStringList buttons;
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        // The order of the buttons depends on the platform's style; sorting makes the text
        // comparable. The expected string below lists the two captions in that sorted order.
        buttons.sort();
        seen << buttons.join(QStringLiteral(", ")) + QStringLiteral(" / default ") + box->defaultButton()->text() +
                    QStringLiteral(" / ") + box->informativeText();
        // Deletion is reached only by clicking the button with that caption, whereas the other
        // branch sends the plain key a cashier would hit.
        if (press == QLatin1String("delete")) {
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QStringLiteral("ลบทั้งใบ"))
                    b->click();
        } else {
            QTest::keyClick(box, press == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
        }
    });
    watch.start(20);
    const QString question = QStringLiteral("ลบทั้งใบ, ไม่ลบ ขายต่อ / default ไม่ลบ ขายต่อ / ใบสำคัญ ") + bill +
                             QStringLiteral(" และรายการทั้งหมด 1 รายการ จะถูกลบ");
    for (const char *key : {"Return", "Escape"}) {
        press = QLatin1String(key);
        seen.clear();
        QTest::keyClick(w->Edit4, Qt::Key_Escape);
        // Exactly one box: after "keep the bill" no further message may follow.
        QCOMPARE(seen, QStringList{question});
        QVERIFY(w->bill()->hasHeader());
        QCOMPARE(lines(t.db(), bill), 1);
    }
    press = QStringLiteral("delete");
    seen.clear();
    QTest::keyClick(w->Edit4, Qt::Key_Escape);
    // Only the first entry is compared, since the deletion may be followed by a message that is
    // recorded too.
    QCOMPARE(seen.value(0), question);
    QVERIFY(!w->bill()->hasCustomer());
    QCOMPARE(lines(t.db(), bill), 0);
}

// ---------------------------------------------------------------- touch: price, cash, salesperson

// In touch mode the new price of the price change and the cash received come from the keypad,
// which opens beside its box; its Enter takes the value as the box's button would.
void TestPosEntry::touchPriceAndCash()
{
    QFETCH(QString, backend);
    TANDORO_OPEN_DB(t, backend);
    shop(t);
    QVERIFY(setSetting(t.db(), QStringLiteral("TOUCH"), QStringLiteral("1")));
    CashPageSetting = 1;
    ScriptedPrompt prompt;
    auto w = screen(QStringLiteral("detailed"));
    {
        // Esc from this script answers the keypads of both calls below; its block ends before the
        // next script begins.
        ModalScript start; // the product keypads of a touch bill: closed
        startBill(w.get());
        scan(w.get(), QStringLiteral("8851234000012"));
    }
    const QString bill = w->bill()->billNo();
    {
        ModalScript modal;
        // "12.5E" types the price and presses the keypad's own Enter, which must also store the
        // price and hide the panel, with no click on a button.
        modal.then(keypad(QStringLiteral("12.5E")));
        QTest::mouseClick(w->Button24, Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(modal.opened, QStringList{QStringLiteral("Tv_keyboard: ราคาขายใหม่")});
    }
    QCOMPARE(scalar(t.db(), QStringLiteral("select unit_price from invoice1 where inv_no = '%1'").arg(bill)).toDouble(),
             12.5);
    QVERIFY(!w->PricePanel->isVisible());

    // Answers the question that F12 asks before the cash page is shown.
    prompt.answerYes(true);
    QTest::keyClick(w->Edit4, Qt::Key_F12);
    QCOMPARE(w->PageControl1->currentWidget(), w->pageCash);
    ModalScript cash;
    cash.then(keypad(QStringLiteral("100E")));
    QTest::mouseClick(w->Edit6, Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(cash.opened, QStringList{QStringLiteral("Tv_keyboard: รับเงิน")});
    QCOMPARE(w->billReceived(), Money::fromString(QStringLiteral("100")));
    QVERIFY(w->billPaid());
    QVERIFY(w->Button12->isEnabled());
}

// A touch till has no keyboard: the salesperson prompt shows the keys of a user name under its
// field, upper case by the shift key, and its Enter key asks as Enter does.
void TestPosEntry::touchSalesperson()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    shop(t);
    QVERIFY(t.exec(QStringLiteral("insert into market (usrname, passwd, name, per_no, type_user) values "
                                  "('Nid2', 'x', 'น้อง นิด', '00000042', '2')")));
    ScriptedPrompt prompt;
    // Set directly, as no sale screen takes part here. It comes before the dialog is built,
    // because the keys already exist, or do not, right after construction.
    TouchMode = QStringLiteral("0");
    {
        Tpassword_pos keyboardTill;
        QVERIFY(keyboardTill.letterKeys.isEmpty());
    }
    TouchMode = QStringLiteral("1");
    Tpassword_pos d;
    d.show();
    QVERIFY(!d.letterKeys.isEmpty());
    // Shift stays on until clicked again: the first one turns "n" into "N", the second brings back
    // lower case for "i" and "d". The "x" is taken away by Backspace, which leaves "Nid2". Keys
    // are found by their lower-case name.
    for (const char *key : {"Shift", "n", "Shift", "i", "d", "2", "x", "Backspace"})
        QTest::mouseClick(d.letterKey(QLatin1String(key)), Qt::LeftButton);
    QCOMPARE(d.Edit1->text(), QStringLiteral("Nid2"));
    // The keys lie under the field, inside the dialog.
    QVERIFY(d.letterKey(QStringLiteral("q"))->y() > d.Edit1->y() + d.Edit1->height() - 1);
    QTest::mouseClick(d.letterKey(QStringLiteral("Enter")), Qt::LeftButton);
    QVERIFY(d.accepted());
    QCOMPARE(d.salesperson().per_no, QStringLiteral("00000042"));
    QVERIFY(prompt.messages().isEmpty());
}

// ---------------------------------------------------------------- help, arrows, pictures, caption

// The help picture opens the sale screen's help video and says which file is missing, by its name
// in the program folder only; the arrows under the grid move through the lines while there are
// some; the background picture lies under the total; English screens take their caption at
// the next activation.
void TestPosEntry::helpArrowsAndPictures()
{
    TANDORO_OPEN_DB(t, QStringLiteral("sqlite"));
    shop(t);
    // Both pictures are written before the screen is built, since it shows them from the start.
    QVERIFY(jpeg(QDir(AppFolder).filePath(QStringLiteral("bg_display.jpg")), Qt::blue));
    QVERIFY(jpeg(QDir(AppFolder).filePath(QStringLiteral("pict_help.jpg")), Qt::yellow));
    UiLanguage = QStringLiteral("1");
    ScriptedPrompt prompt;
    auto w = screen(QStringLiteral("simple"));
    QVERIFY(!w->Image21->pixmap().isNull());
    QVERIFY(!w->Image500->pixmap().isNull());
    QVERIFY(w->Image21->geometry().contains(w->Label1->geometry().center()));
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("ขายโดยภาษีมูลค่าเพิ่ม"))); // the first activation

    QTest::mouseClick(w->Image500, Qt::LeftButton);
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("Help file not found: help_tandoro/pos_quick.mp4")});
    QVERIFY(!prompt.messages().value(0).contains(QDir(AppFolder).absolutePath()));
    prompt.clear();
    TOrbelPOS::ShowPrintSettingsHelp(); // the print settings' help says it the same way
    QCOMPARE(prompt.messages(), QStringList{QStringLiteral("Help file not found: help_tandoro/ref_pos_sys.mp4")});

    // The arrows depend on lines, not on a bill: they are off here, still off once the bill has
    // begun, and on after the scans.
    QVERIFY(!w->Image23->isEnabled() && !w->Image24->isEnabled());
    startBill(w.get());
    QVERIFY(!w->Image23->isEnabled());
    scan(w.get(), QStringLiteral("8851234000012"));
    scan(w.get(), QStringLiteral("8851234000029"));
    QVERIFY(w->Image23->isEnabled() && w->Image24->isEnabled());
    // The line scanned last is the current one, row 1 of two, so the up arrow has room for a
    // single step.
    QCOMPARE(w->DBGrid1->currentIndex().row(), 1);
    QTest::mouseClick(w->Image23, Qt::LeftButton);
    QCOMPARE(w->DBGrid1->currentIndex().row(), 0);
    // A further step up from row 0 stays there and does not wrap round to the last line.
    QTest::mouseClick(w->Image23, Qt::LeftButton);
    QCOMPARE(w->DBGrid1->currentIndex().row(), 0);
    QTest::mouseClick(w->Image24, Qt::LeftButton);
    QCOMPARE(w->DBGrid1->currentIndex().row(), 1);

    // Called directly in place of a real activation. The title still began in Thai above although
    // the language is English; this later activation brings the English caption.
    w->FormActivate(); // as after a dialog
    QCOMPARE(w->windowTitle(), QStringLiteral(" Point Of Sale (P.O.S)  Serento  Tandoro"));
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included after it
// because a Q_OBJECT class defined in a .cpp file has no header for moc to work from.
QTEST_MAIN(TestPosEntry)
#include "tst_posentry.moc"
