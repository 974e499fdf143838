#pragma once

#include "platform/db/connection.h"

#include <QWidget>

class QPushButton;

// The back office's cash-drawer window: one large button that opens the drawer.
class TPoke : public QWidget
{
    Q_OBJECT
public:
    explicit TPoke(QWidget *parent = nullptr);
    ~TPoke() override;

    QPushButton *button1() const { return m_button1; }

public slots:
    void FormCreate();
    void Button1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *m_button1 = nullptr;
    Connection m_database1;
};

// Adds the back office's core windows that the menu opens by key ("TPoke") to FormRegistry.
void registerCoreForms();
