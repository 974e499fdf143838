#include "core/cMAIN.h"

#include "core/clock.h"
#include "core/sharedvars.h"

#include <QCloseEvent>
#include <QMdiArea>

TMAIN *MAIN = nullptr;

TMAIN::TMAIN(const QString &workingDirectory, QWidget *parent)
    : QMainWindow(parent), m_workingDirectory(workingDirectory)
{
    setObjectName(QStringLiteral("MAIN"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdi);
    MAIN = this;
    FormCreate();
}

TMAIN::~TMAIN()
{
    if (MAIN == this)
        MAIN = nullptr;
}

void TMAIN::FormCreate()
{
    DisableWorkMenus();
    m_outcome = StartUp::run(m_workingDirectory);
    if (DatabaseVersionText == QLatin1String("788"))
        ApplyCaption();
    if (m_outcome == StartUp::Outcome::Ready && UiLanguage == QLatin1String("1"))
        ApplyEnglishCaptions();
}

void TMAIN::DisableWorkMenus()
{
}

void TMAIN::ApplyCaption()
{
    setWindowTitle(QStringLiteral("Serento  Tandoro 7.89  โปรแกรมบริหารร้านค้า"));
}

void TMAIN::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral("Serento  Tandoro 7.88"));
}

bool TMAIN::FormCloseQuery()
{
    return Shutdown::confirmClose(Clock::today());
}

void TMAIN::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}
