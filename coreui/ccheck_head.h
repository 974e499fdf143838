#pragma once

#include "platform/db/connection.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class ClickablePicture;

// Repairs the document-number series after a prefix change: shows the highest number of each of
// the eight series under its current head and writes them as the series' last numbers.
class Tcheck_head : public QWidget
{
    Q_OBJECT
public:
    explicit Tcheck_head(QWidget *parent = nullptr);
    ~Tcheck_head() override;

    QStringList shownNumbers() const;
    QPushButton *processButton() const { return m_processButton; }
    QPushButton *exitButton() const { return m_exitButton; }

public slots:
    void FormCreate();
    void FormActivate();
    void FindHighest();
    void Button2Click(); // Process
    void Button1Click(); // Exit
    void Image3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QSqlDatabase db() const { return m_database1.db(); }
    void showNumbers(const QStringList &numbers);

    Connection m_database1;
    QWidget *m_body = nullptr;
    bool m_firstActivation = true;
    QLabel *m_title = nullptr;
    QList<QLabel *> m_labels;
    QList<QLineEdit *> m_numberBoxes;
    QPushButton *m_processButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    ClickablePicture *m_helpPicture = nullptr;
};
