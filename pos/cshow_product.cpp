/*
 * Finds a product by typing the start of its code or name, with a grid, navigation buttons and a
 * picture that follow the current row. Typing, the buttons and a change of order all go through
 * moveTo, whose change of current row calls rowChanged to refresh the search field, the picture
 * and its label. The selected radio button sets both the sort order and the column that is
 * searched. The model reads through the dialog's own connection, so it is created after the
 * connection opens and deleted before it closes.
 */
#include "pos/cshow_product.h"

#include "core/lang.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "coreui/widgetfactory.h"
#include "pos/poslists.h"
#include "pos/poslookups.h"
#include "pos/pospictures.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

Tshow_product::Tshow_product(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("show_product"));
    setWindowTitle(QStringLiteral("การค้นหาสินค้า"));
    auto *root = new QGridLayout(this);
    Label3 = Widgets::label(this, QStringLiteral("Label3"), QStringLiteral("ค้นหาสินค้า"));
    QFont f = Label3->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label3->setFont(f);
    root->addWidget(Label3, 0, 0); // the picture takes the right-hand column from the top

    auto *radios = new QHBoxLayout;
    m_radioCaption = Widgets::label(this, QStringLiteral("RadioGroup1"), QStringLiteral("  ค้นหาโดย  "));
    radios->addWidget(m_radioCaption);
    const char *items[] = {"รหัสสินค้า", "ชื่อสินค้า"};
    for (int i = 0; i < 2; ++i) {
        auto *r = new QRadioButton(QString::fromUtf8(items[i]), this);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // clicked is not emitted by setChecked, so the preselection below does not start a reload
        // before the model exists.
        connect(r, &QRadioButton::clicked, this, &Tshow_product::RadioGroup1Click);
        radios->addWidget(r);
        RadioGroup1 << r;
    }
    RadioGroup1[0]->setChecked(true);
    radios->addStretch();
    root->addLayout(radios, 1, 0, 1, 2);

    auto *search = new QHBoxLayout;
    Label1 = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("ค้นหาโดย"));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"));
    search->addWidget(Label1);
    search->addWidget(Edit1, 1);
    root->addLayout(search, 2, 0);
    root->setRowStretch(3, 1);

    // The list below across the window, so its four columns show whole; the picture above it.
    DBGrid1 = Widgets::grid(this, QStringLiteral("DBGrid1"));
    // Rows of one height and no row numbers: a list of every product is laid out at once.
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    root->addWidget(DBGrid1, 4, 0, 1, 2);

    auto *side = new QVBoxLayout;
    Image1 = Widgets::label(this, QStringLiteral("Image1"), QString());
    Image1->setFixedSize(186, 186);
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Label2 = Widgets::label(this, QStringLiteral("Label2"), QString());
    side->addWidget(Image1);
    side->addWidget(Label2);
    root->addLayout(side, 0, 1, 4, 1);

    auto *bottom = new QHBoxLayout;
    const char *nav[] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        auto *b = Widgets::dialogButton(this, QStringLiteral("DBNavigator1_%1").arg(i), QString::fromLatin1(nav[i]));
        b->setFixedWidth(40);
        connect(b, &QPushButton::clicked, this, [this, i] {
            const int rows = m_model->rowCount();
            // The target is held within the list: with 10 rows, "<" on row 0 gives -1 and stays at
            // 0, and ">" on row 9 gives 10 and stays at 9.
            const int cur = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
            const int to[] = {0, cur - 1, cur + 1, rows - 1};
            moveTo(qBound(0, to[i], rows - 1));
        });
        bottom->addWidget(b);
        DBNavigator1 << b;
    }
    bottom->addStretch();
    Button1 = Widgets::dialogButton(this, QStringLiteral("Button1"), QStringLiteral("กลับ ESC"));
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(Button1);
    root->addLayout(bottom, 5, 0, 1, 2);

    connect(Edit1, &QLineEdit::textEdited, this, &Tshow_product::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tshow_product::Edit1KeyPress);
    // A click on the row that is already current raises no row change, so the field is filled here
    // as well.
    connect(DBGrid1, &QTableView::clicked, this,
            [this](const QModelIndex &i) { Edit1->setText(m_model->cell(i.row(), order())); });
    Edit1->installEventFilter(this);
    setGeometry(50, 25, 624, 505);

    m_database1.open(DatabaseKind, ConnectionString);
    m_model = new ProductSearchModel(m_database1.db(), this);
    DBGrid1->setModel(m_model);
    // setModel gives the grid a new selection model, so this connection has to come after it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    rowChanged(current.row());
            });
    FormCreate();
}

Tshow_product::~Tshow_product()
{
    // The grid lets go of the model first, then the model is deleted while its connection is still
    // open. Left to the parent, the model would be destroyed after the connection had been closed.
    // Deleting it here also takes it off the parent's list of children, so it is not deleted
    // twice.
    DBGrid1->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    m_database1.close();
}

// The result serves as sort order and as column number: 0 is the code, 1 the name.
int Tshow_product::order() const
{
    return RadioGroup1[1]->isChecked() ? 1 : 0;
}

void Tshow_product::FormCreate()
{
    const bool english = uiLang() != UiLang::Thai;
    if (english) {
        setWindowTitle(QStringLiteral("Search Product"));
        Button1->setText(QStringLiteral("ESC Exit"));
        Label1->setText(QStringLiteral("Search"));
        Label3->setText(QStringLiteral("Search Product"));
        m_radioCaption->setText(QStringLiteral(" Search Order "));
        RadioGroup1[0]->setText(QStringLiteral("Product No"));
        RadioGroup1[1]->setText(QStringLiteral("Product Name"));
    }
    m_model->setTitles(english ? QStringList{QStringLiteral("Product No"), QStringLiteral("Product Name"),
                                             QStringLiteral("Lot Default"), QStringLiteral("Quantity")}
                               : QStringList{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                                             QStringLiteral("คุณลักษณะ"), QStringLiteral("จำนวน")});
    // Loads the first list, in code order, as the first radio button is preselected.
    RadioGroup1Click();
    const int widths[] = {110, 187, 135, 82};
    for (int i = 0; i < 4; ++i)
        DBGrid1->horizontalHeader()->resizeSection(i, widths[i]);
}

void Tshow_product::RadioGroup1Click()
{
    QString error;
    // The reload is skipped when the connection is not open; error is then still empty and the
    // connection's own text is shown instead.
    if (!m_database1.isOpen() || !m_model->reload(order(), &error))
        Prompt::current().warn(error.isEmpty() ? m_database1.errorText() : error);
    if (m_model->rowCount() > 0)
        moveTo(0);
    // moveTo has just written the first row's text into the field. When the focus enters the
    // field, eventFilter clears it, ready for typing.
    Edit1->setFocus();
}

bool Tshow_product::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the search field starts a new search.
    if (watched == Edit1 && event->type() == QEvent::FocusIn)
        Edit1->clear();
    // The event is passed on, so the field still handles its focus as usual. clear() does not emit
    // textEdited, so the current row stays where it is.
    return QDialog::eventFilter(watched, event);
}

void Tshow_product::moveTo(int row)
{
    const QModelIndex i = m_model->index(row, 0);
    DBGrid1->setCurrentIndex(i);
    DBGrid1->selectRow(row);
    DBGrid1->scrollTo(i);
}

void Tshow_product::Edit1Change()
{
    const QString typed = Edit1->text();
    // Without a match the typed text and the current row both stay as they are.
    const int row = m_model->locate(order(), typed);
    if (row < 0)
        return;
    // moveTo calls rowChanged before it returns. The flag keeps rowChanged from writing the field,
    // which is filled below together with its selection.
    m_typing = true;
    moveTo(row);
    m_typing = false;
    // The field shows the whole code or name; the part not typed is selected, so typing on
    // narrows the search instead of adding to the whole text.
    const QString whole = m_model->cell(row, order());
    // setText does not emit textEdited, so this does not start another search. For example, typing
    // "AB" with a match "AB123" selects 3 characters from position 2; typing "1" next replaces
    // them and searches for "AB1".
    Edit1->setText(whole);
    Edit1->setSelection(typed.size(), whole.size() - typed.size());
}

void Tshow_product::rowChanged(int row)
{
    if (!m_typing)
        Edit1->setText(m_model->cell(row, order()));
    // The picture is looked up by the code in column 0, also when the search is by name.
    const PosPictures::Shown s = PosPictures::showProductPicture(Image1, m_model->cell(row, 0));
    Label2->setText(s.label);
}

// Enter takes over the current row's text and moves on to the grid. Coming back to the field
// clears it for a new search.
void Tshow_product::Edit1KeyPress()
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (i.isValid())
        Edit1->setText(m_model->cell(i.row(), order()));
    DBGrid1->setFocus();
}
