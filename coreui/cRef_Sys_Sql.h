#pragma once

#include "core/systemsettings.h"
#include "coreui/windowkit.h"
#include "platform/db/connection.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ClickablePicture;
class RadioGroup;

// System settings: document prefixes, tax mode, language, counter options, drawer port and VAT
// rate. A save ends the program, since the settings are read only at start.
class TRef_Sys_Sql : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_Sys_Sql(QWidget *parent = nullptr);
    ~TRef_Sys_Sql() override;

    QString state() const { return m_state; }
    SystemSettingsValues shownValues() const;
    void showValues(const SystemSettingsValues &values);

    QPushButton *editButton() const { return m_toolbar.edit; }
    QPushButton *cancelButton() const { return m_toolbar.cancel; }
    QPushButton *saveButton() const { return m_toolbar.save; }
    QPushButton *exitButton() const { return m_toolbar.exit; }
    QLineEdit *prefixBox(int index) const { return m_prefixBoxes[index]; } // 0..5
    QLineEdit *vatRateBox() const { return m_vatRateBox; }
    QComboBox *drawerPortList() const { return m_drawerPortList; }
    RadioGroup *stockCheckGroup() const { return m_stockCheckGroup; }

public slots:
    void FormCreate();
    void FormActivate();
    void Load();
    void SpeedButton3Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton2Click();
    void Edit12KeyPress(const QString &text);
    void Image3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void browseToolbar();
    void editToolbar();
    void applyEnglishCaptions();
    QSqlDatabase db() const { return m_database1.db(); }

    Connection m_database1;
    QWidget *m_body = nullptr;
    bool m_firstActivation = true;
    QString m_state;
    QString m_rememberedPrefixes;
    QString m_lastVatText;
    SystemSettingsValues m_loaded;

    EditToolbar m_toolbar;
    QGroupBox *m_prefixGroup = nullptr;
    QLabel *m_prefixLabels[6] = {};
    QLineEdit *m_prefixBoxes[6] = {};
    QLabel *m_vatRateLabel = nullptr;
    QLineEdit *m_vatRateBox = nullptr;
    RadioGroup *m_taxSystemGroup = nullptr;
    RadioGroup *m_taxTypeGroup = nullptr;
    RadioGroup *m_languageGroup = nullptr;
    RadioGroup *m_posPassGroup = nullptr;
    RadioGroup *m_promotionGroup = nullptr;
    RadioGroup *m_stockCheckGroup = nullptr;
    RadioGroup *m_touchGroup = nullptr;
    RadioGroup *m_autoPilotGroup = nullptr;
    RadioGroup *m_changeWindowGroup = nullptr;
    RadioGroup *m_stockSourceGroup = nullptr;
    QGroupBox *m_drawerGroup = nullptr;
    QComboBox *m_drawerPortList = nullptr;
    QLabel *m_drawerNote = nullptr;
};
