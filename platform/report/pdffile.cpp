#include "platform/report/pdffile.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>

namespace pdffile
{

void num(QByteArray &out, double v)
{
    qint64 m = qRound64(v * 1000);
    if (m == 0) {
        out += '0';
        return;
    }
    char buf[32];
    int n = 0;
    if (m < 0) {
        buf[n++] = '-';
        m = -m;
    }
    qint64 whole = m / 1000;
    int frac = int(m % 1000);
    char digits[24];
    int d = 0;
    do {
        digits[d++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    while (d)
        buf[n++] = digits[--d];
    if (frac) {
        buf[n++] = '.';
        for (int unit = 100; frac; unit /= 10) {
            buf[n++] = char('0' + frac / unit);
            frac %= unit;
        }
    }
    out.append(buf, n);
}

void nums(QByteArray &out, std::initializer_list<double> values)
{
    for (double v : values) {
        num(out, v);
        out += ' ';
    }
}

namespace
{
const char Hex[] = "0123456789ABCDEF";
} // namespace

void hex4(QByteArray &out, quint32 v)
{
    out += Hex[(v >> 12) & 0xF];
    out += Hex[(v >> 8) & 0xF];
    out += Hex[(v >> 4) & 0xF];
    out += Hex[v & 0xF];
}

QByteArray utf16Hex(const QString &text)
{
    QByteArray out;
    out.reserve(6 + text.size() * 4);
    out += "<FEFF";
    for (const QChar c : text)
        hex4(out, c.unicode());
    out += '>';
    return out;
}

// Flate through Qt's zlib; qCompress frames the zlib stream with a 4-byte length. A fast level:
// the pages' text is most of a document, and a slower level gains a few per cent of it.
QByteArray deflate(const QByteArray &plain)
{
    return qCompress(plain, 1).mid(4);
}

namespace
{

// Threads of their own, kept between files: starting threads for every file costs more than a
// small file's compression.
QThreadPool &deflatePool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(qBound(0, QThread::idealThreadCount() - 1, 7));
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

} // namespace

struct DeflateQueue::Slot {
    QByteArray data;
    std::atomic<bool> taken{false};
    void run()
    {
        if (!taken.exchange(true))
            data = deflate(data);
    }
};

struct DeflateQueue::Done {
    QSemaphore finished;
    int started = 0;
};

DeflateQueue::DeflateQueue() : m_done(std::make_shared<Done>()) {}

DeflateQueue::~DeflateQueue()
{
    // Tasks own their slots: those not begun are only told not to bother.
    for (const auto &slot : m_slots)
        slot->taken.store(true);
}

void DeflateQueue::add(QByteArray plain)
{
    auto slot = std::make_shared<Slot>();
    slot->data = std::move(plain);
    m_slots.append(slot);
    QThreadPool &pool = deflatePool();
    if (pool.maxThreadCount() < 1) {
        slot->run();
        return;
    }
    ++m_done->started;
    pool.start([slot, done = m_done] {
        slot->run();
        done->finished.release();
    });
}

QList<QByteArray> DeflateQueue::take()
{
    // What no thread has begun yet is compressed here rather than waited for.
    for (const auto &slot : m_slots)
        slot->run();
    m_done->finished.acquire(m_done->started);
    m_done->started = 0;
    QList<QByteArray> out;
    out.reserve(m_slots.size());
    for (const auto &slot : m_slots)
        out.append(std::move(slot->data));
    m_slots.clear();
    return out;
}

QByteArray ref(int id)
{
    return QByteArray::number(id) + " 0 R";
}

} // namespace pdffile
