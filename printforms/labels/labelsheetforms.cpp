#include "printforms/labels/labelsheetforms.h"

#include "printforms/labels/cbarcode_a12.h"
#include "printforms/labels/stickersheet.h"

#include <QPointer>
#include <QPrintPreviewDialog>

PrintFormBase *createLabelSheet(LabelSheets::Sheet sheet, const LabelSheets::ProductValues &values, QObject *parent)
{
    if (sheet == LabelSheets::Sheet::UsageA12)
        return new Tbarcode_a12(parent);
    return new StickerSheet(sheet, values, parent);
}

void registerLabelSheets()
{
    LabelSheets::setOpener([](LabelSheets::Sheet sheet, const LabelSheets::ProductValues &values, QWidget *parent) {
        // The form owns itself from here: preview() releases it when the window closes, or at
        // once (after showing why) when its set-up refused.
        PrintFormBase *form = createLabelSheet(sheet, values);
        QPointer<PrintFormBase> guard(form);
        if (!form->preview(parent))
            return false;
        // A preview closed with the window that opened it never finishes: release the form then too.
        if (guard && form->previewDialog())
            QObject::connect(form->previewDialog(), &QObject::destroyed, form, &PrintFormBase::FormClose);
        return true;
    });
}
