/*
 * Builds and relabels the radio groups of the analysis windows and reads the office codes for
 * their filters.
 */
#include "reports/analysiswidgets.h"

#include "coreui/windowkit.h"
#include "platform/db/query.h"

namespace AnalysisWidgets
{

RadioGroup *radioGroup(QWidget *parent, const QString &objectName, const QString &title, const QStringList &items)
{
    // The last argument is the column count; passing the item count keeps the buttons in one row.
    return new RadioGroup(objectName, title, items, parent, int(items.size()));
}

void setRadioTexts(RadioGroup *group, const QString &title, const QStringList &items)
{
    group->setTitle(title);
    group->setItems(items);
    group->setItemIndex(0);
}

QStringList officeCodes(const QSqlDatabase &db, const QString &headerTable, QString *error)
{
    QStringList out;
    Query q(db);
    // The table name is joined into the SQL, so it must be a fixed name, not user input.
    if (!q.exec(QStringLiteral("select distinct(of_no) from ") + headerTable + QStringLiteral(" order by of_no"))) {
        if (error)
            *error = q.errorText();
        return out;
    }
    while (q.next())
        out << q.text(0);
    return out;
}

} // namespace AnalysisWidgets
