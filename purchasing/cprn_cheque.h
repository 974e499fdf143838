#pragma once

#include "platform/db/connection.h"
#include "platform/report/dataset.h"
#include "platform/report/reportform.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class ClickablePicture;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class ThaiDateEdit;

// What one cheque carries, taken from the window's entries and choices.
struct ChequeEntries {
    QDate date;
    QString payee;
    QString amountText; // a plain number: digits and an optional decimal point
    int crossing = 0;   // 0 none, 1 two lines, 2 "&CO", 3 "A/C PAYEE ONLY"
    int strike = 0;     // 1: strike out the or-bearer words
    int strikeHigh = 0; // 1: at the high position
    int dateForm = 0;   // 0 "dd/mm/yyyy" text, 1 one digit per box
};

// The cheque itself: checks the amount and lays one cheque out, upright or sideways.
class ChequeLayout
{
public:
    static constexpr double kTopAmount = 999999999.99;
    // A message (user's language) when the amount cannot go on a cheque: not a plain number, 0 or
    // less, or above 999,999,999.99 (the words only reach that far); nothing when it can.
    static std::optional<QString> refusal(const QString &amountText);
    // "***1,000,000.00***"
    static QString figures(const QString &amountText);
    // Thai words for every UiLanguage but "1" (English).
    static QString words(const QString &amountText);
    // The upright (QuickRep1) or sideways (QuickRep2) layout, margins from the settings row.
    static void build(ReportForm &report, MemoryDataSet &rows, bool sideways, const ChequeEntries &e, double topMm,
                      double leftMm);
};

// The cheque writer window.
class Tprn_cheque : public QWidget
{
    Q_OBJECT
public:
    explicit Tprn_cheque(QWidget *parent = nullptr);
    ~Tprn_cheque() override;

    ChequeEntries entries() const;
    // Tests receive the laid-out cheque instead of a preview window.
    using PreviewHook = std::function<void(const QString &layoutName, ReportForm &)>;
    static void setPreviewHook(PreviewHook hook);

    QPushButton *Button1 = nullptr; // exit
    QPushButton *Button2 = nullptr; // upright
    QPushButton *Button3 = nullptr; // sideways
    ThaiDateEdit *DateTimePicker1 = nullptr;
    QLineEdit *Edit1 = nullptr; // payee
    QLineEdit *Edit2 = nullptr; // amount
    QLabel *Label4 = nullptr;   // words
    RadioGroup *RadioGroup1 = nullptr;
    RadioGroup *RadioGroup2 = nullptr;
    RadioGroup *RadioGroup3 = nullptr;
    RadioGroup *RadioGroup4 = nullptr;
    ClickablePicture *Image3 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Edit2Exit();
    void Image3Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void previewLayout(bool sideways);

    Connection m_conn;
    QList<QLabel *> m_labels;
};

// Adds the cheque writer to core's FormRegistry ("Tprn_cheque").
void registerChequeForms();
