#pragma once

#include "core/labelsheets.h"

class PrintFormBase;
class QObject;

// A fresh print form for a label sheet; it releases itself after its preview or printout.
PrintFormBase *createLabelSheet(LabelSheets::Sheet sheet, const LabelSheets::ProductValues &values = {},
                                QObject *parent = nullptr);
// Lets the label windows open the sheets (preview) through LabelSheets::open.
void registerLabelSheets();
