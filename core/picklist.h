#pragma once

#include <QSqlRecord>
#include <QString>

// A document form that opens a register as a pick-list implements this; the register hands the
// chosen row back through it and never touches the form's widgets.
class PickListTarget
{
public:
    virtual ~PickListTarget() = default;
    // registerName: "customer", "supplier", "staff" or "product"; mode: the register mode the
    // form set before opening it ("1" or "2"); row: the chosen register row, all its columns.
    virtual void acceptPick(const QString &registerName, const QString &mode, const QSqlRecord &row) = 0;
    // Asked after a customer or supplier was handed back (credit term -> due date).
    virtual void RefreshDueDate() {}

    // The form that opened the register sets itself here and clears it when it closes.
    static PickListTarget *active();
    static void setActive(PickListTarget *target);
    static void clearIf(PickListTarget *target); // clears only when target is the active one
};
