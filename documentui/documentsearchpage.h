#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class QVBoxLayout;

// The page on which a trade-document window finds a stored document (object name Inv_Seek): the
// criteria (RadioGroup3), the text to look for, show all / show what was found, back to the main
// page (Button6) and the list of documents (DBGrid4). The window reads its own documents into
// model() and answers the signals; the page keeps what every such window does with its widgets.
class DocumentSearchPage : public QWidget
{
    Q_OBJECT
public:
    struct Setup {
        QStringList criteria; // the criteria's captions, ids 0.. in order
        QString textBoxName = QStringLiteral("Edit15");
        QString searchByCaption;    // before the criteria (LabelSearchBy), or the box's title
        bool criteriaInBox = false; // the criteria framed in a titled box of their own
        QString textCaption;        // before the text box
        QString textCaptionName;
        bool oneRow = false;         // criteria, text and back button on one row
        QString showAllCaption;      // Button24; none when empty
        QString showFoundCaption;    // Button25; none when empty
        bool showFoundFirst = false; // Button25 before Button24
        QString backCaption = QStringLiteral("กลับ");
        bool factoryGrid = false; // the list made by Widgets::grid
    };

    DocumentSearchPage(const Setup &setup, QWidget *parent);

    int criterion() const;
    QButtonGroup *criteria() const { return m_criteria; }
    QLineEdit *textBox() const { return m_text; }
    QTableView *grid() const { return m_grid; }
    // The list's own model; a window that reads its documents otherwise sets its model on grid()
    // instead (the purchase form's rows), and the page reads whatever model the grid shows.
    QSqlQueryModel *model() const { return m_model; }
    QPushButton *showAllButton() const { return m_showAll; }
    QPushButton *showFoundButton() const { return m_showFound; }
    QPushButton *backButton() const { return m_back; }
    QLabel *searchByLabel() const { return m_searchByLabel; }
    QLabel *textCaptionLabel() const { return m_textCaption; }
    // Under the list: room for what a window shows there besides (the sale form's quotations).
    QVBoxLayout *extraArea() const { return m_layout; }

    // The text box emptied and focused, as the page opens.
    void clearText();
    // The clicked row's cell of the chosen criterion into the text box.
    void copyCellToText();
    // The number (first column) of the row under the cursor, else of the first row; empty when
    // the list is empty.
    QString chosenNumber() const;

signals:
    void criterionClicked(int id);
    void showAllClicked();
    void showFoundClicked();
    void backClicked();
    void rowClicked();

private:
    QVBoxLayout *m_layout = nullptr;
    QButtonGroup *m_criteria = nullptr;
    QLineEdit *m_text = nullptr;
    QTableView *m_grid = nullptr;
    QSqlQueryModel *m_model = nullptr;
    QPushButton *m_showAll = nullptr, *m_showFound = nullptr, *m_back = nullptr;
    QLabel *m_searchByLabel = nullptr, *m_textCaption = nullptr;
};
