#include "masterdata/cfscale_mix.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

namespace
{
} // namespace

Tfscale_mix::Tfscale_mix(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fscale_mix"));
    setWindowTitle(QStringLiteral(" จำนวนสินค้าที่ขายแบบคละ"));
    QVBoxLayout *layout = nullptr;
    m_body = WindowKit::scrollingBody(this, &layout);
    auto *tools = new QHBoxLayout;
    m_add = Widgets::button(m_body, QStringLiteral("AddButton"), QStringLiteral("เ&พิ่ม"));
    m_edit = Widgets::button(m_body, QStringLiteral("EditButton"), QStringLiteral("แ&ก้ไข "));
    m_delete = Widgets::button(m_body, QStringLiteral("DeleteButton"), QStringLiteral("ล&บ"));
    m_cancel = Widgets::button(m_body, QStringLiteral("CancelButton"), QStringLiteral("&ยกเลิก"));
    m_post = Widgets::button(m_body, QStringLiteral("PostButton"), QStringLiteral("บัน&ทึก"));
    m_exit = Widgets::button(m_body, QStringLiteral("ExitButton"), QStringLiteral("เลิก"));
    for (QPushButton *b : {m_add, m_edit, m_delete, m_cancel, m_post, m_exit})
        tools->addWidget(b);
    tools->addStretch(1);
    m_help = new ClickablePicture(m_body);
    m_help->setObjectName(QStringLiteral("HelpImage"));
    m_help->setCursor(Qt::PointingHandCursor);
    tools->addWidget(m_help);
    layout->addLayout(tools);

    auto *boxes = new QGridLayout;
    m_codeLabel = Widgets::label(m_body, QStringLiteral("CodeLabel"), QStringLiteral("รหัสกลุ่ม"));
    m_code = Widgets::lineEdit(m_body, QStringLiteral("pro_mix"), 5);
    boxes->addWidget(m_codeLabel, 1, 0);
    boxes->addWidget(m_code, 2, 0);
    for (int i = 0; i < 3; ++i) {
        m_levelLabels << Widgets::label(m_body, QStringLiteral("Level%1Label").arg(i + 1),
                                        QStringLiteral("ระดับที่ %1").arg(i + 1));
        m_qtyLabels << Widgets::label(m_body, QStringLiteral("Qty%1Label").arg(i + 1), QStringLiteral("จำนวน >= "));
        m_qty << Widgets::lineEdit(m_body, QStringLiteral("pro_qty%1").arg(i + 1), 15);
        m_price << Widgets::lineEdit(m_body, QStringLiteral("pro_price%1").arg(i + 1), 15);
        m_price.last()->setVisible(false); // group prices are kept, never typed here
        boxes->addWidget(m_levelLabels.last(), 0, i + 1);
        boxes->addWidget(m_qtyLabels.last(), 1, i + 1);
        boxes->addWidget(m_qty.last(), 2, i + 1);
    }
    m_nameLabel = Widgets::label(m_body, QStringLiteral("NameLabel"), QStringLiteral("ชื่อกลุ่มสินค้า"));
    m_name = Widgets::lineEdit(m_body, QStringLiteral("attrib"), 40);
    m_name->setMinimumWidth(260);
    boxes->addWidget(m_nameLabel, 1, 4);
    boxes->addWidget(m_name, 2, 4);
    layout->addLayout(boxes);

    m_grid = Widgets::grid(m_body, QStringLiteral("GroupGrid"));
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels(QStringList{"รหัสกลุ่ม", "ชื่อกลุ่มสินค้า", "จำนวน >= ", "จำนวน >= ", "จำนวน >= "});
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->setMinimumHeight(240);
    layout->addWidget(m_grid, 1);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showCurrent(); });

    for (QLineEdit *b : QList<QLineEdit *>{m_code, m_qty[0], m_qty[1], m_qty[2], m_name})
        b->installEventFilter(this);
    connect(m_qty[0], &QLineEdit::textChanged, this, &Tfscale_mix::Quantity1Change);
    connect(m_qty[1], &QLineEdit::textChanged, this, &Tfscale_mix::Quantity2Change);
    connect(m_add, &QPushButton::clicked, this, &Tfscale_mix::AddClick);
    connect(m_edit, &QPushButton::clicked, this, &Tfscale_mix::EditClick);
    connect(m_delete, &QPushButton::clicked, this, &Tfscale_mix::DeleteClick);
    connect(m_cancel, &QPushButton::clicked, this, &Tfscale_mix::CancelClick);
    connect(m_post, &QPushButton::clicked, this, &Tfscale_mix::PostClick);
    connect(m_exit, &QPushButton::clicked, this, &Tfscale_mix::ExitClick);
    connect(m_help, &ClickablePicture::clicked, this, &Tfscale_mix::HelpClick);
    m_conn.open(DatabaseKind, ConnectionString,
                QStringLiteral("scale_mix_%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
}

Tfscale_mix::~Tfscale_mix() = default;

void Tfscale_mix::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        WindowKit::fitIntoMdi(this, m_body);
        FormActivate();
    }
}

void Tfscale_mix::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    MixEditState = QStringLiteral("normal");
    m_help->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    if (UiIsEnglish()) {
        setWindowTitle(QStringLiteral(" Promotion Price "));
        m_add->setText(QStringLiteral("&Add"));
        m_edit->setText(QStringLiteral("&Edit"));
        m_delete->setText(QStringLiteral("&Delete"));
        m_cancel->setText(QStringLiteral("&Cancel"));
        m_post->setText(QStringLiteral("&Post"));
        m_exit->setText(QStringLiteral("E&xit"));
        m_codeLabel->setText(QStringLiteral("Product Group No."));
        m_nameLabel->setText(QStringLiteral("Product Group Name"));
        for (int i = 0; i < 3; ++i) {
            m_levelLabels[i]->setText(QStringLiteral("Level %1").arg(i + 1));
            m_qtyLabels[i]->setText(QStringLiteral("QTY >="));
        }
        m_model->setHorizontalHeaderLabels(QStringList{"Group No", "Group Name", "Qty >=", "Qty >=", "Qty >="});
    }
    reload(0);
    setEditing(false);
}

int Tfscale_mix::currentRow() const
{
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
}

void Tfscale_mix::setCurrentRow(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        m_grid->setCurrentIndex(m_model->index(row, 0));
}

void Tfscale_mix::reload(int currentAfter)
{
    m_groups = MixGroupStore(m_conn.db()).groups().value_or(QList<MixGroup>{});
    m_model->setRowCount(0);
    for (const MixGroup &g : m_groups) {
        QList<QStandardItem *> row{new QStandardItem(g.code), new QStandardItem(g.name)};
        for (Money q : g.quantities)
            row << new QStandardItem(q.toPlainText());
        m_model->appendRow(row);
    }
    const int row = currentAfter < 0 ? m_model->rowCount() - 1 : std::min(currentAfter, int(m_model->rowCount()) - 1);
    setCurrentRow(row);
    showCurrent();
}

void Tfscale_mix::showCurrent()
{
    if (MixEditState == QLatin1String("add"))
        return;
    const int row = currentRow();
    const MixGroup g = row >= 0 && row < m_groups.size() ? m_groups[row] : MixGroup{};
    m_code->setText(g.code);
    m_name->setText(g.name);
    for (int i = 0; i < 3; ++i) {
        m_qty[i]->setText(row >= 0 ? g.quantities[i].toPlainText() : QString());
        m_price[i]->setText(row >= 0 ? g.prices[i].toPlainText() : QString());
    }
}

void Tfscale_mix::setEditing(bool on)
{
    for (QLineEdit *b : QList<QLineEdit *>{m_code, m_qty[0], m_qty[1], m_qty[2], m_name})
        b->setReadOnly(!on);
    m_grid->setEnabled(!on);
    for (QPushButton *b : {m_add, m_exit, m_edit, m_delete})
        b->setEnabled(!on);
    m_cancel->setEnabled(on);
    m_post->setEnabled(on);
}

bool Tfscale_mix::MixGroupExists(const QString &code)
{
    if (!MixGroupStore(m_conn.db()).exists(code))
        return false;
    Prompt::current().inform(QStringLiteral("รหัสข้อมูลซ้ำ ..."), windowTitle());
    return true;
}

void Tfscale_mix::AddClick()
{
    MixEditState = QStringLiteral("add");
    setEditing(true);
    m_code->clear();
    m_name->clear();
    for (int i = 0; i < 3; ++i) {
        m_qty[i]->setText(QStringLiteral("1"));
        m_price[i]->setText(QStringLiteral("0"));
    }
    m_code->setFocus();
}

void Tfscale_mix::EditClick()
{
    if (currentRow() < 0)
        return;
    MixEditState = QStringLiteral("edit");
    m_returnRow = currentRow();
    setEditing(true);
    m_code->setFocus();
}

void Tfscale_mix::CodeExit()
{
    if (MixEditState != QLatin1String("add"))
        return;
    if (MixGroupExists(m_code->text())) {
        m_code->setFocus();
        m_post->setEnabled(false);
    } else {
        m_post->setEnabled(true);
    }
}

void Tfscale_mix::Quantity1Change(const QString &text)
{
    if (MixEditState == QLatin1String("add"))
        m_qty[1]->setText(text);
}

void Tfscale_mix::Quantity2Change(const QString &text)
{
    if (MixEditState == QLatin1String("add"))
        m_qty[2]->setText(text);
}

bool Tfscale_mix::below(int i)
{
    const auto a = Money::parse(m_qty[i - 1]->text().trimmed());
    const auto b = Money::parse(m_qty[i]->text().trimmed());
    return a && b && *b < *a;
}

void Tfscale_mix::Quantity2Exit()
{
    if (MixEditState == QLatin1String("normal") || !below(1))
        return;
    Prompt::current().inform(QStringLiteral("ข้อมูลจะต้องเท่ากับ หรือมากว่าระดับก่อนหน้านี้..."), windowTitle());
    m_qty[1]->setFocus();
}

void Tfscale_mix::Quantity3Exit()
{
    if (MixEditState == QLatin1String("normal") || !below(2))
        return;
    Prompt::current().inform(QStringLiteral("ข้อมูลจะต้องเท่ากับ หรือมากว่าระดับก่อนหน้านี้..."), windowTitle());
    m_qty[2]->setFocus();
}

void Tfscale_mix::PostClick()
{
    const bool adding = MixEditState == QLatin1String("add");
    if (!adding && MixEditState != QLatin1String("edit"))
        return;
    const qint64 key = !adding && m_returnRow >= 0 && m_returnRow < m_groups.size() ? m_groups[m_returnRow].autoKey : 0;
    const auto result =
        MixGroupStore(m_conn.db())
            .save(adding, key, m_code->text(), m_name->text(), {m_qty[0]->text(), m_qty[1]->text(), m_qty[2]->text()},
                  {m_price[0]->text(), m_price[1]->text(), m_price[2]->text()});
    switch (result) {
    case MixGroupStore::Result::Incomplete:
        Prompt::current().inform(QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"), windowTitle());
        return;
    case MixGroupStore::Result::Duplicate:
        // A rename onto another group's code would make Delete take both groups.
        Prompt::current().inform(QStringLiteral("รหัสข้อมูลซ้ำ ..."), windowTitle());
        m_code->setFocus();
        return;
    case MixGroupStore::Result::Failed:
        Prompt::current().inform(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), windowTitle());
        return;
    case MixGroupStore::Result::Ok:
        break;
    }
    MixEditState = QStringLiteral("normal");
    setEditing(false);
    reload(adding ? -1 : m_returnRow);
}

void Tfscale_mix::CancelClick()
{
    MixEditState = QStringLiteral("normal");
    setEditing(false);
    if (m_returnRow >= 0)
        setCurrentRow(m_returnRow);
    showCurrent();
}

void Tfscale_mix::DeleteClick()
{
    if (MixEditState != QLatin1String("normal") || currentRow() < 0)
        return;
    if (!Prompt::current().askYesNo(tr2(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Delete now ?")),
                                    windowTitle()))
        return;
    if (!MixGroupStore(m_conn.db()).remove(m_code->text())) {
        Prompt::current().inform(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), windowTitle());
        return;
    }
    reload(-1);
}

void Tfscale_mix::ExitClick()
{
    WindowKit::closeOwnWindow(this);
}

void Tfscale_mix::HelpClick()
{
    WindowKit::showHelpVideo(this, QStringLiteral("ref_promotion"));
}

bool Tfscale_mix::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !m_checking) {
        m_checking = true; // a message takes the focus: no second check meanwhile
        if (watched == m_code)
            CodeExit();
        else if (watched == m_qty[1])
            Quantity2Exit();
        else if (watched == m_qty[2])
            Quantity3Exit();
        m_checking = false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const bool editing = MixEditState != QLatin1String("normal");
            if (watched == m_code)
                m_qty[0]->setFocus();
            else if (watched == m_qty[0])
                m_qty[1]->setFocus();
            else if (watched == m_qty[1])
                m_qty[2]->setFocus();
            else if (watched == m_qty[2])
                m_name->setFocus();
            else if (watched == m_name && editing)
                m_post->setFocus();
            else
                return QWidget::eventFilter(watched, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfscale_mix::closeEvent(QCloseEvent *event)
{
    m_conn.close();
    event->accept();
}
