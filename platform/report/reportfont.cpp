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
        // same widths as Arial, and TrueType outlines, which a PDF embeds
        {QStringLiteral("arial"), {QStringLiteral("Liberation Sans"), 1.0}},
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

namespace
{

// A layout resolves the same few fonts for every value it places: resolving each afresh cost
// more than placing the value.
struct FontKey {
    QString family;
    double pointSize;
    int style;
    bool operator==(const FontKey &o) const
    {
        return pointSize == o.pointSize && style == o.style && family == o.family;
    }
};

size_t qHash(const FontKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.family, k.pointSize, k.style);
}

} // namespace

QFont ReportFont::resolve() const
{
    thread_local QHash<FontKey, QFont> resolved;
    const FontKey key{family, pointSize, (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0)};
    auto it = resolved.constFind(key);
    if (it != resolved.constEnd())
        return *it;
    const FontSubstitute sub = substituteFor(family);
    QFont f(sub.family);
    f.setPointSizeF(qMax(1.0, pointSize * sub.scale));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Layout measures and the PDF must agree; hinting would make them differ by resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    if (resolved.size() > 256)
        resolved.clear();
    resolved.insert(key, f);
    return f;
}
