#pragma once

#include "platform/db/connection.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class ClickablePicture;

// The five quantity thresholds of the price levels, the same for every product.
class Tfscale : public QWidget
{
    Q_OBJECT
public:
    explicit Tfscale(QWidget *parent = nullptr);
    ~Tfscale() override;

    QString ScaleEditState; // "normal" or "edit"
    QLineEdit *levelBox(int i) const { return m_boxes.value(i); }

public slots:
    void FormActivate();
    void EditClick();
    void CancelClick();
    void PostClick();
    void ExitClick();
    void HelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRow();
    void setEditing(bool on);

    Connection m_conn;
    QWidget *m_body = nullptr;
    bool m_firstActivation = true;
    QList<QLineEdit *> m_boxes;
    QLabel *m_levelHeading = nullptr, *m_qtyHeading = nullptr;
    QPushButton *m_edit = nullptr, *m_cancel = nullptr, *m_post = nullptr, *m_exit = nullptr;
    ClickablePicture *m_help = nullptr;
};
