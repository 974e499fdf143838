/*
 * Converts a form's edit mode to its stored word and back.
 */
#include "core/editmode.h"

QString editModeText(EditMode mode)
{
    switch (mode) {
    case EditMode::Add:
        return QStringLiteral("add");
    case EditMode::Edit:
        return QStringLiteral("edit");
    case EditMode::Normal:
        break;
    }
    return QStringLiteral("normal");
}

EditMode editModeOf(const QString &text)
{
    // The match is case-sensitive, so "Add" reads as Normal.
    if (text == QLatin1String("add"))
        return EditMode::Add;
    if (text == QLatin1String("edit"))
        return EditMode::Edit;
    return EditMode::Normal;
}
