/*
 * Lays out the buttons of a document window in rows and switches them by toolbar state. addTool()
 * records each button with its Tool, and setState() walks that record. The navigator depends on
 * two conditions, the state and the browsing permission, and both setters combine them, so they
 * may be called in either order. A button or navigator added later keeps its own enabled state
 * until the next setter call, so build the bar first.
 */
#include "documentui/documenttoolbar.h"

#include "coreui/widgetfactory.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DocumentToolbar::DocumentToolbar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel2"));
    // The selector names this frame, so child widgets that are QFrames too, such as labels, do not
    // turn silver.
    setStyleSheet(QStringLiteral("QFrame#Panel2 { background: silver; }"));
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(4, 4, 4, 4);
    m_workRow = new QHBoxLayout;
    m_rows->addLayout(m_workRow);
}

QPushButton *DocumentToolbar::addTool(Tool tool, const QString &objectName, const QString &caption)
{
    QPushButton *b = Widgets::button(this, objectName, caption);
    m_workRow->addWidget(b);
    m_tools.append({tool, b});
    return b;
}

QWidget *DocumentToolbar::addNavigator(const QStringList &captions)
{
    m_navigator = new QWidget(this);
    m_navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto *row = new QHBoxLayout(m_navigator);
    row->setContentsMargins(0, 0, 0, 0);
    // The order is first, prior, next, last. The index, not the name, is what navigate() sends,
    // and it must match the values of Step.
    const char *names[] = {"Button20", "Button18", "Button19", "Button21"};
    for (int i = 0; i < 4; ++i) {
        // value() gives an empty caption when the list holds fewer than four.
        QPushButton *b = Widgets::button(m_navigator, QLatin1String(names[i]), captions.value(i));
        row->addWidget(b);
        m_navButtons << b;
        connect(b, &QPushButton::clicked, this, [this, i] { emit navigate(i); });
    }
    m_workRow->addWidget(m_navigator);
    return m_navigator;
}

QPushButton *DocumentToolbar::addPrintButton(const QString &objectName, const QString &caption)
{
    if (!m_printRow) {
        m_printRow = new QHBoxLayout;
        m_rows->addLayout(m_printRow);
        m_printRow->addStretch();
    }
    // The stretch is the last item, so count() - 1 is its index: the first button goes in at 0,
    // the second at 1, each pushing the stretch along.
    QPushButton *b = Widgets::button(this, objectName, caption);
    // Before the stretch that closes the row.
    m_printRow->insertWidget(m_printRow->count() - 1, b);
    m_printButtons << b;
    return b;
}

void DocumentToolbar::addStretch()
{
    m_workRow->addStretch();
}

void DocumentToolbar::addWidget(QWidget *widget)
{
    m_workRow->addWidget(widget);
}

QPushButton *DocumentToolbar::button(Tool tool) const
{
    // If a tool was added twice, the first button is found.
    for (const auto &[t, b] : m_tools)
        if (t == tool)
            return b;
    return nullptr;
}

void DocumentToolbar::setBrowsingAllowed(bool allowed)
{
    m_browsingAllowed = allowed;
    if (m_navigator)
        m_navigator->setEnabled(allowed && m_state != ToolbarState::Entry);
}

void DocumentToolbar::setState(ToolbarState state)
{
    m_state = state;
    const bool browse = state != ToolbarState::Entry;
    for (const auto &[tool, b] : m_tools) {
        switch (tool) {
        case Tool::Cancel:
        case Tool::Save:
            b->setEnabled(!browse);
            break;
        case Tool::Print:
            break; // the window's rule
        // Every remaining tool, Exit included, works only outside header entry.
        default:
            b->setEnabled(browse);
        }
    }
    if (m_navigator)
        m_navigator->setEnabled(browse && m_browsingAllowed);
}
