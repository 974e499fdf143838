/*
 * Lists the values of the cash keys and works out the change for a received amount; it holds no
 * state of the sale, so the caller keeps the result.
 */
#include "pos/posbill.h"

#include "core/tovifunc.h"
#include "pos/postext.h"

// ---------------------------------------------------------------- cash

const QList<Money> &PosCash::noteValues()
{
    static const QList<Money> values{Money::fromInt(1000), Money::fromInt(500), Money::fromInt(100),
                                     Money::fromInt(50),   Money::fromInt(20),  Money::fromInt(10),
                                     Money::fromInt(5),    Money::fromInt(2),   Money::fromInt(1),
                                     Money::fromRaw(5000), Money::fromRaw(2500)};
    return values;
}

QString PosCash::noteValueText(Money value)
{
    return value.toPlainText();
}

ChangeResult PosCash::ComputeChange(const QString &receivedText, Money grandTotal)
{
    ChangeResult r;
    if (!IsNumeric(receivedText))
        return r; // IsNumeric has shown its message
    const auto received = Money::parse(receivedText);
    if (!received)
        return r;
    r.isNumber = true;
    r.received = *received;
    r.change = *received - grandTotal;
    // Exact cash counts as paid: 320 against a total of 320 leaves 0, which is not negative. 300
    // leaves -20, so isNumber is true but paid is false.
    r.paid = !r.change.isNegative();
    return r;
}
