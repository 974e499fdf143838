#pragma once

#include "documentui/tradedocumentsession.h"

#include <QFrame>
#include <QList>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The toolbar of a trade-document window (object name Panel2): a work row of the tools the window
// asks for in its order, with the four-button navigator (DBNavigator1), and, when the window has
// print buttons of its own row, a print row under it. The window connects each button to its slot
// and gives the captions; setState() applies the rule every such window shares (browse tools on
// while browsing, Cancel and Save only while a header is entered), the window adds its own.
class DocumentToolbar : public QFrame
{
    Q_OBJECT
public:
    enum class Tool { Search, Add, Edit, Delete, CarryForward, Refresh, Cancel, Save, Print, Exit };
    // The navigator's steps, as navigate() hands them on.
    enum class Step { First = 0, Prior = 1, Next = 2, Last = 3 };

    explicit DocumentToolbar(QWidget *parent = nullptr);

    // A tool button at the end of the work row.
    QPushButton *addTool(Tool tool, const QString &objectName, const QString &caption);
    // The navigator at the end of the work row; captions first, prior, next, last.
    QWidget *addNavigator(const QStringList &captions = {QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"),
                                                         QStringLiteral(">|")});
    // A print button at the end of the print row (made with the first one).
    QPushButton *addPrintButton(const QString &objectName, const QString &caption);
    void addStretch();
    void addWidget(QWidget *widget);

    QPushButton *button(Tool tool) const;
    QWidget *navigator() const { return m_navigator; }
    QPushButton *navigatorButton(Step step) const { return m_navButtons.value(int(step)); }
    const QList<QPushButton *> &printButtons() const { return m_printButtons; }

    // Browsing may be barred (the sale form without the right to change sales): the navigator then
    // stays off whatever the state.
    void setBrowsingAllowed(bool allowed);
    // The shared rule of the states; print buttons are the window's.
    void setState(ToolbarState state);
    ToolbarState state() const { return m_state; }

signals:
    void navigate(int step); // 0 first, 1 prior, 2 next, 3 last

private:
    QVBoxLayout *m_rows = nullptr;
    QHBoxLayout *m_workRow = nullptr;
    QHBoxLayout *m_printRow = nullptr;
    QWidget *m_navigator = nullptr;
    QList<QPushButton *> m_navButtons;
    QList<std::pair<Tool, QPushButton *>> m_tools;
    QList<QPushButton *> m_printButtons;
    bool m_browsingAllowed = true;
    ToolbarState m_state = ToolbarState::Browse;
};
