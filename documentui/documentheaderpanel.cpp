/*
 * Lays out the head of a document: the customer or supplier on the left, the document's number,
 * dates and credit term on the right. The constructor creates every control through box() and
 * label(), which also store it in its member, so the other methods can rely on the boxes being
 * there. showParty() fills the party's side, while lock() and unlock() decide what may be typed.
 * unlock() is not the exact reverse of lock(): it opens just a few boxes.
 */
#include "documentui/documentheaderpanel.h"

#include "coreui/widgetfactory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

// Only the code and name captions depend on the kind, and any kind but Customer gets the
// supplier's wording. The other captions keep the values a new Captions starts with.
DocumentHeaderPanel::Captions DocumentHeaderPanel::captionsFor(PartyKind kind)
{
    Captions c;
    if (kind == PartyKind::Customer) {
        c.code = QStringLiteral("รหัสลูกค้า");
        c.name = QStringLiteral("ชื่อลูกค้า");
    } else {
        c.code = QStringLiteral("รหัสผู้ขาย");
        c.name = QStringLiteral("ชื่อผู้ขาย");
    }
    return c;
}

// The panel calls nothing on the enter filter; it only installs it on the boxes and the term list,
// and a null filter is allowed.
DocumentHeaderPanel::DocumentHeaderPanel(PartyKind kind, Layout layout, const Captions &captions, QObject *enterFilter,
                                         QWidget *parent)
    : QWidget(parent), m_kind(kind), m_enterFilter(enterFilter)
{
    setObjectName(QStringLiteral("HeaderPanel"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    QGridLayout *g = m_grid;
    // label() needs a pointer to write to. Captions without a member of their own share this one,
    // each overwriting the last; the labels stay reachable through m_labels.
    QLabel *unused = nullptr;
    const bool captioned = layout == Layout::Captioned;

    // Columns 0 to 2 hold the party, 3 and 4 the document. The order of these calls also matters
    // for the keyboard: Qt's default tab order follows the order in which widgets are created.
    g->addWidget(label(m_codeLabel, QStringLiteral("LabelCust"), captions.code), 0, 0);
    g->addWidget(box(m_code, QStringLiteral("Edit2"), 13), 0, 1);
    g->addWidget(label(m_numberLabel, QStringLiteral("LabelNo"), captions.number), 0, 3);
    g->addWidget(box(m_number, QStringLiteral("DBEdit2"), 11), 0, 4);

    g->addWidget(label(m_nameLabel, QStringLiteral("LabelName"), captions.name), 1, 0);
    // The name spans columns 1 and 2, the width that two boxes share in the rows below.
    g->addWidget(box(m_name, QStringLiteral("Edit3")), 1, 1, 1, 2);
    g->addWidget(label(m_dateLabel, QStringLiteral("LabelDate"), captions.date), 1, 3);
    g->addWidget(box(m_date, QStringLiteral("DBEdit1"), 10), 1, 4);

    m_term = new QComboBox(this);
    m_term->setObjectName(QStringLiteral("ComboBox1"));
    m_term->setEditable(true);
    // The combo box is not made by box(), so it needs the filter installed here.
    if (m_enterFilter)
        m_term->installEventFilter(m_enterFilter);
    // The term beside the first address row when the address is captioned, else a row lower.
    const int termRow = 2;
    g->addWidget(label(m_termLabel, QStringLiteral("LabelCredit"), captions.term), termRow, 3);
    g->addWidget(m_term, termRow, 4);
    const int dueRow = 3;
    g->addWidget(label(m_dueLabel, QStringLiteral("LabelDue"), captions.due), dueRow, 3);
    g->addWidget(box(m_dueDate, QStringLiteral("DBEdit4"), 10), dueRow, 4);

    // Only the party's side differs between the layouts; number, date, term and due date keep rows
    // 0 to 3 in both. The captioned form uses rows 2 to 4. The plain one starts at row 3 and puts
    // the fax alone in row 5.
    if (captioned) {
        g->addWidget(label(unused, QStringLiteral("LabelAddress"), captions.address), 2, 0);
        g->addWidget(box(m_address1, QStringLiteral("Edit4")), 2, 1);
        g->addWidget(box(m_address2, QStringLiteral("Edit9")), 2, 2);
        g->addWidget(label(unused, QStringLiteral("LabelProvince"), captions.province), 3, 0);
        g->addWidget(box(m_province, QStringLiteral("Edit11")), 3, 1);
        // Caption and box share the single grid column 2, so they need a small row of their own.
        // The fax below does the same.
        auto *zipRow = new QHBoxLayout;
        zipRow->addWidget(label(unused, QStringLiteral("LabelZip"), captions.zip));
        zipRow->addWidget(box(m_zip, QStringLiteral("Edit12"), 5));
        g->addLayout(zipRow, 3, 2);
        g->addWidget(label(unused, QStringLiteral("LabelTel"), captions.tel), 4, 0);
        g->addWidget(box(m_tel, QStringLiteral("Edit13"), 25), 4, 1);
        auto *faxRow = new QHBoxLayout;
        faxRow->addWidget(label(unused, QStringLiteral("LabelFax"), captions.fax));
        faxRow->addWidget(box(m_fax, QStringLiteral("Edit14"), 25));
        g->addLayout(faxRow, 4, 2);
    } else {
        g->addWidget(box(m_address1, QStringLiteral("Edit4")), 3, 0, 1, 2);
        g->addWidget(box(m_address2, QStringLiteral("Edit9")), 3, 2);
        g->addWidget(box(m_province, QStringLiteral("Edit11")), 4, 0);
        g->addWidget(box(m_zip, QStringLiteral("Edit12"), 5), 4, 1);
        g->addWidget(box(m_tel, QStringLiteral("Edit13"), 25), 4, 2);
        g->addWidget(box(m_fax, QStringLiteral("Edit14"), 25), 5, 0);
    }
}

// Takes the member by reference and sets it before returning, so one call inside addWidget()
// creates, stores and places the box.
QLineEdit *DocumentHeaderPanel::box(QLineEdit *&member, const QString &name, int maxLength)
{
    member = Widgets::lineEdit(this, name, maxLength);
    if (m_enterFilter)
        member->installEventFilter(m_enterFilter);
    return member;
}

QLabel *DocumentHeaderPanel::label(QLabel *&member, const QString &name, const QString &text)
{
    member = Widgets::label(this, name, text);
    m_labels << member;
    return member;
}

// Touches the party's boxes only; number, dates and term stay as they are. setText() also works on
// read-only boxes, so a locked panel can be filled.
void DocumentHeaderPanel::showParty(const DocumentParty &party)
{
    m_code->setText(party.code);
    m_name->setText(party.name);
    m_address1->setText(party.address1);
    m_address2->setText(party.address2);
    m_province->setText(party.province);
    m_zip->setText(party.zip);
    m_tel->setText(party.tel);
    m_fax->setText(party.fax);
}

// Read-only boxes still let their text be selected and copied. A combo box has no such state and
// is disabled instead; with lockTerm false it is left as it was.
void DocumentHeaderPanel::lock(bool lockTerm)
{
    for (QLineEdit *b :
         {m_code, m_name, m_address1, m_address2, m_province, m_zip, m_tel, m_fax, m_number, m_date, m_dueDate})
        b->setReadOnly(true);
    if (lockTerm)
        m_term->setEnabled(false);
}

void DocumentHeaderPanel::unlock(bool unlockTerm)
{
    // Only code, telephone and date open. Name, address, province, zip and fax are not touched, so
    // after lock() they stay closed.
    for (QLineEdit *b : {m_code, m_tel, m_date})
        b->setReadOnly(false);
    // Set outright, so number and due date are closed after this call even if lock() never ran.
    m_number->setReadOnly(true);
    m_dueDate->setReadOnly(true);
    if (unlockTerm)
        m_term->setEnabled(true);
}
