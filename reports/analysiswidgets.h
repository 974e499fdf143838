#pragma once

#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QSqlDatabase;
class QWidget;

// Pieces the analysis report windows share.
namespace AnalysisWidgets {

// A titled box of radio buttons in a row, ids 0.., the first checked. The group box carries
// `objectName`, the button group is a child of it.
QButtonGroup *radioGroup(QWidget *parent, const QString &objectName, const QString &title, const QStringList &items);
// New title and item texts of a radio group made above; the first item is checked again.
void setRadioTexts(QButtonGroup *group, const QString &title, const QStringList &items);
QGroupBox *box(QButtonGroup *group);

// Every distinct office code of a header table, ascending.
QStringList officeCodes(const QSqlDatabase &db, const QString &headerTable, QString *error = nullptr);

} // namespace AnalysisWidgets
