/*
 * Declares a settings window that owns its database connection and moves its content as one
 * struct, in through showValues and out through shownValues. The slots are run by the toolbar
 * buttons, the constructor and the first show; the accessors return the live widgets.
 */
#pragma once

#include "core/printsettings.h"
#include "coreui/windowkit.h"
#include "platform/db/connection.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ClickablePicture;
class RadioGroup;

// Print settings: layouts, paper, logo, date and lot printing, preview and margins. Print forms
// read them at each print, so a save takes effect at the next print without a restart.
class TRef_Print : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Print(QWidget *parent = nullptr);
    ~TRef_Print() override;

    QString state() const { return m_state; }
    PrintSettingsValues shownValues() const;
    // Changes the screen only. Nothing is stored until SpeedButton8Click runs in the edit state.
    void showValues(const PrintSettingsValues &values);

    QPushButton *editButton() const { return m_toolbar.edit; }
    QPushButton *cancelButton() const { return m_toolbar.cancel; }
    QPushButton *saveButton() const { return m_toolbar.save; }
    QPushButton *exitButton() const { return m_toolbar.exit; }
    QLineEdit *topBox() const { return m_topBox; }
    QLineEdit *leftBox() const { return m_leftBox; }
    QLineEdit *chequeTopBox() const { return m_chequeTopBox; }
    QLineEdit *chequeLeftBox() const { return m_chequeLeftBox; }
    RadioGroup *backLayoutGroup() const { return m_backLayoutGroup; }
    RadioGroup *slipLayoutGroup() const { return m_slipLayoutGroup; }

public slots:
    // Sets m_firstActivation again, so after another call the next FormActivate repeats the setup
    // and the load.
    void FormCreate();
    void FormActivate();
    void Load();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton2Click();
    void Image3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void browseToolbar();
    void applyEnglishCaptions();
    QSqlDatabase db() const { return m_database1.db(); }

    Connection m_database1;
    QWidget *m_body = nullptr;
    bool m_firstActivation = true;
    // "normal" or "edit" once FormCreate has run; only "edit" lets a save through.
    QString m_state;

    EditToolbar m_toolbar;
    QGroupBox *m_billMarginGroup = nullptr;
    QGroupBox *m_chequeMarginGroup = nullptr;
    // Slots 0 and 1 belong to the bill group, 2 and 3 to the cheque group, each with top before
    // left.
    QLabel *m_marginLabels[4] = {};
    // Each margin edit is a child of its group box, which is a child of m_body, so Qt deletes
    // them.
    QLineEdit *m_topBox = nullptr;
    QLineEdit *m_leftBox = nullptr;
    QLineEdit *m_chequeTopBox = nullptr;
    QLineEdit *m_chequeLeftBox = nullptr;
    // The item index of a group is the stored number. Inserting an item before others would change
    // the meaning of settings already saved.
    RadioGroup *m_paperGroup = nullptr;
    RadioGroup *m_viewGroup = nullptr;
    RadioGroup *m_logoGroup = nullptr;
    RadioGroup *m_dateGroup = nullptr;
    RadioGroup *m_lotGroup = nullptr;
    RadioGroup *m_posPrintGroup = nullptr;
    RadioGroup *m_slipLayoutGroup = nullptr;
    RadioGroup *m_backLayoutGroup = nullptr;
};
