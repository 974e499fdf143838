#pragma once

#include "core/money.h"
#include "support/builders.h"

#include <QList>
#include <QString>

class TestDb;

// A realistic long Thai document for layout checks: a company customer and supplier with
// contact, tax number and four address lines, a shop with a long name and address, lines of
// 30-40 character product names with lots, serials and line discounts, a bill discount, 7 % VAT.
struct LongFigures {
    Money total, discount, after, vat, grand;
};

extern const QString LongDocumentNo;

QList<Build::SaleLine> LongLines(int n, LongFigures *f);
bool LongShopAndParties(TestDb &t);
// The document in every table a print form reads: the sale (also the counter's bill and the
// credit note), the purchase order, the goods receipt and the quotation.
bool StoreLongDocument(TestDb &t, const QList<Build::SaleLine> &lines, const LongFigures &f);
