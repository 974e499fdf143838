#include "masterdata/cRef_Sale_Sql.h"

#include "core/sharedvars.h"
#include "masterdata/registerprints.h"

namespace
{
TRegisterForm::Words staffWords()
{
    TRegisterForm::Words w;
    w.titleThai = QStringLiteral(" ทะเบียนพนักงาน");
    w.titleEnglish = QStringLiteral("Staff Registration");
    w.duplicateEnglish = QStringLiteral("Duplicate data ...");
    w.emptyKeyEnglish = QStringLiteral("Data incomplete ... ");
    w.saveFailedEnglish = QStringLiteral("Cannot save data... ");
    w.searchKeysThai = QStringList{"รหัส", "ชื่อ"};
    w.searchKeysEnglish = QStringList{"Sale No", "Sale Name"};
    w.gridTitlesThai = QStringList{"รหัสพนักงาน", "ชื่อพนักงาน"};
    return w;
}
} // namespace

TRef_Sale_Sql::TRef_Sale_Sql(QWidget *parent)
    : TRegisterForm(RegisterSpecs::staff(), staffWords(), StaffRegisterMode, parent)
{
    setObjectName(QStringLiteral("Ref_Sale_Sql"));
    setUp();
}

bool TRef_Sale_Sql::servesMode(const QString &mode) const
{
    return mode == QLatin1String("1") || mode == QLatin1String("2");
}

void TRef_Sale_Sql::addDefaults()
{
    setBoxText(QStringLiteral("salary"), QStringLiteral("0"));
    setBoxText(QStringLiteral("sale_com"), QStringLiteral("0"));
}

void TRef_Sale_Sql::SpeedButton9Click()
{
    RegisterPrints::previewEnvelope(database(), QStringLiteral("staff"), currentKey(), this);
}
