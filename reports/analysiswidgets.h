#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;
class QWidget;
class RadioGroup;

// Pieces the analysis report windows share.
namespace AnalysisWidgets
{

// A titled row of radio buttons (the core radio group), the first chosen.
RadioGroup *radioGroup(QWidget *parent, const QString &objectName, const QString &title, const QStringList &items);
// New title and item texts of a radio group; the first item is chosen again.
void setRadioTexts(RadioGroup *group, const QString &title, const QStringList &items);

// Every distinct office code of a header table, ascending.
QStringList officeCodes(const QSqlDatabase &db, const QString &headerTable, QString *error = nullptr);

} // namespace AnalysisWidgets
