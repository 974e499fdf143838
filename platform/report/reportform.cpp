#include "platform/report/reportform.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "platform/report/displaymask.h"
#include "platform/report/reportoutput.h"

#include <algorithm>

namespace
{

// Text is measured on a fixed high-resolution device, independent of any screen.
constexpr double MeasureDpi = 1200;

const QImage &measureDevice()
{
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(qRound(MeasureDpi / 0.0254));
        i.setDotsPerMeterY(qRound(MeasureDpi / 0.0254));
        return i;
    }();
    return img;
}

double pxToMm(double px)
{
    return px * 25.4 / MeasureDpi;
}
double mmToPx(double mm)
{
    return mm / 25.4 * MeasureDpi;
}

QFontMetricsF metricsOf(const QFont &f)
{
    return QFontMetricsF(f, &measureDevice());
}

double textWidthMm(const QFont &f, const QString &s)
{
    return pxToMm(metricsOf(f).horizontalAdvance(s));
}

// The distance from one wrapped line to the next, and the height of n lines, as Qt spaces them.
double linePitchMm(const QFont &f)
{
    const QFontMetricsF fm = metricsOf(f);
    return pxToMm(fm.height() + fm.leading());
}

double linesHeightMm(const QFont &f, qsizetype n)
{
    const QFontMetricsF fm = metricsOf(f);
    return n <= 0 ? 0 : pxToMm(n * fm.height() + (n - 1) * fm.leading());
}

QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && (s.back().isSpace() || s.back() == QChar::LineSeparator))
        s.chop(1);
    return s;
}

// The lines a wrapped text prints as: broken at word boundaries (Thai ones too), and inside a
// word that is wider than the item, so that no line runs beyond it.
QStringList wrappedLines(const QFont &f, const QString &s, double widthMm)
{
    // A text that fits on one line is that line: no need to find its word boundaries (Thai ones
    // take a dictionary walk). Its advance is whole 64ths of a pixel, as the layout's line width.
    const bool plain = !s.contains(u'\n') && !s.contains(u'\t') && !s.contains(QChar::LineSeparator);
    if (plain && metricsOf(f).horizontalAdvance(s) <= mmToPx(widthMm))
        return {withoutTrailingBlanks(s)};
    QString t = s;
    t.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(t, f, &measureDevice());
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(o);
    QStringList out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(mmToPx(widthMm));
        out << withoutTrailingBlanks(t.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return out;
}

// The longest start of a text that fits the width, cut between characters as a reader sees
// them (a Thai vowel or tone mark stays with its consonant).
QString cutToWidth(const QFont &f, const QString &s, double widthMm)
{
    const QFontMetricsF fm = metricsOf(f);
    const double w = mmToPx(widthMm);
    if (fm.horizontalAdvance(s) <= w)
        return s;
    QTextBoundaryFinder g(QTextBoundaryFinder::Grapheme, s);
    qsizetype fits = 0;
    for (qsizetype p = g.toNextBoundary(); p > 0; p = g.toNextBoundary()) {
        if (fm.horizontalAdvance(s.left(p)) > w)
            break;
        fits = p;
    }
    return withoutTrailingBlanks(s.left(fits));
}

// The plain form an exact amount comes as ("-1234.5000"): an optional minus, ASCII digits, and
// a point followed by digits. Anything else (blanks, a plus, an exponent) is left to the full
// parse, which gives the same count for this form.
bool plainTenThousandths(const QString &s, qint64 *out)
{
    const QChar *c = s.constData();
    const qsizetype n = s.size();
    qsizetype i = 0;
    const bool neg = n > 0 && c[0] == u'-';
    if (neg)
        ++i;
    const qsizetype intFrom = i;
    while (i < n && c[i] >= u'0' && c[i] <= u'9')
        ++i;
    const qsizetype intTo = i;
    qsizetype fracFrom = i, fracTo = i;
    if (i < n && c[i] == u'.') {
        fracFrom = ++i;
        while (i < n && c[i] >= u'0' && c[i] <= u'9')
            ++i;
        fracTo = i;
        if (fracTo == fracFrom)
            return false;
    }
    if (i != n || intTo == intFrom)
        return false;
    qsizetype lead = intFrom;
    while (lead + 1 < intTo && c[lead] == u'0')
        ++lead;
    if (intTo - lead > 14)
        return false;
    qint64 whole = 0;
    for (qsizetype k = lead; k < intTo; ++k)
        whole = whole * 10 + (c[k].unicode() - u'0');
    qint64 frac = 0;
    for (qsizetype k = 0; k < 4; ++k)
        frac = frac * 10 + (fracFrom + k < fracTo ? c[fracFrom + k].unicode() - u'0' : 0);
    const bool up = fracTo - fracFrom > 4 && c[fracFrom + 4] >= u'5';
    const qint64 v = whole * 10000 + frac + (up ? 1 : 0);
    *out = neg ? -v : v;
    return true;
}

// Decimal text -> ten-thousandths, half away from zero beyond four decimals.
bool toTenThousandths(const QVariant &v, qint64 *out)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString && plainTenThousandths(*static_cast<const QString *>(v.constData()), out))
        return true;
    bool neg = false;
    QString ip, fp;
    if (!displaymask::parseDecimal(displaymask::plainText(v), &neg, &ip, &fp))
        return false;
    if (ip.size() > 14)
        return false;
    const bool up = fp.size() > 4 && fp[4] >= u'5';
    fp = fp.left(4).leftJustified(4, u'0');
    qint64 n = ip.toLongLong() * 10000 + fp.toLongLong() + (up ? 1 : 0);
    *out = neg ? -n : n;
    return true;
}

QString tenThousandthsText(qint64 n)
{
    const bool neg = n < 0;
    const quint64 a = neg ? quint64(-n) : quint64(n);
    return QStringLiteral("%1%2.%3")
        .arg(neg ? QStringLiteral("-") : QString())
        .arg(a / 10000)
        .arg(a % 10000, 4, 10, QLatin1Char('0'));
}

bool isTextKind(ItemKind k)
{
    switch (k) {
    case ItemKind::Label:
    case ItemKind::Field:
    case ItemKind::Expression:
    case ItemKind::DetailNumber:
    case ItemKind::PageNumber:
    case ItemKind::SystemData:
    case ItemKind::Sum:
        return true;
    default:
        return false;
    }
}

} // namespace

struct ReportForm::Layout {
    ReportForm &r;
    QRectF content;
    bool fit = false;
    int pageIndex = -1;
    double y = 0;
    bool bodyPlaced = false;
    bool inDetail = false;
    bool placingGroupHeader = false;
    int printedDetails = 0;
    struct Fix {
        int page;
        int index;
        QString format;
    };
    QList<Fix> fixes;
    QHash<const ReportItem *, qint64> sums;
    std::vector<ReportItem *> sumItems;
    ReportBand *title = nullptr, *pageHeader = nullptr, *columnHeader = nullptr, *detail = nullptr, *summary = nullptr,
               *pageFooter = nullptr;

    explicit Layout(ReportForm &form) : r(form) {}

    Page &page() { return r.m_pages.pages[pageIndex]; }

    double limit() const
    {
        if (fit)
            return 1e9;
        const double reserve = pageFooter && pageFooter->visible ? pageFooter->heightMm : 0;
        return content.bottom() - reserve;
    }

    void beginPage()
    {
        Page p;
        p.sizeMm = r.page.pageSizeMm();
        // Pages of one report hold about as many items each: room for as many as the last one
        // saves moving every item again and again while a long page fills.
        if (!r.m_pages.pages.isEmpty())
            p.items.reserve(r.m_pages.pages.last().items.size());
        r.m_pages.pages.append(std::move(p));
        pageIndex = int(r.m_pages.pages.size()) - 1;
        ++r.m_pageNo;
        y = content.top();
        bodyPlaced = false;
        if (pageHeader && (r.m_pageNo > 1 || r.firstPageHeader))
            placeBand(pageHeader, false);
        if (title && r.m_pageNo == 1)
            placeBand(title, false);
        if (columnHeader)
            placeBand(columnHeader, false);
        if (inDetail && !placingGroupHeader && r.m_pageNo > 1)
            for (const auto &g : r.m_groups)
                if (g->repeatHeaderOnNewPage && g->header)
                    placeBand(g->header, false);
    }

    void endPage(bool last)
    {
        if (!pageFooter || (last && !r.lastPageFooter) || !pageFooter->visible)
            return;
        bool print = true;
        if (pageFooter->beforePrint)
            pageFooter->beforePrint(*pageFooter, print);
        if (!print || r.m_cancelled)
            return;
        std::vector<QString> texts = evaluate(pageFooter);
        const Geometry g = geometry(pageFooter, texts);
        const double h = g.height;
        const double top = fit ? y : content.bottom() - h;
        emitItems(pageFooter, texts, g, top);
        y = qMax(y, top + h);
    }

    QString itemText(ReportItem &it)
    {
        switch (it.kind()) {
        case ItemKind::Label:
            return it.text;
        case ItemKind::Field:
            return displaymask::format(r.value(it.field), it.mask);
        case ItemKind::Expression:
            return it.expression ? it.expression() : it.text;
        case ItemKind::DetailNumber: {
            const QString n = QString::number(r.m_detailNo);
            return it.mask.isEmpty() ? n : displaymask::formatNumber(n, it.mask);
        }
        case ItemKind::PageNumber: {
            const int total = r.m_totalPages;
            QString f = it.text.isEmpty() ? QStringLiteral("%1") : it.text;
            f.replace(QLatin1String("%1"), QString::number(r.m_pageNo));
            return f.contains(QLatin1String("%2")) ? QString(f).replace(QLatin1String("%2"), QString::number(total))
                                                   : f;
        }
        case ItemKind::SystemData:
            return r.printDateTime.toString(it.text.isEmpty() ? QStringLiteral("dd/MM/yyyy") : it.text);
        case ItemKind::Sum:
            return displaymask::formatNumber(tenThousandthsText(sums.value(&it)), it.mask);
        case ItemKind::Barcode:
            return it.field.isEmpty() ? it.text : r.value(it.field).toString();
        default:
            return {};
        }
    }

    std::vector<QString> evaluate(ReportBand *b)
    {
        std::vector<QString> out;
        out.reserve(b->items().size());
        for (const auto &it : b->items())
            out.push_back(it->visible ? itemText(*it) : QString());
        return out;
    }

    // Where a band's items print this time and how high it is: stretching items grow with their
    // text; on a band that shifts, what starts below a growing item moves down with it.
    struct Geometry {
        std::vector<double> shift; // mm added to each item's top
        double height = 0;
        std::vector<QStringList> wrapped; // a stretching item's lines, broken once for both uses
    };

    double stretchedHeight(const ReportItem &it, const QString &text, QStringList *lines)
    {
        if (!it.visible || !it.autoStretch || !it.wordWrap || !isTextKind(it.kind()) || text.isEmpty())
            return it.rect.height();
        const QFont &f = it.drawnFont();
        *lines = wrappedLines(f, text, it.rect.width());
        return qMax(it.rect.height(), linesHeightMm(f, lines->size()));
    }

    Geometry geometry(ReportBand *b, const std::vector<QString> &texts)
    {
        const auto &items = b->items();
        Geometry g;
        g.shift.assign(items.size(), 0);
        g.wrapped.resize(items.size());
        g.height = b->heightMm;
        std::vector<double> growth(items.size(), 0);
        for (size_t i = 0; i < items.size(); ++i)
            growth[i] = stretchedHeight(*items[i], texts[i], &g.wrapped[i]) - items[i]->rect.height();
        if (!b->shiftBelowStretch) {
            for (size_t i = 0; i < items.size(); ++i)
                if (growth[i] > 0)
                    g.height = qMax(g.height, items[i]->rect.bottom() + growth[i]);
            return g;
        }
        // Top to bottom, so a shifted item that grows pushes on what lies below it in turn. What
        // stands beside a growing item (the amount right of a name) keeps its place.
        auto below = [&](size_t i, size_t j) {
            const QRectF &a = items[i]->rect, &c = items[j]->rect;
            return a.top() < c.top() - 1e-6 && a.left() < c.right() - 1e-6 && c.left() < a.right() - 1e-6;
        };
        std::vector<size_t> order(items.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t c) { return items[a]->rect.top() < items[c]->rect.top(); });
        double push = 0; // what the band's bottom moves by
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t j = order[k];
            for (size_t m = 0; m < k; ++m) {
                const size_t i = order[m];
                if (items[i]->visible && (growth[i] > 0 || g.shift[i] > 0) && below(i, j))
                    g.shift[j] = qMax(g.shift[j], g.shift[i] + growth[i]);
            }
            if (items[j]->visible)
                push = qMax(push, g.shift[j] + growth[j]);
        }
        g.height = b->heightMm + push;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->visible)
                g.height = qMax(g.height, items[i]->rect.bottom() + g.shift[i] + growth[i]);
        return g;
    }

    void addFrame(const ReportItem &it, const QRectF &rc, ReportBand *b)
    {
        if (!it.frame.any())
            return;
        auto line = [&](QPointF a, QPointF c) {
            PageItem pi;
            pi.kind = PageItem::Line;
            pi.rect = QRectF(a, c);
            pi.itemName = it.name();
            pi.bandName = b->name();
            pi.penWidthMm = it.frame.widthMm;
            pi.penStyle = it.frame.style;
            page().items.append(pi);
        };
        if (it.frame.top)
            line(rc.topLeft(), rc.topRight());
        if (it.frame.bottom)
            line(rc.bottomLeft(), rc.bottomRight());
        if (it.frame.left)
            line(rc.topLeft(), rc.bottomLeft());
        if (it.frame.right)
            line(rc.topRight(), rc.bottomRight());
    }

    void emitItems(ReportBand *b, const std::vector<QString> &texts, const Geometry &g, double top)
    {
        const double left = content.left();
        for (size_t i = 0; i < b->items().size(); ++i) {
            ReportItem &it = *b->items()[i];
            if (!it.visible)
                continue;
            QRectF rc = it.rect.translated(left, top + g.shift[i]);
            auto common = [&](PageItem &pi) {
                pi.itemName = it.name();
                pi.bandName = b->name();
                pi.color = it.color;
                pi.penWidthMm = it.penWidthMm;
                pi.penStyle = it.penStyle;
                pi.fill = it.fill;
            };
            if (isTextKind(it.kind()) && texts[i].isEmpty()) {
                addFrame(it, rc, b); // an empty value prints nothing but its frame
                continue;
            }
            if (isTextKind(it.kind())) {
                // made in its place on the page: an item is large, and most of a page is text
                QList<PageItem> &items = page().items;
                PageItem &pi = items.emplace_back();
                common(pi);
                const QString &s = texts[i];
                pi.kind = PageItem::Text;
                pi.text = s;
                pi.font = it.font;
                pi.qfont = it.drawnFont();
                pi.alignment = it.alignment;
                pi.wordWrap = it.wordWrap;
                if (it.autoSize && !it.wordWrap) {
                    const double w = textWidthMm(pi.qfont, s);
                    if (it.alignment & Qt::AlignRight)
                        rc.setLeft(rc.right() - w);
                    else if (it.alignment & Qt::AlignHCenter)
                        rc = QRectF(rc.center().x() - w / 2, rc.top(), w, rc.height());
                    else
                        rc.setWidth(w);
                }
                if (it.wordWrap) {
                    pi.lines = g.wrapped[i].isEmpty() ? wrappedLines(pi.qfont, s, rc.width()) : g.wrapped[i];
                    pi.linePitchMm = linePitchMm(pi.qfont);
                    if (it.autoStretch)
                        rc.setHeight(qMax(rc.height(), linesHeightMm(pi.qfont, pi.lines.size())));
                    else if (it.cutToRect)
                        while (pi.lines.size() > 1 && linesHeightMm(pi.qfont, pi.lines.size()) > rc.height() + 1e-6)
                            pi.lines.removeLast();
                } else if (it.cutToRect && !it.autoSize) {
                    pi.text = cutToWidth(pi.qfont, s, rc.width());
                }
                pi.rect = rc;
                if (pi.text.isEmpty()) {
                    items.removeLast();
                } else if (it.kind() == ItemKind::PageNumber && it.text.contains(QLatin1String("%2"))) {
                    QString f = it.text;
                    f.replace(QLatin1String("%1"), QString::number(r.m_pageNo));
                    fixes.append({pageIndex, int(items.size()) - 1, f});
                }
                addFrame(it, rc, b);
                continue;
            }
            PageItem pi;
            common(pi);
            switch (it.kind()) {
            case ItemKind::HorLine:
                pi.kind = PageItem::Line;
                pi.rect = QRectF(QPointF(rc.left(), rc.center().y()), QPointF(rc.right(), rc.center().y()));
                break;
            case ItemKind::VertLine:
                pi.kind = PageItem::Line;
                pi.rect = QRectF(QPointF(rc.center().x(), rc.top()), QPointF(rc.center().x(), rc.bottom()));
                break;
            case ItemKind::Box:
                pi.kind = PageItem::Box;
                pi.rect = rc;
                break;
            case ItemKind::Ellipse:
                pi.kind = PageItem::Ellipse;
                pi.rect = rc;
                break;
            case ItemKind::Picture:
                if (it.image.isNull())
                    continue;
                pi.kind = PageItem::Image;
                pi.rect = rc;
                pi.image = it.image;
                pi.keepAspect = it.keepAspect;
                break;
            case ItemKind::Barcode: {
                pi.kind = PageItem::Barcode;
                pi.rect = rc;
                pi.barcode = it.barcodeSpec;
                pi.barcode.data = texts[i];
                pi.text = texts[i];
                if (texts[i].isEmpty())
                    continue;
                const barcode::Error e = barcode::validate(pi.barcode);
                if (!e.ok()) {
                    r.m_warnings << QStringLiteral("%1: %2").arg(it.name(), e.message);
                    continue;
                }
                break;
            }
            default:
                continue;
            }
            page().items.append(std::move(pi));
            addFrame(it, rc, b);
        }
    }

    // Prints a band at the current position; breaks the page first when it does not fit.
    bool placeBand(ReportBand *b, bool body, const std::function<void()> &onPrint = {})
    {
        if (!b || !b->visible || r.m_cancelled)
            return false;
        bool print = true;
        if (b->beforePrint)
            b->beforePrint(*b, print);
        if (!print || r.m_cancelled)
            return false;
        if (onPrint)
            onPrint();
        std::vector<QString> texts = evaluate(b);
        const Geometry g = geometry(b, texts);
        const double h = g.height;
        if (body && bodyPlaced && (b->newPageBefore || y + h > limit() + 1e-6)) {
            endPage(false);
            beginPage();
        }
        emitItems(b, texts, g, y);
        y += h;
        if (body)
            bodyPlaced = true;
        if (b->child())
            placeBand(b->child(), body);
        return true;
    }

    void placeDetail()
    {
        r.m_detailNo = printedDetails + 1;
        placeBand(detail, true, [this] {
            ++printedDetails;
            for (ReportItem *s : sumItems) {
                qint64 v = 0;
                if (toTenThousandths(r.value(s->field), &v))
                    sums[s] += v;
            }
        });
    }

    void resetSums(const QString &group)
    {
        for (ReportItem *s : sumItems)
            if (s->resetGroup == group)
                sums[s] = 0;
    }

    bool run()
    {
        r.m_pages.clear();
        r.m_warnings.clear();
        r.m_pageNo = 0;
        r.m_row = -1;
        r.m_detailNo = 0;
        bool printReport = true;
        if (r.beforePrint)
            r.beforePrint(r, printReport);
        if (r.m_cancelled || !printReport)
            return false;
        r.m_pages.setup = r.page;
        content = r.page.contentRectMm();
        fit = r.page.fitHeightToContent;
        for (const auto &b : r.m_bands) {
            ReportBand *p = b.get();
            auto pick = [&](BandType t, ReportBand *&slot) {
                if (p->type() == t && !slot)
                    slot = p;
            };
            pick(BandType::Title, title);
            pick(BandType::PageHeader, pageHeader);
            pick(BandType::ColumnHeader, columnHeader);
            pick(BandType::Detail, detail);
            pick(BandType::Summary, summary);
            pick(BandType::PageFooter, pageFooter);
        }
        std::vector<ReportBand *> all;
        for (const auto &b : r.m_bands)
            r.collectBands(b.get(), all);
        for (ReportBand *b : all)
            for (const auto &it : b->items())
                if (it->kind() == ItemKind::Sum)
                    sumItems.push_back(it.get());
        resetSums(QString());

        beginPage();
        inDetail = true;
        const int n = r.m_data ? r.m_data->rowCount() : 1;
        std::vector<QVariant> lastKeys(r.m_groups.size());
        for (int row = 0; row < n && !r.m_cancelled; ++row) {
            r.m_row = row;
            std::vector<QVariant> keys(r.m_groups.size());
            for (size_t g = 0; g < r.m_groups.size(); ++g)
                keys[g] = r.m_groups[g]->key ? r.m_groups[g]->key(r) : QVariant();
            int changed = -1;
            for (size_t g = 0; g < keys.size() && changed < 0; ++g)
                if (row == 0 || keys[g] != lastKeys[g])
                    changed = int(g);
            if (changed >= 0) {
                if (row > 0) {
                    r.m_row = row - 1;
                    for (int g = int(r.m_groups.size()) - 1; g >= changed; --g)
                        placeBand(r.m_groups[g]->footer, true);
                    r.m_row = row;
                }
                for (size_t g = changed; g < r.m_groups.size(); ++g) {
                    resetSums(r.m_groups[g]->name);
                    placingGroupHeader = true;
                    placeBand(r.m_groups[g]->header, true);
                    placingGroupHeader = false;
                }
            }
            lastKeys = keys;
            placeDetail();
        }
        if (n > 0 && r.m_data) {
            r.m_row = n - 1;
            for (int g = int(r.m_groups.size()) - 1; g >= 0; --g)
                placeBand(r.m_groups[g]->footer, true);
        }
        inDetail = false;
        placeBand(summary, true);
        endPage(true);
        if (r.m_cancelled)
            return false;
        if (fit) {
            const double h = qMax(r.page.minimumHeightMm, y + r.page.marginsMm.bottom());
            for (Page &p : r.m_pages.pages)
                p.sizeMm.setHeight(h);
        }
        const QString total = QString::number(r.m_pages.pageCount());
        for (const Fix &f : fixes)
            r.m_pages.pages[f.page].items[f.index].text = QString(f.format).replace(QLatin1String("%2"), total);
        return true;
    }
};

ReportForm::ReportForm(const QString &name) : m_name(name) {}

ReportForm::~ReportForm() = default;

ReportBand &ReportForm::addBand(BandType type, const QString &name, double heightMm)
{
    m_bands.push_back(std::make_unique<ReportBand>(this, type, name, heightMm));
    m_prepared = false;
    return *m_bands.back();
}

ReportGroup &ReportForm::addGroup(const QString &name, std::function<QVariant(ReportForm &)> key,
                                  const QString &headerName, double headerHeightMm, const QString &footerName,
                                  double footerHeightMm)
{
    auto g = std::make_unique<ReportGroup>();
    g->name = name;
    g->key = std::move(key);
    if (!headerName.isEmpty())
        g->header = &addBand(BandType::GroupHeader, headerName, headerHeightMm);
    if (!footerName.isEmpty())
        g->footer = &addBand(BandType::GroupFooter, footerName, footerHeightMm);
    m_groups.push_back(std::move(g));
    return *m_groups.back();
}

void ReportForm::collectBands(ReportBand *b, std::vector<ReportBand *> &out) const
{
    for (; b; b = b->child())
        out.push_back(b);
}

ReportBand *ReportForm::band(const QString &name) const
{
    std::vector<ReportBand *> all;
    for (const auto &b : m_bands)
        collectBands(b.get(), all);
    for (ReportBand *b : all)
        if (b->name() == name)
            return b;
    return nullptr;
}

ReportBand *ReportForm::band(BandType type) const
{
    for (const auto &b : m_bands)
        if (b->type() == type)
            return b.get();
    return nullptr;
}

ReportItem *ReportForm::item(const QString &name) const
{
    for (const auto &b : m_bands)
        if (ReportItem *it = b->item(name))
            return it;
    return nullptr;
}

ReportGroup *ReportForm::group(const QString &name)
{
    for (const auto &g : m_groups)
        if (g->name == name)
            return g.get();
    return nullptr;
}

void ReportForm::setDataSet(const ReportDataSet *dataSet)
{
    m_ownedData.reset();
    m_data = dataSet;
    m_prepared = false;
}

void ReportForm::setDataSet(std::shared_ptr<const ReportDataSet> dataSet)
{
    m_ownedData = std::move(dataSet);
    m_data = m_ownedData.get();
    m_prepared = false;
}

void ReportForm::cancel(const QString &error)
{
    m_cancelled = true;
    m_error = error;
}

QVariant ReportForm::value(const QString &field) const
{
    return m_data && m_row >= 0 ? m_data->value(m_row, field) : QVariant();
}

QString ReportForm::text(const QString &field) const
{
    return displaymask::plainText(value(field));
}

bool ReportForm::prepare()
{
    m_cancelled = false;
    m_error.clear();
    m_prepared = false;
    if (!printDateTime.isValid())
        printDateTime = QDateTime::currentDateTime();
    m_totalPages = 0;
    m_pass = 1;
    bool ok = Layout(*this).run();
    if (ok && twoPass) {
        m_totalPages = m_pages.pageCount();
        m_pass = 2;
        ok = Layout(*this).run();
    }
    if (ok) {
        m_totalPages = m_pages.pageCount();
        m_pages.title = documentTitle.trimmed();
        if (m_pages.title.isEmpty() && !m_pages.isEmpty()) {
            double largest = 0;
            for (const PageItem &it : m_pages.pages.first().items)
                if (it.kind == PageItem::Text && !it.text.trimmed().isEmpty() && it.font.pointSize > largest) {
                    largest = it.font.pointSize;
                    m_pages.title = it.text.simplified();
                }
        }
    } else {
        m_pages.clear();
    }
    m_row = -1;
    m_prepared = ok;
    return ok;
}

bool ReportForm::exportPdf(const QString &path, QString *error)
{
    if (!m_prepared && !prepare()) {
        if (error)
            *error = m_error;
        return false;
    }
    return reportoutput::writePdf(m_pages, path, error);
}

QImage ReportForm::renderPage(int page, double dpi)
{
    if (!m_prepared && !prepare())
        return {};
    return reportoutput::renderPage(m_pages, page, dpi);
}

bool ReportForm::print(QPrinter *printer, QString *error)
{
    if (!prepare()) {
        if (error)
            *error = m_error;
        return false;
    }
    const bool ok = reportoutput::print(m_pages, printer, error);
    if (ok && afterPrint)
        afterPrint(*this);
    return ok;
}

QPrintPreviewDialog *ReportForm::createPreviewDialog(QWidget *parent)
{
    if (!prepare())
        return nullptr;
    QPrintPreviewDialog *dlg = reportoutput::createPreviewDialog(m_pages, parent);
    dlg->setWindowTitle(m_pages.setup.name);
    QObject::connect(dlg, &QDialog::finished, dlg, [this] {
        if (afterPreview)
            afterPreview(*this);
    });
    return dlg;
}

int ReportForm::preview(QWidget *parent)
{
    QPrintPreviewDialog *dlg = createPreviewDialog(parent);
    if (!dlg)
        return -1;
    const int rc = dlg->exec();
    delete dlg;
    return rc;
}
