#include "platform/report/reportfont.h"

#include <QHash>

namespace
{

// The UPC faces draw their glyphs much smaller than their nominal size; the factors are the
// ones fontconfig's tlwg rules use for the same pairs, so text fills about the same width.
const QHash<QString, FontSubstitute> &table()
{
    static const QHash<QString, FontSubstitute> t = {
        {QStringLiteral("cordiaupc"), {QStringLiteral("Umpush"), 0.65}},
        {QStringLiteral("cordia new"), {QStringLiteral("Umpush"), 0.65}},
        {QStringLiteral("eucrosiaupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("angsanaupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("angsana new"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("browalliaupc"), {QStringLiteral("Garuda"), 0.68}},
        {QStringLiteral("browallia new"), {QStringLiteral("Garuda"), 0.68}},
        {QStringLiteral("dilleniaupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("freesiaupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("irisupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("jasmineupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("lilyupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("kodchiangupc"), {QStringLiteral("Kinnari"), 0.67}},
        {QStringLiteral("th sarabunpsk"), {QStringLiteral("Laksaman"), 0.66}},
        {QStringLiteral("th sarabun new"), {QStringLiteral("Laksaman"), 0.66}},
        {QStringLiteral("ms sans serif"), {QStringLiteral("Loma"), 1.0}},
        {QStringLiteral("microsoft sans serif"), {QStringLiteral("Loma"), 1.0}},
        {QStringLiteral("tahoma"), {QStringLiteral("Loma"), 1.0}},
    };
    return t;
}

} // namespace

FontSubstitute substituteFor(const QString &family)
{
    const auto it = table().constFind(family.trimmed().toLower());
    if (it != table().constEnd())
        return *it;
    return {family, 1.0};
}

QFont ReportFont::resolve() const
{
    const FontSubstitute sub = substituteFor(family);
    QFont f(sub.family);
    f.setPointSizeF(qMax(1.0, pointSize * sub.scale));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Layout measures and the PDF must agree; hinting would make them differ by resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}
