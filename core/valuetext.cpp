#include "core/valuetext.h"

namespace ValueText
{

namespace
{
bool isControl(QChar c)
{
    const QChar::Category k = c.category();
    return k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
}
} // namespace

QString head(const QString &value)
{
    qsizetype end = qMin<qsizetype>(value.size(), HeadLength);
    // Not between the halves of a surrogate pair, nor between a letter and its marks.
    if (end < value.size() && value.at(end).isLowSurrogate())
        ++end;
    for (int marks = 0; end < value.size() && marks < 4 && value.at(end).isMark(); ++marks)
        ++end;
    QString out = value.left(end);
    for (QChar &c : out)
        if (isControl(c))
            c = u'?';
    if (end < value.size())
        out += QStringLiteral("...");
    return out;
}

bool hasControl(const QString &text)
{
    for (const QChar c : text)
        if (isControl(c))
            return true;
    return false;
}

} // namespace ValueText
