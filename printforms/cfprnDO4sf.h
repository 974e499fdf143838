#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// Half-letter sales document in larger type, no page numbers; its grand total and words are its own recomputation.
class TfprnDO4sf : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit TfprnDO4sf(QObject *parent = nullptr);
};

extern QPointer<TfprnDO4sf> fprnDO4sf;
