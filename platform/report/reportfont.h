#pragma once

#include <QFont>
#include <QString>

// A font as a layout names it. The Windows Thai faces the layouts were drawn with are not on
// this system; resolve() maps them, through one table, to installed Thai faces of similar
// width (fonts-thai-tlwg) and scales the size the way those faces need.
struct ReportFont {
    QString family = QStringLiteral("CordiaUPC");
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    ReportFont() = default;
    ReportFont(const QString &f, double pt, bool b = false, bool i = false, bool u = false)
        : family(f), pointSize(pt), bold(b), italic(i), underline(u)
    {
    }

    QFont resolve() const;
    bool operator==(const ReportFont &o) const
    {
        return pointSize == o.pointSize && bold == o.bold && italic == o.italic && underline == o.underline &&
               family == o.family;
    }
};

struct FontSubstitute {
    QString family;   // installed family
    double scale = 1; // point-size factor
};

// The table itself: the installed face and size factor for a layout's family name
// (case-insensitive); an unknown family maps to itself with factor 1.
FontSubstitute substituteFor(const QString &family);
