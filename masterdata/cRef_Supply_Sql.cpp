#include "masterdata/cRef_Supply_Sql.h"

#include "core/sharedvars.h"
#include "masterdata/registerprints.h"

#include <QApplication>

namespace
{
TRegisterForm::Words supplierWords()
{
    TRegisterForm::Words w;
    w.titleThai = QStringLiteral(" ทะเบียนผู้ขาย");
    w.titleEnglish = QStringLiteral(" Vendor Registration");
    w.searchKeysThai = QStringList{"รหัส", "ชื่อ"};
    w.searchKeysEnglish = QStringList{"Supply No", "Supply Name"};
    w.gridTitlesThai = QStringList{"รหัสผู้ขาย", "ชื่อผู้ขาย"};
    return w;
}
} // namespace

TRef_Supply_Sql::TRef_Supply_Sql(QWidget *parent)
    : TRegisterForm(RegisterSpecs::supplier(), supplierWords(), SupplierRegisterMode, parent)
{
    setObjectName(QStringLiteral("Ref_Supply_Sql"));
    setUp();
}

bool TRef_Supply_Sql::servesMode(const QString &mode) const
{
    return mode == QLatin1String("1");
}

void TRef_Supply_Sql::addDefaults()
{
    setBoxText(QStringLiteral("cust_attn"), QStringLiteral("สนง.ใหญ่"));
    setBoxText(QStringLiteral("cust_disc"), QStringLiteral("0"));
}

void TRef_Supply_Sql::SpeedButton9Click()
{
    RegisterPrints::previewEnvelope(database(), QStringLiteral("supplier"), currentKey(), this);
}
