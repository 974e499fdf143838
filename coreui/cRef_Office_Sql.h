/*
 * Declares a window for one office record with its own database connection. Its slots are run by
 * the toolbar buttons, the constructor and the first show, and its accessors hand out the live
 * widgets, so a caller can press the buttons and read or fill the boxes directly.
 */
#pragma once

#include "core/officesettings.h"
#include "coreui/windowkit.h"
#include "platform/db/connection.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class ClickablePicture;

// The shop's name, tax number, address and contact data printed on every document. A save ends
// the program, since these are read only at start.
class TRef_Office_Sql : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Office_Sql(QWidget *parent = nullptr);
    ~TRef_Office_Sql() override;

    QString state() const { return m_state; }
    OfficeSettingsValues shownValues() const;

    QPushButton *editButton() const { return m_toolbar.edit; }
    QPushButton *cancelButton() const { return m_toolbar.cancel; }
    QPushButton *saveButton() const { return m_toolbar.save; }
    QPushButton *exitButton() const { return m_toolbar.exit; }
    QLineEdit *nameBox() const { return m_nameBox; }
    QLineEdit *officeCodeBox() const { return m_officeCodeBox; }
    QLineEdit *taxIdBox() const { return m_taxIdBox; }
    QLineEdit *address1Box() const { return m_address1Box; }

public slots:
    // The constructor calls this. Another call would load the record again over any unsaved text.
    void FormCreate();
    void FormActivate();
    void DataSource1DataChange(); // Load
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton2Click();
    void Image3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setBoxesReadOnly(bool readOnly);
    void browseToolbar();
    QSqlDatabase db() const { return m_database1.db(); }

    Connection m_database1;
    QWidget *m_body = nullptr;
    bool m_firstActivation = true;
    // "normal" or "edit" once FormCreate has run. SpeedButton8Click saves only in "edit".
    QString m_state;

    EditToolbar m_toolbar;
    QLabel *m_logo = nullptr;
    // One caption for each edit, in the order of creation; the English texts are matched to them
    // by index.
    QList<QLabel *> m_labels;
    QLabel *m_officeCodeHint = nullptr;
    // The edits are children of m_body, so Qt deletes them with it and no delete belongs in this
    // class.
    QLineEdit *m_nameBox = nullptr;
    QLineEdit *m_officeCodeBox = nullptr;
    QLineEdit *m_taxIdBox = nullptr;
    QLineEdit *m_address1Box = nullptr;
    QLineEdit *m_address2Box = nullptr;
    QLineEdit *m_provinceBox = nullptr;
    QLineEdit *m_zipBox = nullptr;
    QLineEdit *m_telBox = nullptr;
    QLineEdit *m_faxBox = nullptr;
    QLineEdit *m_emailBox = nullptr;
};
