#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

#include <memory>

class QRawFont;

// A TrueType face as a PDF embeds it: read once from the font's own tables, measured in the
// 1000-unit text space a PDF uses, and copied with only the glyphs a document draws. Glyph ids
// stay as they are in the copy, so a PDF can name glyphs by id (Identity) without a new map.
class TrueTypeFace
{
public:
    // The face of a raw font, read once per face for the life of the program; null when the
    // face has no TrueType outlines.
    static std::shared_ptr<const TrueTypeFace> of(const QRawFont &raw);

    QString postScriptName; // no blanks: usable as a PDF name
    int unitsPerEm = 1000;
    // 1000-unit text space
    QRectF bbox;
    double ascent = 0;
    double descent = 0; // negative below the baseline
    double capHeight = 0;
    double italicAngle = 0;
    bool fixedPitch = false;

    double advance(quint32 glyph) const; // 1000-unit text space
    // The character a glyph stands for, by the face's own character map; 0 when none.
    char32_t unicodeOf(quint32 glyph) const { return m_unicode.value(glyph, 0); }
    int glyphCount() const { return m_glyphCount; }

    // The font file with the outlines of `glyphs` (and of the parts they are built from, and of
    // glyph 0); every other glyph is kept empty, so the ids do not move.
    QByteArray subset(const QSet<quint32> &glyphs) const;

private:
    bool read(const QRawFont &raw);
    QByteArray glyphData(quint32 glyph) const;

    QHash<QByteArray, QByteArray> m_tables; // tag -> contents, the tables a PDF reader uses
    QList<quint32> m_loca;                  // glyph offsets into glyf, glyphCount + 1 entries
    QList<quint16> m_advances;              // design units, one per horizontal metric
    QHash<quint32, char32_t> m_unicode;
    int m_glyphCount = 0;
};
