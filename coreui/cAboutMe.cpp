/*
 * Shows program and database details in a small read-only window. The constructor builds the
 * labels and calls FormCreate, which fills in what is known at once: version, database kind and
 * the text file. The network addresses wait for the first showEvent, which runs FormActivate a
 * single time and also fits the window into the work area.
 */
#include "coreui/cAboutMe.h"

#include "core/sharedvars.h"
#include "core/startup.h"
#include "coreui/windowkit.h"
#include "platform/shell/shell.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TAboutMe::TAboutMe(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AboutMe"));
    setWindowTitle(QStringLiteral("เกี่ยวกับเรา"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(QStringLiteral("Serento  Tandoro"), this);
    m_title->setObjectName(QStringLiteral("Label1"));
    QFont f = m_title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 8);
    m_title->setFont(f);
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle = new QLabel(QStringLiteral("โปรแกรมบริหารร้านค้า ซื้อ-ขาย สต๊อกสินค้า และจุดขายหน้าร้าน"), this);
    m_subtitle->setObjectName(QStringLiteral("Label2"));
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("Label3"));
    m_version->setAlignment(Qt::AlignCenter);
    m_databaseKind = new QLabel(this);
    m_databaseKind->setObjectName(QStringLiteral("Label4"));
    m_databaseKind->setAlignment(Qt::AlignCenter);
    m_addresses = new QLabel(QStringLiteral("IP "), this);
    m_addresses->setObjectName(QStringLiteral("Label5"));
    m_addresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setReadOnly(true);
    m_text->setMinimumSize(460, 180);
    m_closePicture = new ClickablePicture(this);
    m_closePicture->setObjectName(QStringLiteral("Image1"));
    m_closePicture->setToolTip(QStringLiteral("เลิก... ครับ"));
    m_closePicture->setCursor(Qt::PointingHandCursor);
    m_closePicture->setText(QStringLiteral("[ X ]"));

    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
    layout->addWidget(m_version);
    layout->addWidget(m_databaseKind);
    layout->addWidget(m_addresses);
    layout->addWidget(m_text, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_closePicture);
    layout->addLayout(bottom);
    connect(m_closePicture, &ClickablePicture::clicked, this, &TAboutMe::Image1Click);
    // Has to come last: FormCreate writes into the labels and the text box made above.
    FormCreate();
}

QStringList TAboutMe::LocalIpAddresses()
{
    return Shell::localIpv4Addresses();
}

QString TAboutMe::versionText()
{
    // Compares the whole text, so a version other than exactly "788" gets the second caption.
    return DatabaseVersionText == QLatin1String("788") ? QStringLiteral("VER 7.89") : QStringLiteral("VER 7.86");
}

QString TAboutMe::databaseKindText()
{
    static const QStringList known{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    // An empty or unexpected DatabaseKind is shown as "1"; the shared variable itself is not
    // changed.
    return known.contains(DatabaseKind) ? DatabaseKind : QStringLiteral("1");
}

void TAboutMe::FormCreate()
{
    m_version->setText(versionText());
    m_databaseKind->setText(databaseKindText());
    // A missing file leaves the box empty; the window opens all the same.
    QFile f(StartUp::appFile(QStringLiteral("tandoro70LC.txt")));
    // The bytes are read as UTF-8, which Thai text in the file needs to come out right.
    m_text->setPlainText(f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
}

void TAboutMe::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later shows, such as after being hidden or minimised, skip the address lookup and keep the
    // size the user gave the window.
    if (m_firstActivation)
        FormActivate();
}

void TAboutMe::FormActivate()
{
    // Tested here as well as in showEvent because this is a public slot and may be called
    // directly.
    if (!m_firstActivation)
        return;
    // Cleared before the fitting below, so a show event raised by it cannot start a second
    // activation.
    m_firstActivation = false;
    QString text = QStringLiteral("IP ");
    // Two addresses a and b give "IP a" with b on the next line; without a network only "IP "
    // remains.
    for (const QString &a : LocalIpAddresses())
        text += a + QStringLiteral("\n");
    m_addresses->setText(text);
    WindowKit::fitIntoMdi(this, nullptr);
}

void TAboutMe::Image1Click()
{
    // Leaves through the same helper as the exit button of TCut_Lankor.
    WindowKit::closeOwnWindow(this);
}
