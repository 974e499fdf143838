// Draws the demo shop's pictures, so the repository holds no picture files: one JPEG per product
// in picture/<code>.jpg with its name and price, the stand-by picture picture/temp.jpg, and one
// JPEG per quick-sale key in pict_button/<DE_PICT> with the name of the product it sells (a free
// key shows its own name). scripts/demo runs it once after it has made the demo database.
//   tandoro_demo_pictures DATABASE.s3db FOLDER
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace
{
// A calm colour per product group, the same on every run.
QColor groupColour(const QString &group)
{
    // The number of entries feeds the modulo below, so adding or removing one can change the
    // colour of existing groups.
    static const QColor colours[] = {QColor(0xd6, 0xea, 0xf8), QColor(0xd5, 0xf5, 0xe3), QColor(0xfc, 0xf3, 0xcf),
                                     QColor(0xfa, 0xdb, 0xd8), QColor(0xe8, 0xda, 0xef), QColor(0xd1, 0xf2, 0xeb)};
    // The fixed seed 7 keeps the hash from varying between runs, as a per-process seed would.
    // Trimming gives "A" and "A " the same colour.
    return colours[qHash(group.trimmed(), 7) % (sizeof colours / sizeof colours[0])];
}

// Text centred in the picture, wrapped, the font shrunk until it fits.
QImage drawCard(QSize size, const QColor &background, const QString &title, const QString &footer)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(background.darker(160), 3));
    p.drawRoundedRect(QRectF(image.rect()).adjusted(2, 2, -2, -2), 10, 10);
    // All boxes scale from the size. For 320x240 the margin is 22, the footer box starts at y 180
    // and is 38 high, and the title box is 136 high.
    const int margin = size.width() / 14;
    const QRect footerBox(margin, size.height() * 3 / 4, size.width() - 2 * margin, size.height() / 4 - margin);
    // Without a footer the title takes the whole height less both margins, 196 instead of 136 for
    // a height of 240.
    const QRect titleBox(margin, margin, size.width() - 2 * margin,
                         (footer.isEmpty() ? size.height() : footerBox.top()) - 2 * margin);
    QFont font(QStringLiteral("Garuda"));
    font.setBold(true);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Starts at a fifth of the height (48 for 240, 25 for 128) and goes down a pixel at a time. If
    // nothing fits, the font stays at 8 and the title is drawn anyway.
    for (int px = size.height() / 5; px >= 8; --px) {
        font.setPixelSize(px);
        p.setFont(font);
        // Measured with the same flags as the drawing below, so the wrapping agrees. A single word
        // too wide to wrap shows up as excess width.
        const QRect need = p.boundingRect(titleBox, flags, title);
        if (need.width() <= titleBox.width() && need.height() <= titleBox.height())
            break;
    }
    p.setPen(Qt::black);
    p.drawText(titleBox, flags, title);
    if (!footer.isEmpty()) {
        // Two thirds of the box height, at least 10: 25 pixels on a 320x240 card, 15 on a 128x128
        // one.
        font.setPixelSize(qMax(10, footerBox.height() * 2 / 3));
        p.setFont(font);
        p.setPen(background.darker(300));
        p.drawText(footerBox, Qt::AlignCenter, footer);
    }
    return image;
}

bool save(const QImage &image, const QString &file)
{
    // The format is named, so the content is JPEG whatever extension the file name carries, which
    // matters for names that come from DE_PICT.
    if (image.save(file, "JPG", 90))
        return true;
    std::fprintf(stderr, "tandoro_demo_pictures: could not write %s\n", qPrintable(file));
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application object is made, because that removes the options Qt itself
    // recognises from argc and argv.
    if (argc != 3) {
        std::fprintf(stderr, "usage: tandoro_demo_pictures DATABASE.s3db FOLDER\n");
        return 2;
    }
    const QString database = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!QFileInfo(database).isFile()) {
        std::fprintf(stderr, "tandoro_demo_pictures: no database %s\n", argv[1]);
        return 1;
    }
    // mkpath also succeeds when the folder already exists, so the program can run again over an
    // earlier result.
    if (!folder.mkpath(QStringLiteral("picture")) || !folder.mkpath(QStringLiteral("pict_button"))) {
        std::fprintf(stderr, "tandoro_demo_pictures: cannot make the picture folders in %s\n", argv[2]);
        return 1;
    }
    // Turns false at the first failed query or save, which ends the loops and skips the remaining
    // steps. The block below bounds the life of the connection handle and the queries, which must
    // be gone before removeDatabase.
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demo"));
        db.setDatabaseName(database);
        // The shop's data is only read here, and with this option SQLite does not create a missing
        // file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            std::fprintf(stderr, "tandoro_demo_pictures: %s\n", qPrintable(db.lastError().text()));
            return 1;
        }
        const QLocale thai(QLocale::Thai, QLocale::Thailand);
        QSqlQuery products(db);
        ok = products.exec(QStringLiteral("select PRO_NO, PRO_NAME, PRO_GROUP, PRO_SPRICE from product"));
        while (ok && products.next()) {
            // A skipped code leaves ok as it was: "A/1" has the file name "1", differs from it and
            // gets no picture, and the run still counts as good.
            const QString code = products.value(0).toString().trimmed();
            // Only a plain file name inside picture/, whatever the code holds.
            if (code.isEmpty() || QFileInfo(code).fileName() != code)
                continue;
            // The Thai locale sets the separators, with two decimals, so 1250 reads "1,250.00
            // บาท".
            const QString price = thai.toString(products.value(3).toDouble(), 'f', 2) + QStringLiteral(" บาท");
            ok = save(drawCard(QSize(320, 240), groupColour(products.value(2).toString()),
                               products.value(1).toString().trimmed(), price),
                      folder.filePath(QStringLiteral("picture/") + code + QStringLiteral(".jpg")));
        }
        // Drawn after the products, so it replaces the picture of a product whose code is "temp".
        ok = ok && save(drawCard(QSize(320, 240), QColor(0xee, 0xee, 0xee), QStringLiteral("ไม่มีรูปสินค้า"),
                                 QStringLiteral("temp.jpg")),
                        folder.filePath(QStringLiteral("picture/temp.jpg")));
        QSqlQuery keys(db);
        ok = ok && keys.exec(QStringLiteral("select DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NAME from declare_product"));
        while (ok && keys.next()) {
            // Unlike a product code, a name with folders is cut to its last part rather than
            // skipped: "x/a.jpg" is written as "a.jpg". Keys with the same file name overwrite
            // each other, the last row winning.
            const QString file = QFileInfo(keys.value(1).toString().trimmed()).fileName();
            if (file.isEmpty())
                continue;
            const QString product = keys.value(3).toString().trimmed();
            // A key without a product falls back to DE_ALIASE and is drawn grey instead of orange.
            const QString name = product.isEmpty() ? keys.value(2).toString().trimmed() : product;
            const QColor colour = product.isEmpty() ? QColor(0xdd, 0xdd, 0xdd) : QColor(0xfd, 0xeb, 0xd0);
            ok = save(drawCard(QSize(128, 128), colour, name, keys.value(0).toString().trimmed()),
                      folder.filePath(QStringLiteral("pict_button/") + file));
        }
        // A failed save has already printed its own message and leaves both query errors unset, so
        // this speaks only for SQL failures.
        if (!ok && (products.lastError().isValid() || keys.lastError().isValid()))
            std::fprintf(stderr, "tandoro_demo_pictures: %s%s\n", qPrintable(products.lastError().text()),
                         qPrintable(keys.lastError().text()));
        db.close();
    }
    // Runs after the block, since Qt warns that a connection is still in use if handles or queries
    // on it remain.
    QSqlDatabase::removeDatabase(QStringLiteral("demo"));
    return ok ? 0 : 1;
}
