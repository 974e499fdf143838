#include "coreui/ccheck_head.h"

#include "core/lang.h"
#include "core/numberheads.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/windowkit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

Tcheck_head::Tcheck_head(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("check_head"));
    setWindowTitle(QStringLiteral(" กำหนดเลขใบสำคัญ"));
    QVBoxLayout *layout = nullptr;
    m_body = WindowKit::scrollingBody(this, &layout);

    auto *top = new QHBoxLayout;
    m_title = new QLabel(QStringLiteral("กำหนดเลขใบสำคัญ"), m_body);
    m_title->setObjectName(QStringLiteral("Label_Title"));
    QFont f = m_title->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    m_title->setFont(f);
    top->addWidget(m_title, 1);
    m_helpPicture = new ClickablePicture(m_body);
    m_helpPicture->setObjectName(QStringLiteral("Image3"));
    m_helpPicture->setCursor(Qt::PointingHandCursor);
    top->addWidget(m_helpPicture);
    layout->addLayout(top);

    auto *grid = new QGridLayout;
    for (int i = 0; i < NumberHeads::SeriesCount; ++i) {
        auto *label = new QLabel(m_body);
        auto *box = new QLineEdit(m_body);
        box->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        box->setReadOnly(true);
        box->setMinimumWidth(160);
        label->setBuddy(box);
        m_labels << label;
        m_numberBoxes << box;
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
    }
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    m_processButton = new QPushButton(QStringLiteral("ปรับปัจจุบัน"), m_body);
    m_processButton->setObjectName(QStringLiteral("Button2"));
    m_exitButton = new QPushButton(QStringLiteral("เลิก"), m_body);
    m_exitButton->setObjectName(QStringLiteral("Button1"));
    buttons->addStretch(1);
    buttons->addWidget(m_processButton);
    buttons->addWidget(m_exitButton);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(m_processButton, &QPushButton::clicked, this, &Tcheck_head::Button2Click);
    connect(m_exitButton, &QPushButton::clicked, this, &Tcheck_head::Button1Click);
    connect(m_helpPicture, &ClickablePicture::clicked, this, &Tcheck_head::Image3Click);
    FormCreate();
}

Tcheck_head::~Tcheck_head() = default;

void Tcheck_head::FormCreate()
{
    m_database1.open(DatabaseKind, ConnectionString);
    m_firstActivation = true;
    for (int i = 0; i < NumberHeads::SeriesCount; ++i)
        m_labels[i]->setText(NumberHeads::label(i));
}

void Tcheck_head::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        WindowKit::fitIntoMdi(this, m_body);
        FormActivate();
    }
}

void Tcheck_head::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    if (UiIsEnglish()) {
        setWindowTitle(QStringLiteral("Fix Bill No."));
        m_title->setText(QStringLiteral("Fix Bill No."));
        m_exitButton->setText(QStringLiteral("E&xit"));
        m_processButton->setText(QStringLiteral("&Process"));
    }
    m_helpPicture->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    FindHighest();
}

void Tcheck_head::FindHighest()
{
    WaitCursor wait;
    QStringList numbers;
    QString error;
    if (!NumberHeads::findHighest(db(), numbers, &error)) {
        Prompt::current().warn(tr2(QStringLiteral("ไม่สามารถอ่านเลขที่ใบสำคัญได้... (%1)"),
                                   QStringLiteral("Cannot read the bill numbers... (%1)"))
                                   .arg(error));
        return;
    }
    showNumbers(numbers);
}

void Tcheck_head::showNumbers(const QStringList &numbers)
{
    for (int i = 0; i < m_numberBoxes.size(); ++i)
        m_numberBoxes[i]->setText(numbers.value(i));
}

QStringList Tcheck_head::shownNumbers() const
{
    QStringList out;
    for (const QLineEdit *box : m_numberBoxes)
        out << box->text();
    return out;
}

void Tcheck_head::Button2Click()
{
    NumberHeads::Outcome outcome;
    QStringList written;
    QString error;
    {
        WaitCursor wait;
        // The numbers are found again under the lock: a document saved since the window opened counts.
        outcome = NumberHeads::process(db(), &written, &error);
    }
    switch (outcome) {
    case NumberHeads::Outcome::Done:
        showNumbers(written);
        Prompt::current().inform(tr2(QStringLiteral("ดำเนินการปรับฐานข้อมูลแล้ว..."), QStringLiteral("Command Process...")));
        break;
    case NumberHeads::Outcome::NoQueRow:
        Prompt::current().warn(tr2(QStringLiteral("ไม่พบข้อมูลเลขที่ใบสำคัญ (que) ไม่สามารถดำเนินการได้..."),
                                   QStringLiteral("No bill-number row (que).  Cannot process...")));
        break;
    case NumberHeads::Outcome::Failed:
        Prompt::current().warn(
            tr2(QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Error..  Cannot process...")) +
            (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
        break;
    }
}

void Tcheck_head::Button1Click()
{
    WindowKit::closeOwnWindow(this);
}

void Tcheck_head::Image3Click()
{
    WindowKit::showHelpVideo(this, QStringLiteral("check_head"));
}

void Tcheck_head::closeEvent(QCloseEvent *event)
{
    m_database1.close();
    event->accept();
}
