#pragma once

#include <QStringList>

// The payment terms the trade-document windows offer and the header save accepts.
namespace PaymentTerms
{
// The sale form's choices in Thai ("สด", days "ว.", months "ด.").
const QStringList &saleThai();
// The credit note's choices in Thai.
const QStringList &creditNoteThai();
// The choices in English, for both windows.
const QStringList &english();
// Every term the header save takes as it is, in either language.
const QStringList &known();
} // namespace PaymentTerms
