#include "platform/report/pdffile.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>

#include <zlib.h>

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

// A fast level: the pages' text is most of a document, and a slower level gains a few per cent
// of it. Each thread keeps its stream and resets it: zlib's quarter megabyte of state, made and
// freed for every page, cost as much as compressing the page.
QByteArray deflate(const QByteArray &plain)
{
    struct Stream {
        z_stream z{};
        bool ok = deflateInit(&z, 1) == Z_OK;
        ~Stream()
        {
            if (ok)
                deflateEnd(&z);
        }
    };
    thread_local Stream s;
    if (s.ok && deflateReset(&s.z) == Z_OK) {
        QByteArray out(qsizetype(deflateBound(&s.z, uLong(plain.size()))), Qt::Uninitialized);
        s.z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
        s.z.avail_in = uInt(plain.size());
        s.z.next_out = reinterpret_cast<Bytef *>(out.data());
        s.z.avail_out = uInt(out.size());
        if (::deflate(&s.z, Z_FINISH) == Z_STREAM_END) {
            out.truncate(qsizetype(s.z.total_out));
            return out;
        }
    }
    // qCompress frames the zlib stream with a 4-byte length
    return qCompress(plain, 1).mid(4);
}

namespace
{

// Threads of their own, kept between files and never let go: starting a thread for every file
// costs more than a small file's compression, and a new thread loads its fonts afresh.
QThreadPool &pool()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(qBound(0, QThread::idealThreadCount() - 1, 7));
        pool.setExpiryTimeout(-1);
        // The threads keep fonts of their own: they go while the application still stands.
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

// What the caller and the threads share: a thread that starts after every job is taken finds
// nothing to do and leaves without touching the job.
struct Jobs {
    std::atomic<int> next{0};
    int count = 0;
    const std::function<void(int)> *job = nullptr;
    QSemaphore done;
    void work()
    {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            (*job)(i);
            done.release();
        }
    }
};

} // namespace

int threadCount()
{
    return pool().maxThreadCount() + 1;
}

void inParallel(int count, const std::function<void(int)> &job)
{
    if (count <= 0)
        return;
    auto jobs = std::make_shared<Jobs>();
    jobs->count = count;
    jobs->job = &job;
    const int helpers = qMin(count - 1, pool().maxThreadCount());
    for (int i = 0; i < helpers; ++i)
        pool().start([jobs] { jobs->work(); });
    jobs->work();
    jobs->done.acquire(count);
}

QByteArray ref(int id)
{
    return QByteArray::number(id) + " 0 R";
}

} // namespace pdffile
