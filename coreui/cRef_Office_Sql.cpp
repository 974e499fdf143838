/*
 * Shows the office record in line edits and writes it back: values go from OfficeSettings::load to
 * the edits, and through shownValues to OfficeSettings::save. The constructor builds the widgets,
 * opens the connection and loads; the first show adds the captions in the chosen language, the
 * logo and the read-only state. m_state steers the rest: the edit button sets it to "edit", cancel
 * returns it to "normal" and reloads, and both saving and the question on closing depend on it. A
 * successful save closes the connection and ends the program.
 */
#include "coreui/cRef_Office_Sql.h"

#include "core/lang.h"
#include "core/programend.h"
#include "core/prompt.h"
#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/windowkit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TRef_Office_Sql::TRef_Office_Sql(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ref_Office_Sql"));
    setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิง สถานประกอบการ"));
    QVBoxLayout *layout = nullptr;
    m_body = WindowKit::scrollingBody(this, &layout);

    m_toolbar = WindowKit::addEditToolbar(m_body, layout, QStringLiteral("&บันทึก"), QStringLiteral("เลิก"));

    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    auto *grid = new QGridLayout;
    row->addLayout(grid, 1);
    m_logo = new QLabel(m_body);
    m_logo->setObjectName(QStringLiteral("Image1"));
    m_logo->setFixedSize(160, 120);
    m_logo->setAlignment(Qt::AlignCenter);
    row->addWidget(m_logo, 0, Qt::AlignTop);

    int r = 0;
    // Adds one row and moves r to the next. A width of 0 sets no upper limit. The maximum length
    // also cuts text set by code, so a longer stored value is shown shortened. The order of the
    // calls becomes the order of m_labels, on which FormActivate relies.
    auto box = [&](const char *name, const char *caption, int maxLength, int width) {
        auto *label = new QLabel(QString::fromUtf8(caption), m_body);
        auto *edit = new QLineEdit(m_body);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        if (width > 0)
            edit->setMaximumWidth(width);
        label->setBuddy(edit);
        m_labels << label;
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        ++r;
        return edit;
    };
    m_nameBox = box("Edit1", "ชื่อสถานประกอบการ", OfficeSettings::NameLength, 0);
    m_officeCodeBox = box("Edit2", "รหัส สนง. / สาขา", 3, 70);
    m_officeCodeHint = new QLabel(QStringLiteral("3 หลัก (เช่น 000  001  002  999)"), m_body);
    // box() has already advanced r, so r - 1 is the row just added: after two boxes r is 2 and the
    // hint goes to row 1, into the cell of the code edit.
    grid->addWidget(m_officeCodeHint, r - 1, 1, Qt::AlignRight);
    m_taxIdBox = box("Edit3", "เลขประจำตัวผู้เสียภาษี", OfficeSettings::TaxIdLength, 200);
    m_address1Box = box("Edit4", "ที่อยู่", OfficeSettings::AddressLength, 0);
    m_address2Box = box("Edit5", "ต./แขวง  อ./เขต", OfficeSettings::AddressLength, 0);
    m_provinceBox = box("Edit6", "จังหวัด", OfficeSettings::ProvinceLength, 320);
    m_zipBox = box("Edit7", "รหัสไปรษณีย์", OfficeSettings::ZipLength, 90);
    m_telBox = box("Edit8", "โทร.", OfficeSettings::TelLength, 260);
    m_faxBox = box("Edit9", "แฟกซ์", OfficeSettings::FaxLength, 260);
    m_emailBox = box("Edit10", "E-Mail", OfficeSettings::EmailLength, 420);
    grid->setColumnStretch(1, 1);
    m_nameBox->setMinimumWidth(460);
    layout->addStretch(1);

    // Enter moves on through the boxes, the e-mail box back to the name.
    QLineEdit *ring[] = {m_nameBox,     m_officeCodeBox, m_taxIdBox, m_address1Box, m_address2Box,
                         m_provinceBox, m_zipBox,        m_telBox,   m_faxBox,      m_emailBox};
    // The modulo closes the ring: i = 9 gives (9 + 1) % 10 = 0, the name box. Both tens must match
    // the number of entries in ring.
    for (int i = 0; i < 10; ++i) {
        QLineEdit *next = ring[(i + 1) % 10];
        connect(ring[i], &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }
    connect(m_toolbar.edit, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton3Click);
    connect(m_toolbar.cancel, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton6Click);
    connect(m_toolbar.save, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton8Click);
    connect(m_toolbar.exit, &QPushButton::clicked, this, &TRef_Office_Sql::SpeedButton2Click);
    // Esc closes the window as it closes a dialog; with edits not saved closeEvent asks first.
    WindowKit::closeOnEscape(this);
    connect(m_toolbar.help, &ClickablePicture::clicked, this, &TRef_Office_Sql::Image3Click);
    // Has to come last, because it loads the record into edits that must exist by then.
    FormCreate();
}

TRef_Office_Sql::~TRef_Office_Sql() = default;

// The connection is opened first, since the load reads through db(). A failed read therefore warns
// during construction, before the window is shown.
void TRef_Office_Sql::FormCreate()
{
    m_database1.open(DatabaseKind, ConnectionString);
    m_state = QStringLiteral("normal");
    DataSource1DataChange();
}

// Qt also sends a show event when a minimized window is restored, so the flag limits the fitting
// and the setup to the first one.
void TRef_Office_Sql::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        WindowKit::fitIntoMdi(this, m_body);
        FormActivate();
    }
}

void TRef_Office_Sql::FormActivate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    browseToolbar();
    m_toolbar.help->load(StartUp::appFile(QStringLiteral("pict_help.jpg")), QStringLiteral("?"));
    if (UiIsEnglish()) {
        setWindowTitle(QStringLiteral(" OFFICE "));
        m_toolbar.applyEnglishCaptions();
        // Same order as the box() calls, as captions[i] goes to m_labels[i]: index 2 is the tax
        // number. A new box needs an entry here too, or the loop, which runs over m_labels, reads
        // past the end of this array.
        const char *captions[] = {"Office Name", "Office No / Branch normal = 000",
                                  "Tax ID.",     "Address",
                                  "Address2",    "Province",
                                  "Zip",         "Tel",
                                  "Fax",         "Email"};
        for (int i = 0; i < m_labels.size(); ++i)
            m_labels[i]->setText(QLatin1String(captions[i]));
        m_officeCodeHint->setText(QStringLiteral("<3 digits>"));
    }
    setBoxesReadOnly(true);
    const QPixmap logo(StartUp::appFile(QStringLiteral("logo.bmp")));
    // A file that cannot be read gives a null pixmap and the label stays empty. Otherwise the
    // picture is fitted into 160 x 120 with its proportions kept: 800 x 300 is scaled by 0.2 to
    // 160 x 60.
    if (!logo.isNull())
        m_logo->setPixmap(logo.scaled(m_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Serves both the first load and cancel. After a failed read it returns before touching an edit,
// so the texts shown until then stay.
void TRef_Office_Sql::DataSource1DataChange()
{
    OfficeSettingsValues v;
    QString error;
    if (!OfficeSettings::load(db(), v, &error)) {
        Prompt::current().warn(
            tr2(QStringLiteral("อ่านข้อมูลสถานประกอบการไม่ได้ (%1)"), QStringLiteral("Cannot read the office data (%1)"))
                .arg(error));
        return;
    }
    m_nameBox->setText(v.name);
    m_officeCodeBox->setText(v.officeCode);
    m_taxIdBox->setText(v.taxId);
    m_address1Box->setText(v.address1);
    m_address2Box->setText(v.address2);
    m_provinceBox->setText(v.province);
    m_zipBox->setText(v.zip);
    m_telBox->setText(v.tel);
    m_faxBox->setText(v.fax);
    m_emailBox->setText(v.email);
}

OfficeSettingsValues TRef_Office_Sql::shownValues() const
{
    OfficeSettingsValues v;
    v.name = m_nameBox->text();
    v.officeCode = OfficeCode; // never typed here
    v.taxId = m_taxIdBox->text();
    v.address1 = m_address1Box->text();
    v.address2 = m_address2Box->text();
    v.province = m_provinceBox->text();
    v.zip = m_zipBox->text();
    v.tel = m_telBox->text();
    v.fax = m_faxBox->text();
    v.email = m_emailBox->text();
    return v;
}

// The code edit is locked on either call, because shownValues does not read it and typing there
// would have no effect on the save.
void TRef_Office_Sql::setBoxesReadOnly(bool readOnly)
{
    for (QLineEdit *e :
         {m_nameBox, m_taxIdBox, m_address1Box, m_address2Box, m_provinceBox, m_zipBox, m_telBox, m_faxBox, m_emailBox})
        e->setReadOnly(readOnly);
    m_officeCodeBox->setReadOnly(true);
}

void TRef_Office_Sql::browseToolbar()
{
    m_toolbar.setEditing(false);
}

// Editing starts from the texts on screen, without a new read. The code box is set to the shared
// OfficeCode, the value shownValues hands to the save, so that screen and saved record agree.
void TRef_Office_Sql::SpeedButton3Click()
{
    m_state = QStringLiteral("edit");
    m_officeCodeBox->setText(OfficeCode);
    m_toolbar.setEditing(true);
    setBoxesReadOnly(false);
    m_nameBox->setFocus();
}

// Drops the edits by reading the record again. Locking the boxes before the reload does no harm,
// since read-only stops the user's typing but not setText.
void TRef_Office_Sql::SpeedButton6Click()
{
    browseToolbar();
    setBoxesReadOnly(true);
    m_state = QStringLiteral("normal");
    DataSource1DataChange();
}

// A result other than Saved returns with m_state still "edit", so the user can correct the input
// and save again, and closing still asks.
void TRef_Office_Sql::SpeedButton8Click()
{
    if (m_state != QLatin1String("edit"))
        return;
    QString message;
    const OfficeSettings::SaveResult r = OfficeSettings::save(db(), shownValues(), &message);
    if (r != OfficeSettings::SaveResult::Saved) {
        if (!message.isEmpty())
            Prompt::current().warn(message);
        if (r == OfficeSettings::SaveResult::EmptyName)
            m_taxIdBox->setFocus();
        return;
    }
    // Reset before the program ends, so that a closeEvent from here on finds no open edit and asks
    // nothing.
    m_state = QStringLiteral("normal");
    if (uiLang() != UiLang::Lao)
        Prompt::current().inform(
            UiIsEnglish() ? QStringLiteral("Program will close now. After open!  new configuration will effict. ")
                          : QStringLiteral("โปรแกรมนี้จะปิดตัวเองทันที เมื่อเปิดขึ้นมาใหม่ ค่าที่ตั้งไว้จึงจะมีผล "));
    m_database1.close();
    ProgramEnd::now();
}

void TRef_Office_Sql::SpeedButton2Click()
{
    WindowKit::closeOwnWindow(this);
}

void TRef_Office_Sql::Image3Click()
{
    WindowKit::showHelpVideo(this, QStringLiteral("ref_office"));
}

// Outside the edit state && stops at its first operand and nothing is asked. When the user
// declines, the event is ignored and the connection stays open for the window that remains.
void TRef_Office_Sql::closeEvent(QCloseEvent *event)
{
    if (m_state == QLatin1String("edit") && !Prompt::current().askYesNo(WindowKit::discardEditsQuestion())) {
        event->ignore();
        return;
    }
    m_database1.close();
    event->accept();
}
