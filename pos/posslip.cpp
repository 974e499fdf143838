/*
 * Turns the stored print settings into one slip, which is printed, previewed or refused with a
 * message. The settings row is read anew for each slip, and a separate decision step picks the
 * form and the output without touching shared variables. The printing step then acts on that
 * decision: it warns, stops, or sets the shared print variables and only afterwards creates the
 * form. A hook kept in this unit can take the laid-out form in place of the preview or printer.
 */
#include "pos/posslip.h"

#include "core/installsettings.h"
#include "core/lang.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/valuetext.h"
#include "printforms/tradedocumentprint.h"

#include <array>

namespace
{

// A local static exists from its first use, so the hook can be set or tested whatever the
// initialisation order. Empty means normal output.
PosSlip::OutputHook &outputHook()
{
    static PosSlip::OutputHook hook;
    return hook;
}

// The customer layouts each screen can print for LINE6 5.
QString customerLayoutOf(PosScreen screen, const QString &layout)
{
    static const std::array<const char *, 1> detailed = {"TfprnDO4s_cus"};
    static const std::array<const char *, 3> simple = {"TfprnDO4sf_Zellko", "Tfpos_slip_tax_sum",
                                                       "TfPos_Slip_Detail25_label"};
    const QString name = layout.trimmed();
    // Gives back the table's spelling, not the setting's: on the simple screen "
    // TFPOS_SLIP_TAX_SUM " becomes "Tfpos_slip_tax_sum", while on the detailed screen it matches
    // nothing. The lambda is generic because the two arrays differ in size.
    auto match = [&name](const auto &names) {
        for (const char *n : names)
            if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(n);
        return QString();
    };
    return screen == PosScreen::Detailed ? match(detailed) : match(simple);
}

} // namespace

int PosSlip::purposeFor(const QString &posPrint, int current)
{
    // Compared as text, so an empty setting or "01" counts as an unknown value and leaves the
    // purpose as it was.
    const QString p = posPrint.trimmed();
    if (p == QLatin1String("0"))
        return int(PrintPurpose::Document);
    if (p == QLatin1String("1"))
        return int(PrintPurpose::Receipt);
    if (p == QLatin1String("2"))
        return int(PrintPurpose::DocumentSet);
    return current;
}

void PosSlip::setOutputHook(OutputHook hook)
{
    // Replaces the hook set before; an empty function brings back normal output.
    outputHook() = std::move(hook);
}

SlipDispatch PosSlip::dispatch(int line6, int view1, PosScreen screen, const QString &customerSlipLayout)
{
    static const std::array<const char *, 5> slips = {"TfPos_Slip_Detail25_add", "TfPos_Slip_Sum25",
                                                      "TfPos_Slip_Detail", "TfPos_Slip_Sum", "TfPos_Slip_Detail_Vat"};
    SlipDispatch d;
    QString form;
    // The bounds check guards the index into the table, so a negative LINE6 falls through to the
    // empty result at the end.
    if (line6 >= 0 && line6 < int(slips.size())) {
        form = QString::fromLatin1(slips[line6]);
    } else if (line6 == 5) {
        form = customerLayoutOf(screen, customerSlipLayout);
        // Both screens say so: a silent nothing after "print?" Yes looks like a printer fault.
        if (form.isEmpty()) {
            // This returns before VIEW1 is looked at, so the message appears even when VIEW1 asks
            // for no output.
            d.message = tr2(QStringLiteral("ไม่รองรับ รูปแบบนี้..."), QStringLiteral("This layout is not supported..."));
            return d;
        }
        d.itemCodes = screen == PosScreen::Detailed;
    } else {
        return d;
    }
    d.action = view1 == 0 ? PrintAction::Preview : view1 == 1 ? PrintAction::Print : PrintAction::Nothing;
    // The form and the item code flag go together with a real action. LINE6 2 with VIEW1 1 gives
    // "TfPos_Slip_Detail" to print; with VIEW1 7 both stay unset and print ends with NoSlip.
    if (d.action != PrintAction::Nothing)
        d.form = form;
    else
        d.itemCodes = false;
    return d;
}

PosSlip::Outcome PosSlip::print(const QSqlDatabase &db, PosScreen screen, QWidget *parent)
{
    SettingsRow row;
    QString error;
    if (!row.load(db, &error)) {
        Prompt::current().warn(error);
        return Outcome::Failed;
    }
    bool ok6 = false, okView = false;
    const int line6 = row.value(QStringLiteral("LINE6")).trimmed().toInt(&ok6);
    const int view1 = row.value(QStringLiteral("VIEW1")).trimmed().toInt(&okView);
    // Empty text does not convert either, so a blank LINE6 is refused rather than taken as layout
    // 0. When both values are bad, the message quotes LINE6.
    if (!ok6 || !okView) {
        Prompt::current().warn(
            QStringLiteral("'%1' ไม่ใช่จำนวนเต็มที่ถูกต้อง")
                .arg(ValueText::head(ok6 ? row.value(QStringLiteral("VIEW1")) : row.value(QStringLiteral("LINE6")))));
        return Outcome::Failed;
    }
    PrintPurposeNumber = purposeFor(row.value(QStringLiteral("POS_PRINT")), PrintPurposeNumber);
    const SlipDispatch d = dispatch(line6, view1, screen, InstallSettings::customerSlipLayout(AppFolder));
    if (!d.message.isEmpty()) {
        Prompt::current().warn(d.message);
        return Outcome::NoSlip;
    }
    if (d.form.isEmpty())
        return Outcome::NoSlip;
    if (d.itemCodes)
        PrintItemCodeFlag = QStringLiteral("1");
    PrintFormBase *form = CreatePrintForm(d.form);
    if (!form) {
        Prompt::current().warn(tr2(QStringLiteral("โปรแกรมนี้ไม่มีแบบพิมพ์ %1 ไม่ได้พิมพ์ใบสำคัญ"),
                                   QStringLiteral("This program has no print layout %1: nothing was printed"))
                                   .arg(d.form));
        return Outcome::Failed;
    }
    // The hook is handed only a form whose prepare succeeded, and only by reference: FormClose
    // follows at once on both paths, so neither the hook nor this code may use the form
    // afterwards.
    if (outputHook()) {
        const bool laidOut = form->prepare();
        if (laidOut)
            outputHook()(*form, d.action);
        else
            Prompt::current().warn(form->errorText());
        form->FormClose(); // the form releases itself
        return laidOut ? Outcome::Printed : Outcome::Failed;
    }
    // The form already exists because a missing layout had to be reported first, so the factory
    // just hands it over. Printed is returned for a preview as well.
    RunPrintForm([form] { return form; }, d.action == PrintAction::Preview ? QStringLiteral("0") : QStringLiteral("1"),
                 parent); // the form releases itself
    return Outcome::Printed;
}
