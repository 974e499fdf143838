/*
 * Prints one cheque from what the user types. The window copies its boxes and choices into a
 * ChequeEntries, and ChequeLayout, which holds no state, checks the amount and places every text
 * and line at a fixed position on a report page. Both print buttons run the same path: read the
 * entries, refuse a bad amount, refresh the words, load the margins from the settings, build the
 * report, then show it. The database connection serves only to read those settings; it is opened
 * while the window is built and closed with it. One process-wide hook can take the finished report
 * in place of the preview.
 */
#include "purchasing/cprn_cheque.h"

#include "core/appfiles.h"
#include "core/clock.h"
#include "core/lang.h"
#include "core/money.h"
#include "core/prompt.h"
#include "core/settingsrow.h"
#include "core/sharedvars.h"
#include "core/tovifunc.h"
#include "coreui/formregistry.h"
#include "coreui/thaidateedit.h"
#include "coreui/widgetfactory.h"
#include "coreui/windowkit.h"
#include "platform/report/displaymask.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace
{
// A function-local static, so the single hook exists from the first call on, whichever code asks
// first. It starts empty, and an empty hook means the normal preview window.
Tprn_cheque::PreviewHook &previewHook()
{
    static Tprn_cheque::PreviewHook hook;
    return hook;
}
bool english()
{
    return UiIsEnglish();
}
// Accepts "12", "12.", ".5" and blanks around them. Refuses an empty text, a lone ".", "1,000",
// "1e3" and any sign, so "-5" already fails here. Without Qt's Unicode option \d matches 0 to 9
// only, so Thai digits are refused too.
bool plainNumber(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    return re.match(text).hasMatch();
}
const QString kCordia = QStringLiteral("CordiaUPC");
const QString kEucrosia = QStringLiteral("EucrosiaUPC");
} // namespace

// ---- ChequeLayout ----

std::optional<QString> ChequeLayout::refusal(const QString &amountText)
{
    if (!plainNumber(amountText))
        return tr2(QStringLiteral("จำนวนเงินต้องเป็นตัวเลขเท่านั้น ไม่ต้องใส่ลูกน้ำ"),
                   QStringLiteral("The amount must be a plain number, without commas."));
    // The range is tested on the value rounded to two decimals, the one figures() prints: 0.004
    // becomes 0.00 and is refused, while 999999999.994 becomes 999999999.99 and passes. A text
    // that does not parse counts as 0 and is refused with the same message.
    const Money v = Money::parse(amountText.trimmed()).value_or(Money()).rounded(2);
    if (v <= Money() || v > Money::fromString(QStringLiteral("999999999.99")))
        return tr2(QStringLiteral("จำนวนเงินบนเช็คต้องมากกว่า 0 และไม่เกิน 999,999,999.99 บาท"),
                   QStringLiteral("The cheque amount must be above 0 and at most 999,999,999.99."));
    return std::nullopt;
}

// Rounds exactly as refusal() does, so the printed figures are the value that was checked:
// "1234.5" gives "***1,234.50***". The asterisks close up the space on both sides of the number,
// leaving no room for another digit. It does no checking of its own, so call refusal() first.
QString ChequeLayout::figures(const QString &amountText)
{
    const Money v = Money::parse(amountText.trimmed()).value_or(Money()).rounded(2);
    return QStringLiteral("***") + displaymask::formatNumber(v.toString(4), QStringLiteral("###,###,##0.00")) +
           QStringLiteral("***");
}

// The language is asked for on each call, so the label in the window and the printed cheque follow
// the same setting.
QString ChequeLayout::words(const QString &amountText)
{
    return english() ? AmountToEnglishWords(amountText) : AmountToThaiWords(amountText);
}

// Expects entries that refusal() has let through. Every item is added in every case and only its
// visibility depends on the choices, so the names in the report stay the same for all cheques. The
// report is given the address of rows, so the caller must keep both alive while the report is
// used.
void ChequeLayout::build(ReportForm &r, MemoryDataSet &rows, bool sideways, const ChequeEntries &e, double topMm,
                         double leftMm)
{
    // The upright page is given directly as 225.3 mm wide, the sideways one as a narrow 98.4 by
    // 225.4 mm envelope that is then turned. margins() takes the left margin before the top one,
    // the reverse of this method's parameters.
    r.page = (sideways ? PageSetup::millimetres(98.4, 225.4, QStringLiteral("Envelope #9")).landscape()
                       : PageSetup::millimetres(225.3, 98.6))
                 .margins(leftMm, topMm, 9.9, 9.9);
    // The detail band prints once per row, so exactly one row gives one cheque; rows left from an
    // earlier use would give more. None of the labels below reads the row's field.
    rows.clear();
    rows.append({{QStringLiteral("cheque"), QStringLiteral("1")}});
    r.setDataSet(&rows);
    // The height must cover the lowest label: the upright figures start at 36.2 and are 8 high, so
    // they end at 44.2, inside the 50.
    ReportBand &band = r.addBand(BandType::Detail, QStringLiteral("DetailBand1"), 50.0);

    // Crossing: the top and bottom lines of its box, a text between them for items 2 and 3.
    const QRectF box = sideways ? QRectF(43.7, 2.9, 34.7, 9.3) : QRectF(44.7, 2.9, 33.9, 9.3);
    const double pen = 0.8; // three pixels
    // Half the pen is taken off so that the line is centred on the edge of the box: the top edge
    // is at 2.9, so the line covers 2.5 to 3.3.
    band.addHorLine(QStringLiteral("QRShapeCrossTop"), {box.left(), box.top() - pen / 2, box.width(), pen}, pen)
        .setVisible(e.crossing >= 1);
    // The bottom edge is 2.9 + 9.3 = 12.2, so this line covers 11.8 to 12.6.
    band.addHorLine(QStringLiteral("QRShapeCrossBottom"), {box.left(), box.bottom() - pen / 2, box.width(), pen}, pen)
        .setVisible(e.crossing >= 1);
    const QString crossText = e.crossing == 2   ? QStringLiteral("&CO")
                              : e.crossing == 3 ? QStringLiteral("A/C PAYEE ONLY")
                                                : QString();
    band.addLabel(QStringLiteral("QRLabelCross"), sideways ? QRectF(43.1, 4.0, 35.7, 7) : QRectF(45.0, 4.0, 33.3, 7),
                  crossText, ReportFont(kEucrosia, 16, true), Qt::AlignHCenter)
        .setVisible(e.crossing >= 2);

    // Date: one text, or its eight digits into the boxes of the cheque.
    const QString date = FormatThaiDate(e.date);
    // Left edge of each digit box; the first row is upright, the second sideways, because the bool
    // picks the row as 0 or 1.
    const double lefts[2][8] = {{119.6, 125.7, 131.8, 137.8, 144.2, 150.5, 156.6, 163.0},
                                {120.1, 126.2, 132.3, 138.4, 144.7, 150.8, 156.9, 163.0}};
    // Positions of the digits in "dd/mm/yyyy", stepping over the slashes at 2 and 5: "05/11/2567"
    // gives 0, 5, 1, 1, 2, 5, 6, 7. A position past the end of a shorter text gives an empty
    // label, not an error.
    const int chars[8] = {0, 1, 3, 4, 6, 7, 8, 9};
    for (int i = 0; i < 8; ++i)
        band.addLabel(QStringLiteral("QRLabelDate%1").arg(i + 1), {lefts[sideways][i], 2.1, 2.4, 7},
                      date.mid(chars[i], 1), ReportFont(kCordia, 14, true), Qt::AlignHCenter)
            .setVisible(e.dateForm == 1);
    // Shares its place with the digit boxes; the tests on dateForm let only one of the two forms
    // show.
    band.addLabel(QStringLiteral("QRLabelDate"), {134.9, 2.1, sideways ? 28.8 : 30.4, 7}, date,
                  ReportFont(kCordia, 14, true))
        .setVisible(e.dateForm == 0);

    band.addLabel(QStringLiteral("QRLabelPayee"), {27.0, 19.1, 97.6, 7}, e.payee, ReportFont(kEucrosia, 14));
    // The height of the or-bearer words differs between cheques, hence the high and low choice; it
    // has no effect unless strike is 1, which makes the label visible.
    const double strikeTop = sideways ? (e.strikeHigh ? 16.9 : 19.8) : (e.strikeHigh ? 17.7 : 21.2);
    band.addLabel(QStringLiteral("QRLabelStrike"), {151.1, strikeTop, 23.0, 7}, QStringLiteral("/  /  /  /  /  / "),
                  ReportFont(kCordia, 16, true))
        .setVisible(e.strike == 1);
    // Words and figures come from the same text, so the two amounts on the cheque have one source.
    band.addLabel(QStringLiteral("QRLabelWords"), {27.0, 26.7, 149.5, 7}, words(e.amountText),
                  ReportFont(kEucrosia, 14));
    band.addLabel(QStringLiteral("QRLabelFigures"), {115.9, sideways ? 36.0 : 36.2, 34.9, 8}, figures(e.amountText),
                  ReportFont(kCordia, 16, true));
}

// ---- Tprn_cheque ----

void Tprn_cheque::setPreviewHook(PreviewHook hook)
{
    // Replaces the hook for all windows, open ones included. Passing an empty function brings the
    // preview window back.
    previewHook() = std::move(hook);
}

// Builds everything with Thai captions first; FormCreate() then overwrites them when the language
// is English.
Tprn_cheque::Tprn_cheque(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral(" พิมพ์เช็ค"));
    Button2 = Widgets::button(this, QStringLiteral("Button2"), QStringLiteral("พิมพ์เช็ค (แนวตั้ง)"));
    Button3 = Widgets::button(this, QStringLiteral("Button3"), QStringLiteral("พิมพ์เช็ค 2 (แนวนอน)"));
    Button1 = Widgets::button(this, QStringLiteral("Button1"), QStringLiteral("เลิก"));
    auto *dateLabel = Widgets::label(this, QStringLiteral("Label1"), QStringLiteral("วันที่"));
    DateTimePicker1 = Widgets::dateEdit(this, QStringLiteral("DateTimePicker1"), Clock::today());
    auto *payLabel = Widgets::label(this, QStringLiteral("Label2"), QStringLiteral("สั่งจ่าย"));
    Edit1 = Widgets::lineEdit(this, QStringLiteral("Edit1"));
    auto *amountLabel = Widgets::label(this, QStringLiteral("Label3"), QStringLiteral("จำนวนเงิน"));
    Edit2 = Widgets::lineEdit(this, QStringLiteral("Edit2"));
    Edit2->setToolTip(QStringLiteral(" (พิมพ์เฉพาะตัวเลข ไม่ต้องใส่ลูกน้ำ ) "));
    Label4 = Widgets::label(this, QStringLiteral("Label4"), QString());
    Label4->setMinimumWidth(420);
    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"), QStringLiteral("  ขีดคร่อม  "),
        {QStringLiteral("ไม่ขีดคร่อม"), QStringLiteral("เส้น 2 เส้น"), QStringLiteral("Co"), QStringLiteral("Payee Only")},
        this);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("  ขีดหรือผู้ถือ  "),
                                 {QStringLiteral("ไม่ขีด"), QStringLiteral("ขีด")}, this);
    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("  ตำแหน่งหรือผู้ถือ (เลือกให้ตรงกับธนาคาร)   "),
                                 {QStringLiteral("ต่ำ"), QStringLiteral("สูง")}, this);
    RadioGroup4 = new RadioGroup(QStringLiteral("RadioGroup4"), QStringLiteral("  รูปแบบวันที่     "),
                                 {QStringLiteral("ว/ด/ป สากล"), QStringLiteral("ลงช่องที่กำหนด")}, this);
    Image3 = new ClickablePicture(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    // The file name is joined straight on, so AppFolder must be set before the window is built and
    // must end with a separator.
    Image3->load(AppFolder + QStringLiteral("pict_help.jpg"), QStringLiteral("?"));
    Image3->setMaximumSize(64, 64);
    Image3->setScaledContents(true);

    auto *top = new QHBoxLayout;
    top->addWidget(Button2);
    top->addWidget(Button3);
    top->addWidget(Button1);
    top->addStretch();
    top->addWidget(Image3);
    auto *entries = new QGridLayout;
    entries->addWidget(dateLabel, 0, 0);
    entries->addWidget(DateTimePicker1, 0, 1);
    entries->addWidget(payLabel, 1, 0);
    entries->addWidget(Edit1, 1, 1, 1, 3);
    entries->addWidget(amountLabel, 2, 0);
    entries->addWidget(Edit2, 2, 1);
    entries->addWidget(Label4, 3, 1, 1, 3);
    auto *choices = new QHBoxLayout;
    for (RadioGroup *g : {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4})
        choices->addWidget(g);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(entries);
    layout->addLayout(choices);
    layout->addStretch();
    // FormCreate() reaches these by index, so the order date, payee, amount must stay.
    m_labels = {dateLabel, payLabel, amountLabel};

    connect(Button1, &QPushButton::clicked, this, &Tprn_cheque::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tprn_cheque::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tprn_cheque::Button3Click);
    connect(Edit1, &QLineEdit::returnPressed, Edit2, [this] { Edit2->setFocus(); });
    connect(Edit2, &QLineEdit::returnPressed, this, &Tprn_cheque::Edit2Exit);
    connect(Image3, &ClickablePicture::clicked, this, &Tprn_cheque::Image3Click);
    // A QLineEdit has no signal for losing focus alone, so the filter catches it; Return arrives
    // through the connection above. Both end in Edit2Exit().
    Edit2->installEventFilter(this);
    // Comes last because it uses the widgets and m_labels filled above.
    FormCreate();
}

Tprn_cheque::~Tprn_cheque() = default;

void Tprn_cheque::FormCreate()
{
    // A failed open is only reported; the window still comes up.
    if (!m_conn.open(DatabaseKind, ConnectionString))
        Prompt::current().warn(m_conn.errorText());
    if (english()) {
        setWindowTitle(QStringLiteral(" Print Cheque"));
        Button2->setText(QStringLiteral("Print &Verticle"));
        Button3->setText(QStringLiteral("Print &Horizontal"));
        Button1->setText(QStringLiteral("E&xit"));
        m_labels[0]->setText(QStringLiteral("Date"));
        m_labels[1]->setText(QStringLiteral("Pay"));
        m_labels[2]->setText(QStringLiteral("Amount"));
        Edit2->setToolTip(QStringLiteral("Nummeric Only (Not <,>)"));
        RadioGroup1->setTitle(QStringLiteral(" Cross "));
        RadioGroup1->setItems({QStringLiteral("No Stress"), QStringLiteral("Stress"), QStringLiteral("CO"),
                               QStringLiteral("Payee Only")});
        RadioGroup2->setTitle(QStringLiteral(" Stress Or Bearer "));
        RadioGroup2->setItems({QStringLiteral("No"), QStringLiteral("Yes")});
        RadioGroup3->setTitle(QStringLiteral(" Position Print Or Bearer "));
        RadioGroup3->setItems({QStringLiteral("Low"), QStringLiteral("High")});
        RadioGroup4->setTitle(QStringLiteral(" Type Date "));
        RadioGroup4->setItems({QStringLiteral("Standard"), QStringLiteral("In Format")});
        // Set after setItems() has replaced the choices. The defaults are no crossing, strike out,
        // high position and one digit per box.
        RadioGroup1->setItemIndex(0);
        RadioGroup2->setItemIndex(1);
        RadioGroup3->setItemIndex(1);
        RadioGroup4->setItemIndex(1);
    }
    DateTimePicker1->setDate(Clock::today());
    // A starting "0" is a plain number, so leaving the box gives no warning, but refusal() keeps
    // it off a cheque until a real amount is typed.
    Edit2->setText(QStringLiteral("0"));
    // Setting the text does not refresh the words by itself, so they are set here as well.
    Label4->setText(ChequeLayout::words(Edit2->text()));
}

// The values are matched to the fields of ChequeEntries by position. The last four are all int, so
// a changed order would still compile and mix up the choices.
ChequeEntries Tprn_cheque::entries() const
{
    return {DateTimePicker1->date(),
            Edit1->text(),
            Edit2->text(),
            RadioGroup1->itemIndex(),
            RadioGroup2->itemIndex(),
            RadioGroup3->itemIndex(),
            RadioGroup4->itemIndex()};
}

// Checks the form of the number but not its range, so 0 may stand while the user is still filling
// in. After a refusal the label keeps its former words.
void Tprn_cheque::Edit2Exit()
{
    if (!plainNumber(Edit2->text())) {
        // refusal() makes the same plainNumber() test first, so it surely holds a message here and
        // may be dereferenced.
        Prompt::current().warn(*ChequeLayout::refusal(Edit2->text()));
        return;
    }
    Label4->setText(ChequeLayout::words(Edit2->text()));
}

bool Tprn_cheque::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit2 && event->type() == QEvent::FocusOut)
        Edit2Exit();
    // The event is passed on, not swallowed, so the box still does its own work on losing focus.
    return QWidget::eventFilter(watched, event);
}

void Tprn_cheque::previewLayout(bool sideways)
{
    // Taken once, so the check, the words and the layout all see the same values.
    const ChequeEntries e = entries();
    // Zero, negative or beyond the words' range: "***-5.00***" beside "zero" would be a cheque
    // no bank should honour, so nothing is laid out.
    if (const auto why = ChequeLayout::refusal(e.amountText)) {
        Prompt::current().warn(*why);
        return;
    }
    Label4->setText(ChequeLayout::words(e.amountText));
    // Loaded for every preview, so margins changed in the settings count from the next one without
    // reopening the window.
    SettingsRow settings;
    settings.load(m_conn.db());
    ReportForm report(sideways ? QStringLiteral("QuickRep2") : QStringLiteral("QuickRep1"));
    MemoryDataSet rows;
    ChequeLayout::build(report, rows, sideways, e, settings.number(QStringLiteral("PRN_C_TOP")),
                        settings.number(QStringLiteral("PRN_C_LEFT")));
    // The report is local to this call, so the hook must finish with the reference before it
    // returns. If prepare() fails the hook is not called, and no preview window opens in either
    // case.
    if (previewHook()) {
        if (report.prepare())
            previewHook()(report.name(), report);
        return;
    }
    report.preview(this);
}

void Tprn_cheque::Button2Click()
{
    previewLayout(false);
}

void Tprn_cheque::Button3Click()
{
    previewLayout(true);
}

void Tprn_cheque::Image3Click()
{
    WindowKit::showHelpVideo(this, QStringLiteral("print_cheque"));
}

void Tprn_cheque::Button1Click()
{
    WindowKit::closeOwnWindow(this);
}

// The connection is opened only during construction, so a window that has been closed must be
// created anew rather than shown again.
void Tprn_cheque::closeEvent(QCloseEvent *event)
{
    m_conn.close();
    QWidget::closeEvent(event);
}

// Must run before the form is asked for by this name. Each request creates a new window under the
// given parent.
void registerChequeForms()
{
    FormRegistry::instance().add(QStringLiteral("Tprn_cheque"),
                                 [](QWidget *parent) -> QWidget * { return new Tprn_cheque(parent); });
}
