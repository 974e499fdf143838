#pragma once

#include "documentui/tradedocumentsession.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The header of a trade document: the customer's or supplier's code (Edit2), name (Edit3),
// address (Edit4, Edit9), province (Edit11), zip (Edit12), tel (Edit13) and fax (Edit14) on the
// left; number (DBEdit2), date (DBEdit1), credit term (ComboBox1) and due date (DBEdit4) on the
// right. Rows 0-5 of grid(), columns 0-2 the party's, 3-4 the document's: a window places its
// own boxes (salesperson, reference, ...) in the cells left free.
class DocumentHeaderPanel : public QWidget
{
    Q_OBJECT
public:
    // Compact: the party's address boxes without captions (a placeholder says what each holds),
    // code and name captioned; row 2 left to the window. Captioned: a caption before each box.
    enum class Layout { Compact, Captioned };
    struct Captions {
        QString code, name, address, province, zip, tel, fax;
        QString number = QStringLiteral("เลขที่"), date = QStringLiteral("วันที่");
        QString term = QStringLiteral("กำหนดชำระ"), due = QStringLiteral("ครบกำหนด");
    };
    static Captions captionsFor(PartyKind kind);

    // enterFilter watches every box (the window's Enter handling).
    DocumentHeaderPanel(PartyKind kind, Layout layout, const Captions &captions, QObject *enterFilter, QWidget *parent);

    QGridLayout *grid() const { return m_grid; }
    PartyKind kind() const { return m_kind; }

    QLineEdit *codeBox() const { return m_code; }
    QLineEdit *nameBox() const { return m_name; }
    QLineEdit *address1Box() const { return m_address1; }
    QLineEdit *address2Box() const { return m_address2; }
    QLineEdit *provinceBox() const { return m_province; }
    QLineEdit *zipBox() const { return m_zip; }
    QLineEdit *telBox() const { return m_tel; }
    QLineEdit *faxBox() const { return m_fax; }
    QLineEdit *numberBox() const { return m_number; }
    QLineEdit *dateBox() const { return m_date; }
    QComboBox *termBox() const { return m_term; }
    QLineEdit *dueDateBox() const { return m_dueDate; }

    QLabel *codeLabel() const { return m_codeLabel; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *numberLabel() const { return m_numberLabel; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QLabel *termLabel() const { return m_termLabel; }
    QLabel *dueLabel() const { return m_dueLabel; }
    // Every caption the panel made (the window's English pass rewrites them by object name).
    const QList<QLabel *> &labels() const { return m_labels; }

    // The party's boxes from the party.
    void showParty(const DocumentParty &party);
    // Every box of the panel read-only (the term box too when lockTerm).
    void lock(bool lockTerm = false);
    // The boxes a header entry may change: code, tel and date; number and due date stay computed.
    void unlock(bool unlockTerm = false);

private:
    QLineEdit *box(QLineEdit *&member, const QString &name, int maxLength = 0);
    QLabel *label(QLabel *&member, const QString &name, const QString &text);

    PartyKind m_kind;
    QObject *m_enterFilter = nullptr;
    QGridLayout *m_grid = nullptr;
    QLineEdit *m_code = nullptr, *m_name = nullptr, *m_address1 = nullptr, *m_address2 = nullptr;
    QLineEdit *m_province = nullptr, *m_zip = nullptr, *m_tel = nullptr, *m_fax = nullptr;
    QLineEdit *m_number = nullptr, *m_date = nullptr, *m_dueDate = nullptr;
    QComboBox *m_term = nullptr;
    QLabel *m_codeLabel = nullptr, *m_nameLabel = nullptr, *m_numberLabel = nullptr, *m_dateLabel = nullptr;
    QLabel *m_termLabel = nullptr, *m_dueLabel = nullptr;
    QList<QLabel *> m_labels;
};
