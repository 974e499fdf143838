/*
 * Fills the generic register form with the customer table: captions, three extra toolbar buttons,
 * a grade list beside the grade box and the rules for code 0. The base class drives the form and
 * calls back through the overridden hooks for defaults, for permission to edit or delete, and on a
 * change of state. The grade slots act while RegisterEditState is "add" or "edit". The print slots
 * hand the database and the current customer to RegisterPrints.
 */
#include "masterdata/cRef_Cust_Sql.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/widgetfactory.h"
#include "masterdata/registerprints.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
TRegisterForm::Words customerWords()
{
    TRegisterForm::Words w;
    w.titleThai = QStringLiteral(" ทะเบียนลูกค้า");
    w.titleEnglish = QStringLiteral("Customer Registration");
    w.searchKeysThai = QStringList{"รหัส", "ชื่อ", "เบอร์โทร."};
    w.searchKeysEnglish = QStringList{"Customer No", "Customer Name", "Tel."};
    w.gridTitlesThai = QStringList{"รหัสลูกค้า", "ชื่อลูกค้า", "เบอร์โทร."};
    w.envelopeButton = QStringLiteral("SpeedButton7");
    return w;
}
} // namespace

TRef_Cust_Sql::TRef_Cust_Sql(QWidget *parent)
    : TRegisterForm(RegisterSpecs::customer(), customerWords(), CustomerRegisterMode, parent)
{
    setObjectName(QStringLiteral("Ref_Cust_Sql"));
    // The automatic-code button stands right after Add.
    m_auto = Widgets::button(this, QStringLiteral("SpeedButton5"), QStringLiteral("เ&พิ่มรหัส AUTO"));
    Widgets::fitToCaption(m_auto);
    toolbarLayout()->insertWidget(1, m_auto);
    connect(m_auto, &QPushButton::clicked, this, &TRef_Cust_Sql::SpeedButton5Click);
    m_card = addToolbarButton(QStringLiteral("SpeedButton9"), QStringLiteral("พิมพ์บัตร"));
    m_barcode = addToolbarButton(QStringLiteral("SpeedButton8"), QStringLiteral("พิมพ์บาร์โค๊ด"));
    connect(m_card, &QPushButton::clicked, this, &TRef_Cust_Sql::SpeedButton9Click);
    connect(m_barcode, &QPushButton::clicked, this, &TRef_Cust_Sql::SpeedButton8Click);
    m_browseOnly << m_auto << m_card;
    m_always << m_barcode;

    // Grade list and its note beside the grade box.
    m_gradeList = new QComboBox(this);
    m_gradeList->setObjectName(QStringLiteral("ComboGrade"));
    m_gradeList->addItems(QStringList{"A", "B", "C", "D", "E", ""});
    m_gradeNote = Widgets::label(this, QStringLiteral("GradeNoteLabel"),
                                 QStringLiteral("จะมีผลต่อราคาขาย  หากในทะเบียนสินค้า เลือกราคาขายตามเกรดลูกค้า"));
    m_gradeNote->setObjectName(QStringLiteral("GradeNote"));
    // The grid decides the row: the list and its note go into columns 2 and 3 of whichever row
    // holds cust_group, so a moved grade box takes them along.
    int row = -1, col = -1, rs = 0, cs = 0;
    entryLayout()->getItemPosition(entryLayout()->indexOf(box(QStringLiteral("cust_group"))), &row, &col, &rs, &cs);
    entryLayout()->addWidget(m_gradeList, row, 2);
    entryLayout()->addWidget(m_gradeNote, row, 3);
    // activated is sent for a user's choice, not for a change made in code, so setting the list
    // from code would not write a grade.
    connect(m_gradeList, &QComboBox::activated, this, &TRef_Cust_Sql::GradeListChange);
    connect(qobject_cast<QLineEdit *>(box(QStringLiteral("cust_group"))), &QLineEdit::editingFinished, this,
            &TRef_Cust_Sql::GradeExit);

    // Called here and not left to the base constructor: virtual calls reach this class's overrides
    // only once its own constructor runs, and stateChanged() uses m_gradeList and m_gradeNote,
    // which must exist by then.
    setUp();
    m_always << m_envelope; // the customer's envelope prints in every state
    SetBrowseToolbar();
}

bool TRef_Cust_Sql::servesMode(const QString &mode) const
{
    return mode == QLatin1String("1");
}

// Starts from the base record. QSqlRecord::setValue() ignores a name the record lacks, so
// cust_disc has to be among the base's fields for the 0 to arrive.
QSqlRecord TRef_Cust_Sql::emptyPick() const
{
    QSqlRecord r = TRegisterForm::emptyPick();
    r.setValue(QStringLiteral("cust_disc"), 0);
    return r;
}

void TRef_Cust_Sql::addDefaults()
{
    setBoxText(QStringLiteral("cust_attn"), QStringLiteral("สนง.ใหญ่"));
    setBoxText(QStringLiteral("cust_group"), QStringLiteral("A"));
    setBoxText(QStringLiteral("cust_disc"), QStringLiteral("0"));
}

QString TRef_Cust_Sql::NextCustomerCode()
{
    return RegisterStore::nextCustomerCode(database());
}

// Goes through the ordinary Add first and fills in the code afterwards, so that the proposal lands
// in the new record's box. A next code of 124 is proposed as 00000124.
void TRef_Cust_Sql::SpeedButton5Click()
{
    SpeedButton1Click();
    const QString code = ZeroPadLeft(NextCustomerCode(), 8);
    // A proposal longer than the typing limit is shown whole.
    auto *key = qobject_cast<QLineEdit *>(box(QStringLiteral("cust_no")));
    // The limit is set before setText(), because QLineEdit cuts text at its maximum length; a
    // ten-digit proposal raises it to 10, a shorter one leaves it at 8.
    key->setMaxLength(qMax(8, int(code.size())));
    key->setText(code);
    box(QStringLiteral("cust_no"))->setFocus();
}

// Code 0 may still be edited, which is why true comes back either way; what gets locked, and
// painted red, is the key box alone.
bool TRef_Cust_Sql::allowEdit()
{
    auto *key = qobject_cast<QLineEdit *>(box(QStringLiteral("cust_no")));
    if (boxText(QStringLiteral("cust_no")) == QLatin1String("0")) {
        key->setReadOnly(true);
        key->setStyleSheet(QStringLiteral("background-color: red;"));
        msg(QStringLiteral("รหัส 0 ไม่สามารถ ลบ แก้ไข รหัส ได้..."), QStringLiteral("Code 0 cannot Edit or Delete..."));
    } else {
        key->setReadOnly(false);
        key->setStyleSheet(QStringLiteral("background-color: white;"));
    }
    return true;
}

bool TRef_Cust_Sql::allowDelete()
{
    if (boxText(QStringLiteral("cust_no")) == QLatin1String("0")) {
        msg(QStringLiteral("รหัส 0 ไม่สามารถลบได้..."), QStringLiteral("Code 0 not delete..."));
        return false;
    }
    return true;
}

void TRef_Cust_Sql::stateChanged()
{
    const bool editing = RegisterEditState == QLatin1String("add") || RegisterEditState == QLatin1String("edit");
    m_gradeList->setEnabled(editing);
    m_gradeNote->setVisible(editing);
    // Clears the red or white that allowEdit() painted on the key box once editing ends.
    if (!editing)
        box(QStringLiteral("cust_no"))->setStyleSheet(QString());
}

void TRef_Cust_Sql::GradeExit()
{
    if (RegisterEditState != QLatin1String("add") && RegisterEditState != QLatin1String("edit"))
        return;
    // The comparison is case-sensitive: a small a, an F or an empty box brings the message and is
    // replaced by A.
    static const QStringList grades{"A", "B", "C", "D", "E"};
    if (!grades.contains(boxText(QStringLiteral("cust_group")))) {
        Prompt::current().inform(QStringLiteral("เกรดไม่ถูกต้อง..."), windowTitle());
        setBoxText(QStringLiteral("cust_group"), QStringLiteral("A"));
    }
}

void TRef_Cust_Sql::GradeListChange(int index)
{
    if (RegisterEditState == QLatin1String("add") || RegisterEditState == QLatin1String("edit"))
        setBoxText(QStringLiteral("cust_group"), m_gradeList->itemText(index));
}

void TRef_Cust_Sql::ApplyEnglishCaptions()
{
    TRegisterForm::ApplyEnglishCaptions();
    if (UiIsEnglish())
        m_gradeNote->setText(QStringLiteral("(1 Degit)"));
}

void TRef_Cust_Sql::SpeedButton7Click()
{
    RegisterPrints::previewEnvelope(database(), QStringLiteral("customer"), currentKey(), this);
}

void TRef_Cust_Sql::SpeedButton9Click()
{
    RegisterPrints::previewMemberCard(database(), currentRecord(), boxText(QStringLiteral("cust_no")), this);
}

void TRef_Cust_Sql::SpeedButton8Click()
{
    RegisterPrints::previewCodeBarcode(database(), currentRecord(), boxText(QStringLiteral("cust_no")), this);
}
