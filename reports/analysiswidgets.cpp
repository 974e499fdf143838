#include "reports/analysiswidgets.h"

#include "platform/db/query.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace AnalysisWidgets {

QButtonGroup *radioGroup(QWidget *parent, const QString &objectName, const QString &title, const QStringList &items)
{
    auto *b = new QGroupBox(title, parent);
    b->setObjectName(objectName);
    auto *g = new QButtonGroup(b);
    g->setObjectName(objectName);
    auto *l = new QHBoxLayout(b);
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items.at(i), b);
        r->setObjectName(objectName + QStringLiteral("_%1").arg(i));
        g->addButton(r, i);
        l->addWidget(r);
    }
    l->addStretch();
    g->button(0)->setChecked(true);
    return g;
}

QGroupBox *box(QButtonGroup *group)
{
    return qobject_cast<QGroupBox *>(group->parent());
}

void setRadioTexts(QButtonGroup *group, const QString &title, const QStringList &items)
{
    box(group)->setTitle(title);
    for (int i = 0; i < items.size(); ++i)
        if (QAbstractButton *b = group->button(i))
            b->setText(items.at(i));
    group->button(0)->setChecked(true);
}

QStringList officeCodes(const QSqlDatabase &db, const QString &headerTable, QString *error)
{
    QStringList out;
    Query q(db);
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
