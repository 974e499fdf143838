#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Half-letter sales document in larger type with "Page n/N"; the money figures print on the last page.
class TfprnDO4sf_page : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfprnDO4sf_page(QObject *parent = nullptr);
};

extern QPointer<TfprnDO4sf_page> fprnDO4sf_page;
