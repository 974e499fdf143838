#pragma once

#include <QString>

class QImage;
class QLabel;

// The counter's picture files beside the program: product pictures "picture/<code>.jpg" with the
// stand-by picture "picture/temp.jpg", and the quick-sale key pictures in "pict_button/". Only the
// base name of a stored name is used, so a product code or a key's file name cannot point outside
// its folder.
namespace PosPictures
{

QString productFile(const QString &proNo);
QString standbyFile();
QString quickKeyFile(const QString &pictureName);

struct Shown {
    QString label;        // "<code>.jpg", or "ไม่พบรูป ..." when the stand-by picture is shown
    bool standby = false; // the product's own picture could not be read
    bool shown = true;    // false: neither picture could be read, a blank picture is shown
};
// The product's picture stretched into `image`, else the stand-by picture, else a blank picture.
// When neither file can be read this is said once in the program's run, by the file's name in
// the program folder (the machine's path is nobody's business at the counter).
Shown showProductPicture(QLabel *image, const QString &proNo);
// What the cashier is told once when the stand-by picture is missing too.
QString standbyMissingMessage();
// Lets the next missing stand-by picture be said again (a new run; tests).
void forgetStandbyMissingSaid();
// A JPEG file; a null image when it is missing or not a JPEG.
QImage readJpeg(const QString &file);
// A JPEG file read into `image`, stretched; false (nothing changed) when it is missing or not a JPEG.
bool loadJpeg(QLabel *image, const QString &file);

} // namespace PosPictures
