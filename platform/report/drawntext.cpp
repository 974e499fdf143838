/*
 * Finds out what text a page really draws by painting its text items through paintPage onto a
 * device that has no pixels. Each non-empty text item is painted alone with a painter of its own,
 * after its index has been stored in the device. The device's engine receives the runs in
 * drawTextItem, measures them in device pixels, and appends them in millimetres to the device's
 * list under that index. The list therefore follows the order of the page's items, and an item may
 * add several runs or none.
 */
#include "platform/report/drawntext.h"

#include "platform/report/reportoutput.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace
{

// The resolution the PDF is written at.
constexpr double Dpi = 1200;

class RecordingEngine;

// A page-sized device that keeps no pixels: its engine only records the text runs drawn on it.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSizeF &mm);
    ~RecordingDevice() override;
    QPaintEngine *paintEngine() const override;
    QList<DrawnText> runs;
    // Must be set before a painter starts: the engine stamps it on the runs it records.
    int item = -1;

protected:
    int metric(PaintDeviceMetric m) const override;

private:
    QSizeF m_mm;
    RecordingEngine *m_engine;
};

class RecordingEngine : public QPaintEngine
{
public:
    // Claims all features, so QPainter does not step in to emulate one the engine lacks.
    explicit RecordingEngine(RecordingDevice *dev) : QPaintEngine(QPaintEngine::AllFeatures), m_dev(dev) {}

    // Runs for each new painter on the shared device, so the transform and clip of the item before
    // do not carry over.
    bool begin(QPaintDevice *) override
    {
        m_transform = QTransform();
        m_clipped = false;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &s) override
    {
        // The state names only what changed since the last update, so an unchanged transform or
        // clip keeps its stored value.
        if (s.state() & QPaintEngine::DirtyTransform)
            m_transform = s.transform();
        if (s.state() &
            (QPaintEngine::DirtyClipEnabled | QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath)) {
            m_clipped = s.isClipEnabled() && s.clipOperation() != Qt::NoClip;
            if (m_clipped)
                m_clip = s.state() & QPaintEngine::DirtyClipPath ? s.clipPath().boundingRect()
                                                                 : QRectF(s.clipRegion().boundingRect());
        }
    }

    void drawTextItem(const QPointF &p, const QTextItem &ti) override
    {
        const QString text = ti.text();
        // Blanks leave no ink to measure.
        if (text.trimmed().isEmpty())
            return;
        // The same run shaped again on this device gives the outlines the output draws.
        QTextLayout layout(text, ti.font(), m_dev);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // So wide that the width never breaks the run into a second line.
        line.setLineWidth(1e9);
        layout.endLayout();
        // The glyphs' own outlines: a run's logical box is as high as the font's line and as wide
        // as its advances, the ink is what a reader sees.
        QRectF ink;
        for (const QGlyphRun &g : layout.glyphRuns()) {
            const QRawFont raw = g.rawFont();
            const QList<quint32> glyphs = g.glyphIndexes();
            const QList<QPointF> at = g.positions();
            for (int i = 0; i < glyphs.size() && i < at.size(); ++i) {
                const QRectF r = raw.boundingRect(glyphs[i]);
                // A blank between words has no outline and adds nothing; the others are joined at
                // their positions in the layout.
                if (!r.isEmpty())
                    ink |= r.translated(at[i]);
            }
        }
        if (ink.isEmpty())
            return;
        // The layout puts the baseline one ascent below its own top, while p is already on the
        // baseline. With an ascent of 150 and p.y() of 1000, a glyph at y 150 moves down by 850
        // and lands on 1000.
        ink.translate(p.x(), p.y() - line.ascent());
        QRectF box(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent());
        // Under a rotation this gives the upright rectangle around the turned one.
        ink = m_transform.mapRect(ink);
        box = m_transform.mapRect(box);
        if (m_clipped) {
            // Only the visible part is reported, and a run whose ink is wholly cut away is not
            // recorded.
            ink &= m_clip;
            box &= m_clip;
            if (ink.isEmpty())
                return;
        }
        // Device pixels to millimetres: 1200 pixels are one inch, 25.4 mm.
        const double k = 25.4 / Dpi;
        auto mm = [k](const QRectF &r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
        m_dev->runs.append({m_dev->item, text, mm(ink), mm(box)});
    }

    // Everything else leaves no text.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawEllipse(const QRect &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawPoints(const QPoint *, int) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}

private:
    RecordingDevice *m_dev;
    QTransform m_transform;
    bool m_clipped = false;
    QRectF m_clip;
};

// Defined below the engine because creating and deleting it need its complete type. The device
// owns the engine, which only points back to it.
RecordingDevice::RecordingDevice(const QSizeF &mm) : m_mm(mm), m_engine(new RecordingEngine(this)) {}

RecordingDevice::~RecordingDevice()
{
    delete m_engine;
}

QPaintEngine *RecordingDevice::paintEngine() const
{
    return m_engine;
}

int RecordingDevice::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth:
        return qRound(m_mm.width() / 25.4 * Dpi);
    case PdmHeight:
        return qRound(m_mm.height() / 25.4 * Dpi);
    case PdmWidthMM:
        return qRound(m_mm.width());
    case PdmHeightMM:
        return qRound(m_mm.height());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return int(Dpi);
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio as a fixed-point integer, so the factor itself stands for a ratio
        // of 1.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace

namespace reportoutput
{

QList<DrawnText> drawnTexts(const Page &page)
{
    RecordingDevice dev(page.sizeMm);
    // One item at a time, so every run is known by the item that drew it.
    for (int i = 0; i < page.items.size(); ++i) {
        const PageItem &it = page.items[i];
        if (it.kind != PageItem::Text || it.text.isEmpty())
            continue;
        Page one;
        one.sizeMm = page.sizeMm;
        one.items.append(it);
        // The index in the full page, because in the one-item page it would be 0 for every item.
        dev.item = i;
        // Destroyed at the end of each pass, which ends painting on the device before the next
        // painter begins; a device takes one painter at a time.
        QPainter painter(&dev);
        paintPage(painter, one);
    }
    return dev.runs;
}

} // namespace reportoutput
