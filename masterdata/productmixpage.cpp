/*
 * Lays out the mix group box and three tier rows of caption, price and unit, and fills them either
 * from a product record or from tiers chosen during editing. Its own event filter handles Enter
 * and focus in the boxes; choosing a group, going back and asking for help leave the page as
 * signals, so the data work is done by whoever listens. One typed-length limit is shared by the
 * group setter, the validator and the typing handler.
 */
#include "masterdata/productmixpage.h"

#include "core/lang.h"
#include "core/numbertext.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>
#include <QValidator>

namespace
{

// The group box takes at most three typed characters, but a longer group set by the window (a
// stored one, one chosen from the list) stays whole: Qt's maxLength would cut that too.
class TypedLengthValidator : public QValidator
{
public:
    // The limit is held by pointer, so a change to the page's number takes effect at the next
    // keystroke without a new validator. The number must outlive the validator; here it is a
    // member of the page that owns the box.
    TypedLengthValidator(const int *limit, QObject *parent) : QValidator(parent), m_limit(limit) {}
    // Too long a text is Invalid rather than Intermediate, which makes the line edit refuse the
    // keystroke at once.
    State validate(QString &input, int &) const override { return input.size() <= *m_limit ? Acceptable : Invalid; }

private:
    const int *m_limit;
};

// Four decimals are written first and the trailing zeros then dropped, so 12.5000 reads "12.5".
QString plainMoney(Money m)
{
    return withoutTrailingZeros(m.toString(4));
}

} // namespace

ProductMixPage::ProductMixPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tab_mix"));
    auto *l = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_header = Widgets::label(this, QStringLiteral("MixHeaderLabel"), QString());
    top->addWidget(m_header, 1);
    m_help = new ClickablePicture(this);
    m_help->setObjectName(QStringLiteral("MixHelpImage"));
    m_help->setCursor(Qt::PointingHandCursor);
    top->addWidget(m_help);
    l->addLayout(top);
    auto *g = new QGridLayout;
    g->addWidget(Widgets::label(this, QStringLiteral("MixGroupLabel"), QStringLiteral("รหัสกลุ่ม")), 0, 0);
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("pro_mix"));
    m_group->setEditable(true);
    // Typed text must not become a new list entry on Enter, which an editable combo box would
    // otherwise do.
    m_group->setInsertPolicy(QComboBox::NoInsert);
    m_group->lineEdit()->setValidator(new TypedLengthValidator(&m_groupTypedLimit, m_group));
    m_group->installEventFilter(this);
    // textEdited comes only from the user's typing, not from setText, so setGroupText() keeps the
    // limit it sets. With a stored group of six characters the limit is 6; deleting down to four
    // makes it max(3, min(6, 4)) = 4, and deleting down to two leaves it at 3.
    connect(m_group->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) {
        // What the user shortened cannot grow past three characters again.
        m_groupTypedLimit = std::max<int>(3, std::min<int>(m_groupTypedLimit, t.size()));
    });
    m_group->lineEdit()->installEventFilter(this);
    g->addWidget(m_group, 0, 1);
    for (int i = 0; i < 3; ++i) {
        m_tierCaptions[i] =
            Widgets::label(this, QStringLiteral("TierCaption%1").arg(i + 1), QStringLiteral("จำนวน >= "));
        // The object names run from price1_mix to price3_mix, the same names as the record's
        // columns that showRecord() reads.
        m_tierPrices[i] = Widgets::lineEdit(this, QStringLiteral("price%1_mix").arg(i + 1), 15);
        m_tierPrices[i]->installEventFilter(this);
        m_tierUnits[i] = Widgets::label(this, QStringLiteral("TierUnit%1").arg(i + 1), QString());
        g->addWidget(m_tierCaptions[i], i + 1, 0);
        g->addWidget(m_tierPrices[i], i + 1, 1);
        g->addWidget(m_tierUnits[i], i + 1, 2);
    }
    g->setColumnStretch(3, 1);
    l->addLayout(g);
    m_back = Widgets::button(this, QStringLiteral("MixBackButton"), QStringLiteral("กลับหน้ารายละเอียดสินค้า"));
    l->addWidget(m_back, 0, Qt::AlignLeft);
    l->addStretch(1);
    connect(m_group, &QComboBox::activated, this, &ProductMixPage::groupChosen);
    connect(m_back, &QPushButton::clicked, this, &ProductMixPage::backClicked);
    connect(m_help, &ClickablePicture::clicked, this, &ProductMixPage::helpClicked);
}

QString ProductMixPage::tierCaption(int i) const
{
    return m_tierCaptions[i]->text();
}

QString ProductMixPage::headerText() const
{
    return m_header->text();
}

void ProductMixPage::setHeader(const QString &text)
{
    m_header->setText(text);
}

// The limit is set before the text goes in, so the validator already accepts a long group when the
// box checks it. A shorter group brings the limit back down, though not below 3.
void ProductMixPage::setGroupText(const QString &text)
{
    m_groupTypedLimit = std::max<int>(3, text.size());
    m_group->setEditText(text);
}

void ProductMixPage::showRecord(const QSqlRecord &r, const ProductView::Tiers &tiers)
{
    for (int i = 0; i < 3; ++i) {
        // With another language than Thai or English the captions keep their text.
        if (UiIsThai())
            m_tierCaptions[i]->setText(QStringLiteral("จำนวน >= ") + plainMoney(tiers.quantities[i]));
        else if (UiIsEnglish())
            m_tierCaptions[i]->setText(QStringLiteral("Qty >= ") + plainMoney(tiers.quantities[i]));
        // A record's prices are shown with two decimals, whereas showChosenTiers() trims trailing
        // zeros.
        m_tierPrices[i]->setText(Money::fromVariant(r.value(QStringLiteral("price%1_mix").arg(i + 1))).toString(2));
        m_tierUnits[i]->setText(r.value(QStringLiteral("pro_unit")).toString());
    }
}

// The units stay as they are: the group changes while the product, and so its unit, remains the
// same.
void ProductMixPage::showChosenTiers(const ProductView::Tiers &tiers)
{
    for (int i = 0; i < 3; ++i) {
        m_tierCaptions[i]->setText(QStringLiteral("จำนวน >= ") + plainMoney(tiers.quantities[i]));
        m_tierPrices[i]->setText(plainMoney(tiers.prices[i]));
    }
}

void ProductMixPage::setReadOnly(bool readOnly)
{
    for (QLineEdit *t : m_tierPrices)
        t->setReadOnly(readOnly);
}

// Emptying the group through setGroupText() also returns the typing limit to 3. The tier captions
// and units keep their last text.
void ProductMixPage::clear()
{
    setGroupText(QString());
    for (QLineEdit *t : m_tierPrices)
        t->clear();
}

bool ProductMixPage::eventFilter(QObject *watched, QEvent *event)
{
    // Browsing does not change the group: the focus passes on to the first tier price.
    if (event->type() == QEvent::FocusIn && watched == m_group->lineEdit() && !m_editing) {
        m_tierPrices[0]->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    // The filter sits on both the combo box and its inner line edit, so Enter counts whichever of
    // them receives it. Returning true stops the key there, so the combo box does not act on it as
    // well.
    if (watched == m_group || watched == m_group->lineEdit()) {
        emit groupChosen();
        return true;
    }
    // Enter moves from the first price to the second and from the second to the third; in the
    // third it gets the default handling.
    if (watched == m_tierPrices[0] || watched == m_tierPrices[1]) {
        m_tierPrices[watched == m_tierPrices[0] ? 1 : 2]->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
