#include "masterdata/cScale.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "masterdata/pricestores.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

Tfscale::Tfscale(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fscale"));
    setWindowTitle(QStringLiteral(" ระดับราคาสินค้า"));
    QVBoxLayout *layout = nullptr;
    m_body = WindowKit::scrollingBody(this, &layout);
    auto *tools = new QHBoxLayout;
    m_edit = Widgets::button(m_body, QStringLiteral("EditButton"), QStringLiteral("แ&ก้ไข "));
    m_cancel = Widgets::button(m_body, QStringLiteral("CancelButton"), QStringLiteral("&ยกเลิก"));
    m_post = Widgets::button(m_body, QStringLiteral("PostButton"), QStringLiteral("บัน&ทึก"));
    m_exit = Widgets::button(m_body, QStringLiteral("ExitButton"), QStringLiteral("เลิก"));
    for (QPushButton *b : {m_edit, m_cancel, m_post, m_exit})
        tools->addWidget(b);
    tools->addStretch(1);
    m_help = new ClickablePicture(m_body);
    m_help->setObjectName(QStringLiteral("HelpImage"));
    m_help->setCursor(Qt::PointingHandCursor);
    tools->addWidget(m_help);
    layout->addLayout(tools);

    auto *grid = new QGridLayout;
    m_levelHeading = Widgets::label(m_body, QStringLiteral("LevelLabel"), QStringLiteral("ระดับที่"));
    m_qtyHeading = Widgets::label(m_body, QStringLiteral("QtyLabel"), QStringLiteral("จำนวนหน่วย"));
    grid->addWidget(m_levelHeading, 0, 0);
    grid->addWidget(m_qtyHeading, 0, 1);
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(Widgets::label(m_body, QStringLiteral("Level%1Label").arg(i + 1), QString::number(i + 1)),
                        i + 1, 0);
        QLineEdit *box = Widgets::lineEdit(m_body, QStringLiteral("scale%1").arg(i + 1), 15);
        box->installEventFilter(this);
        grid->addWidget(box, i + 1, 1);
        m_boxes << box;
    }
    layout->addLayout(grid);
    layout->addStretch(1);

    connect(m_edit, &QPushButton::clicked, this, &Tfscale::EditClick);
    connect(m_cancel, &QPushButton::clicked, this, &Tfscale::CancelClick);
    connect(m_post, &QPushButton::clicked, this, &Tfscale::PostClick);
    connect(m_exit, &QPushButton::clicked, this, &Tfscale::ExitClick);
    connect(m_help, &ClickablePicture::clicked, this, &Tfscale::HelpClick);
    m_conn.open(DatabaseKind, ConnectionString,
                QStringLiteral("scale_%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
}

Tfscale::~Tfscale() = default;

void Tfscale::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        WindowKit::fitIntoMdi(this, m_body);
        FormActivate();
    }
}

void Tfscale::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    m_help->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    if (uiLang() != UiLang::Thai) {
        setWindowTitle(QStringLiteral(" Scale Price "));
        m_edit->setText(QStringLiteral("&Edit"));
        m_cancel->setText(QStringLiteral("&Cancel"));
        m_post->setText(QStringLiteral("&Post"));
        m_exit->setText(QStringLiteral("E&xit"));
        m_levelHeading->setText(QStringLiteral("Level"));
        m_qtyHeading->setText(QStringLiteral("QTY."));
    }
    ScaleEditState = QStringLiteral("normal");
    showRow();
    setEditing(false);
}

void Tfscale::showRow()
{
    const auto values = ScaleStore(m_conn.db()).read();
    for (int i = 0; i < 5; ++i)
        m_boxes[i]->setText(values[i]);
}

void Tfscale::setEditing(bool on)
{
    for (QLineEdit *b : m_boxes)
        b->setReadOnly(!on);
    m_exit->setEnabled(!on);
    m_edit->setEnabled(!on);
    m_cancel->setEnabled(on);
    m_post->setEnabled(on);
}

void Tfscale::EditClick()
{
    ScaleEditState = QStringLiteral("edit");
    setEditing(true);
    m_boxes[0]->setFocus();
}

void Tfscale::CancelClick()
{
    ScaleEditState = QStringLiteral("normal");
    showRow();
    setEditing(false);
}

void Tfscale::PostClick()
{
    if (ScaleEditState != QLatin1String("edit"))
        return;
    std::array<QString, 5> typed;
    for (int i = 0; i < 5; ++i)
        typed[i] = m_boxes[i]->text();
    switch (ScaleStore(m_conn.db()).save(typed)) {
    case ScaleStore::Result::Incomplete:
        Prompt::current().inform(QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"), windowTitle());
        return;
    case ScaleStore::Result::Failed:
        // A missing row is a failed save too: the state stays for another try.
        Prompt::current().inform(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), windowTitle());
        return;
    case ScaleStore::Result::Ok:
        break;
    }
    ScaleEditState = QStringLiteral("normal");
    showRow();
    setEditing(false);
}

void Tfscale::ExitClick()
{
    WindowKit::closeOwnWindow(this);
}

void Tfscale::HelpClick()
{
    WindowKit::showHelpVideo(this, QStringLiteral("ref_level"));
}

bool Tfscale::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int i = m_boxes.indexOf(static_cast<QLineEdit *>(watched));
        if (i >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            m_boxes[(i + 1) % 5]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfscale::closeEvent(QCloseEvent *event)
{
    m_conn.close();
    event->accept();
}
