#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>

// The start form of the point of sale: configuration at start, the cashier's login, the two
// sale screens and the print settings; closing it ends the program.
class TOrbelPOS : public QWidget
{
    Q_OBJECT
public:
    // workingDirectory: where app_path.txt is; runStartUp false leaves the shared variables as
    // they are (tests set them).
    explicit TOrbelPOS(const QString &workingDirectory, bool runStartUp = true, QWidget *parent = nullptr);

    QLineEdit *Edit1, *Edit2;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QLabel *Label3, *Label4;
    // The sale screen the last click opened or brought back.
    QWidget *lastSaleScreen() const { return m_lastScreen; }
    QWidget *printSettings() const { return m_settings; }
    bool startUpOk() const { return m_startUpOk; }

public slots:
    void FormCreate();
    void FormActivate();
    void Edit1KeyPress();
    void Edit2KeyPress();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

public:
    // The help video of the counter's print settings, from the program's help folder.
    static void ShowPrintSettingsHelp();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setWorkButtons(bool on);
    void openSaleScreen(QPointer<QWidget> &open, const std::function<QWidget *()> &create);
    QString m_workingDirectory;
    bool m_runStartUp;
    bool m_startUpOk = false;
    bool m_activated = false;
    QPointer<QWidget> m_lastScreen;
    QPointer<QWidget> m_simple, m_detailed, m_settings; // the open windows, one of each kind
};
