/*
 * The layout lookup must know this class name, because its result is dereferenced during
 * construction.
 */
#include "printforms/cfPrnNalvo8new.h"

QPointer<TfPrnNalvo8new> fPrnNalvo8new;

TfPrnNalvo8new::TfPrnNalvo8new(QObject *parent)
    : SalesLayoutForm(*FindSalesLayout(QStringLiteral("TfPrnNalvo8new")), parent)
{
    fPrnNalvo8new = this;
}
