/*
 * Fills a database with an invented shop drawn from one seeded random stream, so the same plan
 * gives the same data in the same build. Generator::run writes products, customers, suppliers and
 * staff first, since the sales and receipts after them pick from the lists these stages keep in
 * memory; mix groups come last and update products already stored. The rows pass through
 * BatchInsert, and all stages share one transaction. Once it is committed, the statistics are
 * refreshed and the sorted codes and numbers go back to the caller.
 */
#include "support/shopgen.h"

#include "platform/db/transaction.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <random>

namespace
{

const QString kEmpty = QStringLiteral("");

// Parameters per statement stay under the smallest limit of the three databases (SQLite's
// historic 999); a statement then carries as many rows as fit, which saves the round trips that
// make row-by-row inserts slow on a server.
constexpr int kMaxParams = 900;

// Collects rows for one table and writes them as multi-row inserts. The destructor writes nothing,
// so the owner must call flush() after the last row or the remainder is lost. After a false
// result, error() names the table and the driver's message.
class BatchInsert
{
public:
    // Needs at least one column. 28 columns give 900 / 28 = 32 rows a statement, 36 give 25; the
    // cap of 200 takes effect for tables of four columns or fewer, and a very wide table still
    // gets one row.
    BatchInsert(const QSqlDatabase &db, const QString &table, const QStringList &columns)
        : m_db(db), m_table(table), m_columns(columns),
          m_rowsPerStatement(std::max(1, std::min(200, kMaxParams / int(columns.size()))))
    {
    }

    // The row needs one value per column in the order of the column list, as values are bound by
    // position. False means that the statement this row completed has failed.
    bool add(QVariantList row)
    {
        m_rows.append(std::move(row));
        if (m_rows.size() >= m_rowsPerStatement)
            return flush();
        return true;
    }

    // Writes what is waiting, and does nothing when that is nothing. Full batches reuse one
    // prepared statement; a shorter remainder gets a statement of its own, since the number of
    // placeholders is fixed when preparing.
    bool flush()
    {
        if (m_rows.isEmpty())
            return true;
        QSqlQuery tail(m_db);
        QSqlQuery *q = &m_full;
        if (m_rows.size() == m_rowsPerStatement) {
            // Prepared at the first full batch, so a table with few rows does not pay for it.
            if (!m_fullPrepared) {
                m_full = QSqlQuery(m_db);
                if (!m_full.prepare(sql(m_rowsPerStatement)))
                    return fail(m_full);
                m_fullPrepared = true;
            }
        } else {
            if (!tail.prepare(sql(int(m_rows.size()))))
                return fail(tail);
            q = &tail;
        }
        // The position runs on across rows: with 28 columns the second row starts at 28.
        int i = 0;
        for (const QVariantList &row : std::as_const(m_rows))
            for (const QVariant &v : row)
                q->bindValue(i++, v);
        // The values are already bound, so the rows can go before execution. A failed batch is
        // therefore not kept for another try.
        m_rows.clear();
        if (!q->exec())
            return fail(*q);
        return true;
    }

    QString error() const { return m_error; }

private:
    // Two rows of three columns give: insert into t (a,b,c) values (?,?,?),(?,?,?).
    QString sql(int rows) const
    {
        QString one = QStringLiteral("(") +
                      QStringList(QList<QString>(m_columns.size(), QStringLiteral("?"))).join(QLatin1Char(',')) +
                      QStringLiteral(")");
        QStringList all(QList<QString>(rows, one));
        return QStringLiteral("insert into ") + m_table + QStringLiteral(" (") + m_columns.join(QLatin1Char(',')) +
               QStringLiteral(") values ") + all.join(QLatin1Char(','));
    }
    // Returns false so that callers can record the error and leave in one statement.
    bool fail(const QSqlQuery &q)
    {
        m_error = m_table + QStringLiteral(": ") + q.lastError().text();
        return false;
    }

    QSqlDatabase m_db;
    QString m_table;
    QStringList m_columns;
    int m_rowsPerStatement;
    bool m_fullPrepared = false;
    // Replaced by a query on m_db before its first use; a default-constructed one would belong to
    // Qt's default connection.
    QSqlQuery m_full;
    QList<QVariantList> m_rows;
    QString m_error;
};

// Amounts in satang (hundredths of a baht), written as the four-decimal text NUMERIC(18,4) holds.
QString money(qint64 satang)
{
    // The sign is taken off first because division and remainder of a negative number both carry
    // it. -5 becomes -0.0500 and 1234 becomes 12.3400. Quantities and percentages pass through
    // here too, multiplied by 100 by the caller.
    const bool neg = satang < 0;
    const qint64 a = neg ? -satang : satang;
    return (neg ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.') +
           QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("00");
}

// Day and month are padded and the year is in the Buddhist Era, 543 ahead: 1 January 2020 gives
// 01/01/2563. The fixed width matters, because the reports and the billing code below cut the
// parts out by position.
QString beDate(const QDate &d)
{
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year() + 543);
}

const QStringList kGoods{
    "น้ำปลาแท้",   "ซีอิ๊วขาว",      "ซอสหอยนางรม", "ข้าวหอมมะลิ",     "ข้าวเหนียว",   "น้ำตาลทราย", "น้ำมันพืช",   "บะหมี่กึ่งสำเร็จรูป",
    "นมยูเอชที",   "กาแฟสำเร็จรูป", "ชาเขียว",      "น้ำดื่ม",          "ปลากระป๋อง",  "ไข่ไก่",      "สบู่ก้อน",    "สบู่เหลว",
    "ยาสีฟัน",     "แปรงสีฟัน",     "แชมพู",        "ผงซักฟอก",       "น้ำยาล้างจาน", "กระดาษทิชชู่", "ถ่านไฟฉาย", "หลอดไฟ LED",
    "สายไฟ",     "ปลั๊กพ่วง",      "เทปกาว",      "ปากกาลูกลื่น",     "สมุดปกอ่อน",   "ถุงขยะ",     "ไม้กวาด",   "ถังน้ำ",
    "ขนมปังกรอบ", "ขนมขบเคี้ยว",   "น้ำอัดลม",      "เครื่องดื่มเกลือแร่", "แป้งเด็ก",     "ยากันยุง",    "ผ้าอ้อม",    "อาหารแมว"};
// Each entry begins with the same three-character word, which suppliers() cuts off to make a
// company name; a new entry must begin with it too.
const QStringList kBrands{"ตราช้าง",   "ตรานกแก้ว", "ตราปลาทอง", "ตราดอกบัว", "ตราเสือ",   "ตรามังกร",
                          "ตราแม่ครัว", "ตราภูเขา",  "ตราสิงห์",    "ตราม้าบิน",  "ตรากุหลาบ", "ตราเรือใบ"};
const QStringList kSizes{"100 มล.", "250 มล.", "500 มล.",  "1 ลิตร",   "1 กก.",   "5 กก.", "แพ็ค 6",
                         "แพ็ค 12",  "ขนาดเล็ก", "ขนาดกลาง", "ขนาดใหญ่", "400 กรัม", "ซอง",   "กล่อง 24"};
const QStringList kKinds{"", "", "รสต้นตำรับ", "รสต้มยำ", "สูตรเข้มข้น", "สีแดง", "สีขาว", "กลิ่นมะลิ", "ลดน้ำตาล"};
const QStringList kUnits{"ชิ้น", "ขวด", "กล่อง", "ถุง", "แพ็ค", "โหล", "กก.", "ลิตร", "ม้วน", "อัน", "ซอง"};

const QStringList kFirst{"สมชาย", "สมหญิง", "วิชัย",   "สุดา",   "ประเสริฐ", "มาลี", "อนันต์", "กาญจนา",  "ธนา",
                         "ปิยะ",   "นภา",   "ศักดิ์ชัย", "วรรณา", "สุรชัย",    "อรุณี", "บุญมี",  "จันทร์เพ็ญ", "เกียรติ"};
const QStringList kLast{"ใจดี",    "รุ่งเรือง", "ศรีสุข",   "ทองดี",   "มั่นคง",       "แสงทอง", "บุญญา",
                        "วงศ์ไทย", "พงษ์พันธ์", "สุขสวัสดิ์", "เจริญผล", "ประเสริฐวงศ์", "ชัยมงคล", "ศรีวิไล"};
// An entry that is repeated is drawn more often; the first form of address comes up three times in
// nine.
const QStringList kHeads{"คุณ", "คุณ", "คุณ", "นาย", "นาง", "น.ส.", "บจก.", "หจก.", "ร้าน"};
const QStringList kStreets{"ถ.สุขุมวิท", "ถ.พหลโยธิน", "ถ.เพชรเกษม", "ถ.มิตรภาพ", "ถ.รามคำแหง", "ถ.นิมมานเหมินท์"};
const QStringList kDistricts{"ต.ในเมือง อ.เมือง", "แขวงลาดยาว เขตจตุจักร", "ต.หนองปรือ อ.บางละมุง", "ต.สุเทพ อ.เมือง",
                             "แขวงบางนา เขตบางนา"};
const QStringList kProvinces{"จ.ขอนแก่น", "กรุงเทพฯ", "จ.ชลบุรี", "จ.เชียงใหม่", "จ.นครราชสีมา", "จ.สงขลา"};
// The number of days must come first, followed by a space, because documents() reads the credit
// period from it. An entry without a number counts as 0 days.
const QStringList kTerms{"สด", "สด", "สด", "7 ว.", "15 ว.", "30 ว.", "45 ว.", "60 ว.", "90 ว."};
// Repetition sets the weights: of eight entries three are A and two are B.
const QStringList kGrades{"A", "A", "A", "B", "B", "C", "D", "E"};

// Kept in memory after the row is written, so document lines can copy name, unit, tax rate and
// prices without reading the table back.
struct Product {
    QString code, name, unit, cutStock, typePrice;
    // In satang, like the sale prices.
    qint64 bprice;
    // Index 0 is written to pro_sprice and is what sales charge; 1 to 4 go to pro_sp2 to pro_sp5.
    std::array<qint64, 5> sprices;
    int taxRate;
};

// Serves customers, suppliers and staff alike; for staff the term stays unset.
struct Party {
    QString code, name, term;
};

// Makes one shop in one call of run(). The stages share m_rng, so adding, removing or reordering a
// draw changes everything drawn after it.
class Generator
{
public:
    // The plan is held by reference and must outlive the generator.
    Generator(const QSqlDatabase &db, const ShopPlan &plan) : m_db(db), m_plan(plan), m_rng(plan.seed) {}

    bool run(ShopData *out, QString *error);

private:
    // Both ends are included and lo must not exceed hi, so callers check that a list has entries
    // before drawing an index from it.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    // From 0 up to 1, so real() < 0.3 holds for about three draws in ten and a share of 0 never
    // holds.
    double real() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng); }
    // The list must not be empty. The reference points into it.
    const QString &pick(const QStringList &l) { return l.at(uniform(0, int(l.size()) - 1)); }
    // Text, not a number, so leading zeros stay and the length is exactly n.
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + uniform(0, 9));
        return s;
    }
    // The first part is 0 followed by 60 to 99, as in 081-234-5678.
    QString phone()
    {
        return QStringLiteral("0%1-%2-%3").arg(uniform(6, 9) * 10 + uniform(0, 9)).arg(digits(3), digits(4));
    }
    QString address1()
    {
        return QStringLiteral("%1/%2 %3").arg(uniform(1, 999)).arg(uniform(1, 99)).arg(pick(kStreets));
    }

    bool products();
    bool customers();
    bool suppliers();
    bool staff();
    bool documents(bool sales);
    bool mixGroups();
    // Last step of the stages that insert through a batch: writes the rows still waiting and takes
    // over the batch's error for run() to report.
    bool check(BatchInsert &b)
    {
        if (!b.flush()) {
            m_error = b.error();
            return false;
        }
        return true;
    }

    QSqlDatabase m_db;
    const ShopPlan &m_plan;
    std::mt19937 m_rng;
    QString m_error;
    QList<Product> m_products;
    QList<Party> m_customers, m_suppliers, m_staff;
    // In the order the documents are made; run() hands out sorted copies.
    QStringList m_salesNumbers, m_receiptNumbers;
    QList<QStringList> m_mixGroups;
    // Counts sale and receipt lines together.
    qint64 m_lines = 0;
};

// Writes the products and fills m_products, from which documents() draws and whose first entries
// mixGroups() takes.
bool Generator::products()
{
    BatchInsert b(m_db, QStringLiteral("product"),
                  {"pro_no",     "pro_name",   "attrib",     "pro_group",    "pro_bprice", "pro_sprice",  "pro_sp2",
                   "pro_sp3",    "pro_sp4",    "pro_sp5",    "pro_total",    "pro_unit",   "pro_rorder",  "cut_stock",
                   "tax_rate",   "pro_brand",  "pro_type",   "pro_function", "pro_search", "lot_default", "pro_mix",
                   "price1_mix", "price2_mix", "price3_mix", "how_no",       "type_price", "inven_no",    "warn_term"});
    // The codes are random, so repeats have to be caught here.
    QSet<QString> used;
    used.reserve(m_plan.products);
    m_products.reserve(m_plan.products);
    for (int i = 0; i < m_plan.products; ++i) {
        Product p;
        // Draws until the code is new. P with six digits allows 1,000,000 codes, so the plan must
        // ask for fewer shop codes than that for the loop to end.
        do {
            if (real() < m_plan.shopCodeShare) {
                p.code = QStringLiteral("P") + digits(6);
            } else {
                // Thai GS1 prefix 885, then maker and item digits, then the check digit.
                const QString twelve = QStringLiteral("885") + digits(9);
                p.code = twelve + ShopGen::eanCheckDigit(twelve);
            }
        } while (used.contains(p.code));
        used.insert(p.code);
        const QString brand = pick(kBrands);
        const QString kind = pick(kKinds);
        // A kind that is empty adds no second space. The name is cut to 50 characters.
        p.name = (pick(kGoods) + QLatin1Char(' ') + brand + (kind.isEmpty() ? QString() : QLatin1Char(' ') + kind) +
                  QLatin1Char(' ') + pick(kSizes))
                     .left(50);
        p.unit = pick(kUnits);
        // About one product in twenty gets 0; the value is copied into each document line of the
        // product.
        p.cutStock = real() < 0.05 ? QStringLiteral("0") : QStringLiteral("1");
        p.typePrice = real() < 0.1 ? QStringLiteral("1") : QStringLiteral("0");
        // About 15% carry no tax and the rest 7%, so a document can mix both.
        p.taxRate = real() < 0.15 ? 0 : 7;
        // Buying prices from 5 to 2,000 baht in quarter baht; sale prices with a 15-60% margin,
        // each further level a few percent lower.
        p.bprice = qint64(uniform(20, 8000)) * 25;
        // Whole satang, fractions dropped. A buying price of 1000 at 115% starts at 1150, and with
        // 95% at each step goes on to 1092, 1037, 985 and 935, so the lowest levels can end below
        // the buying price.
        qint64 s = p.bprice * uniform(115, 160) / 100;
        for (int k = 0; k < 5; ++k) {
            p.sprices[k] = s;
            s = s * uniform(95, 98) / 100;
        }
        // G001 to G060; the sales report benchmarks filter on G001.
        const QString group = QStringLiteral("G%1").arg(uniform(1, 60), 3, 10, QLatin1Char('0'));
        // One letter from A to H, a two-digit number and a single digit, as in B-07-3.
        const QString place = QStringLiteral("%1-%2-%3")
                                  .arg(QChar(u'A' + uniform(0, 7)))
                                  .arg(uniform(1, 30), 2, 10, QLatin1Char('0'))
                                  .arg(uniform(1, 6));
        // Must follow the column list above one for one. The random values inside are drawn in the
        // written order, because a braced list is evaluated from left to right; moving one changes
        // the rest of the shop.
        const QVariantList row{p.code,
                               p.name,
                               kEmpty,
                               group,
                               money(p.bprice),
                               money(p.sprices[0]),
                               money(p.sprices[1]),
                               money(p.sprices[2]),
                               money(p.sprices[3]),
                               money(p.sprices[4]),
                               money(qint64(uniform(0, 500)) * 100),
                               p.unit,
                               money(qint64(uniform(0, 20)) * 100),
                               p.cutStock,
                               money(qint64(p.taxRate) * 100),
                               brand,
                               QStringLiteral("รุ่น %1").arg(uniform(100, 999)),
                               kEmpty,
                               kEmpty,
                               kEmpty,
                               kEmpty,
                               money(0),
                               money(0),
                               money(0),
                               kEmpty,
                               p.typePrice,
                               place,
                               kEmpty};
        if (!b.add(row)) {
            m_error = b.error();
            return false;
        }
        // In the order drawn, not sorted by code.
        m_products.append(p);
    }
    return check(b);
}

// Writes the customers and keeps code, name and term of each for the sales documents.
bool Generator::customers()
{
    BatchInsert b(m_db, QStringLiteral("customer"),
                  {"cust_no",    "cust_flag",     "cust_head",  "cust_name",  "cust_card", "cust_birth",
                   "cust_attn",  "cust_add1",     "cust_add2",  "cust_add3",  "cust_add4", "cust_add5",
                   "cust_zip",   "cust_tel",      "cust_fax",   "cust_email", "cust_cre",  "cust_disc",
                   "cust_group", "cust_favorite", "cust_start", "cust_end"});
    for (int i = 0; i < m_plan.customers; ++i) {
        Party c;
        // Consecutive eight-digit codes from 10000001, so they need no check for repeats.
        c.code = QString::number(10000001 + i);
        const QString head = pick(kHeads);
        // The three business forms of address get a trading name with first and last name run
        // together; the others get a person's name with a space.
        c.name = !QStringList{"บจก.", "หจก.", "ร้าน"}.contains(head)
                     ? pick(kFirst) + QLatin1Char(' ') + pick(kLast)
                     : pick(kFirst) + pick(kLast) + QStringLiteral(" การค้า");
        // Stored as cust_cre and kept with the customer, because documents() derives the due date
        // from the same text.
        c.term = pick(kTerms);
        // About one customer in five has a discount, a whole number from 1 to 10; the others have
        // 0.
        const QVariantList row{c.code,
                               kEmpty,
                               head,
                               c.name,
                               digits(13),
                               kEmpty,
                               kEmpty,
                               address1(),
                               pick(kDistricts),
                               pick(kProvinces),
                               kEmpty,
                               kEmpty,
                               digits(5),
                               phone(),
                               kEmpty,
                               QStringLiteral("c%1@example.com").arg(c.code),
                               c.term,
                               money(real() < 0.2 ? qint64(uniform(1, 10)) * 100 : 0),
                               pick(kGrades),
                               kEmpty,
                               kEmpty,
                               kEmpty};
        if (!b.add(row)) {
            m_error = b.error();
            return false;
        }
        m_customers.append(c);
    }
    return check(b);
}

// Same pattern as customers(), for the parties that receipts are drawn from.
bool Generator::suppliers()
{
    BatchInsert b(m_db, QStringLiteral("supply"),
                  {"cust_no", "cust_flag", "cust_head", "cust_name", "cust_card", "cust_birth", "cust_attn",
                   "cust_add1", "cust_add2", "cust_add3", "cust_add4", "cust_add5", "cust_zip", "cust_tel", "cust_fax",
                   "cust_cre", "cust_disc", "cust_group"});
    for (int i = 0; i < m_plan.suppliers; ++i) {
        Party s;
        // S00001 upwards, padded so that sorting as text keeps the numeric order up to 99,999
        // suppliers.
        s.code = QStringLiteral("S%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        // mid(3) drops the word that each brand begins with.
        s.name = pick(kBrands).mid(3) + pick(kLast) + QStringLiteral(" จำกัด");
        s.term = pick(kTerms);
        const QVariantList row{
            s.code,           kEmpty,     QStringLiteral("บจก."),
            s.name,           digits(13), kEmpty,
            pick(kFirst),     address1(), pick(kDistricts),
            pick(kProvinces), kEmpty,     kEmpty,
            digits(5),        phone(),    phone(),
            s.term,           money(0),   QStringLiteral("%1").arg(uniform(1, 20), 3, 10, QLatin1Char('0'))};
        if (!b.add(row)) {
            m_error = b.error();
            return false;
        }
        m_suppliers.append(s);
    }
    return check(b);
}

// Writes the salespeople that the documents name as sellers. Reports find their commission rate
// through sale_no.
bool Generator::staff()
{
    BatchInsert b(m_db, QStringLiteral("sale"),
                  {"sale_no", "sale_name", "sale_add1", "sale_add2", "sale_add3", "sale_add4", "sale_zip", "sale_tel",
                   "div_no", "salary", "sale_com"});
    for (int i = 0; i < m_plan.staff; ++i) {
        Party s;
        // E001 upwards; these are the codes run() returns as staffCodes.
        s.code = QStringLiteral("E%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        s.name = pick(kFirst) + QLatin1Char(' ') + pick(kLast);
        // The salary is drawn in steps of 100 baht: 90 * 10000 satang is 9,000 baht and 250 gives
        // 25,000. The commission rate is a whole number from 0 to 5.
        const QVariantList row{s.code,
                               s.name,
                               address1(),
                               pick(kDistricts),
                               pick(kProvinces),
                               kEmpty,
                               digits(5),
                               phone(),
                               QStringLiteral("%1").arg(uniform(1, 5), 3, 10, QLatin1Char('0')),
                               money(qint64(uniform(90, 250)) * 10000),
                               money(qint64(uniform(0, 5)) * 100)};
        if (!b.add(row)) {
            m_error = b.error();
            return false;
        }
        m_staff.append(s);
    }
    return check(b);
}

// Makes either the sales or the receipts. Both pairs of tables take the same columns, so the flag
// decides the tables, the parties, the number series, the price and the stock posting. Parties and
// products must have been made before.
bool Generator::documents(bool sales)
{
    const int count = sales ? m_plan.salesDocuments : m_plan.receiptDocuments;
    // Leaves before any draw, so a plan without receipts takes nothing from the random stream
    // here.
    if (count <= 0)
        return true;
    // Drawing from an empty list would give an invalid range. Staff may be empty; the seller is
    // then left blank.
    if (m_products.isEmpty() || (sales ? m_customers.isEmpty() : m_suppliers.isEmpty())) {
        m_error = QStringLiteral("documents need products and %1").arg(sales ? "customers" : "suppliers");
        return false;
    }
    const QString header = sales ? QStringLiteral("invoice") : QStringLiteral("order0");
    const QStringList headerColumns{"inv_no",    "of_no",      "ret_no",    "ref_bill",  "p_bill",    "inv_type",
                                    "inv_date",  "inv_time",   "warn_date", "ret_date",  "cust_no",   "cust_name",
                                    "cust_card", "cust_birth", "sale_no",   "sale_name", "ref_order", "tax_rate",
                                    "total",     "tax",        "sum_total", "due_date",  "get_bill",  "fg_bill",
                                    "get_money", "fg_money",   "money_ok",  "fg_ok",     "cust_cre",  "cust_disc",
                                    "earn",      "discount",   "fp",        "fg_end",    "fg_bye",    "remark"};
    const QStringList lineColumns{"inv_no",     "of_no",    "inv_date",   "inv_time",   "cust_no",  "pro_no",
                                  "pro_name",   "pro_mix",  "attrib",     "attrib2",    "pro_qty",  "pro_unit",
                                  "unit_price", "earn",     "warn_date",  "discount",   "v_status", "price",
                                  "s_price",    "fg_bill",  "p_bill",     "tax_rate",   "tax",      "total",
                                  "cut_stock",  "stk_post", "type_price", "pro_sprice", "pro_sp2",  "pro_sp3",
                                  "pro_sp4",    "pro_sp5",  "exp_date"};
    // The two batches fill at different rates, 25 headers against 27 lines, so lines can reach the
    // database before their header. A foreign key checked on each insert would refuse that; the
    // common transaction makes them visible together.
    BatchInsert heads(m_db, header, headerColumns);
    BatchInsert lines(m_db, sales ? QStringLiteral("invoice1") : QStringLiteral("order1"), lineColumns);
    // Numbers as the shop's series make them: four-character head, kind digit, six digits.
    int serial[10] = {};
    for (int d = 0; d < count; ++d) {
        const bool second = real() < 0.3;
        // Sales are kind 1 or 2 and receipts 3 or 4, with the second kind for about 30% of them.
        const int kind = sales ? (second ? 2 : 1) : (second ? 4 : 3);
        const QString prefix = sales ? QStringLiteral("IVAA") : QStringLiteral("RCAA");
        // The first sale of kind 1 is IVAA1000001, the first of kind 2 IVAA2000001. The width
        // holds up to 999,999 documents of a kind; beyond that a number becomes longer.
        const QString number =
            prefix + QString::number(kind) + QStringLiteral("%1").arg(++serial[kind], 6, 10, QLatin1Char('0'));
        // Spreads the documents evenly and in date order. With 400,000 over 1825 days, document
        // 219 still falls on the first day (399,675 / 400,000 = 0) and 220 on the second. The
        // product is taken in 64 bits because large plans exceed 32. The last possible day is days
        // - 1 after the first.
        const QDate date = m_plan.firstDate.addDays(qint64(d) * std::max(1, m_plan.days) / count);
        // From 08:00:00 to 20:59:59, padded so that times compare correctly as text.
        const QString time = QStringLiteral("%1:%2:%3")
                                 .arg(uniform(8, 20), 2, 10, QLatin1Char('0'))
                                 .arg(uniform(0, 59), 2, 10, QLatin1Char('0'))
                                 .arg(uniform(0, 59), 2, 10, QLatin1Char('0'));
        // A third of the cash sales go to the walk-in customer.
        Party party;
        // real() is called just for sales of kind 1, as the tests before it cut the rest short;
        // reordering the condition would change the random stream.
        if (sales && kind == 1 && real() < 0.33)
            party = Party{QStringLiteral("0"), QStringLiteral("ลูกค้าทั่วไป"), QStringLiteral("สด")};
        else
            party = sales ? m_customers.at(uniform(0, int(m_customers.size()) - 1))
                          : m_suppliers.at(uniform(0, int(m_suppliers.size()) - 1));
        const Party &seller = m_staff.isEmpty() ? Party{} : m_staff.at(uniform(0, int(m_staff.size()) - 1));
        // The text before the first space: a term beginning with 30 gives 30, and one without a
        // number fails to convert and gives 0, due on the day itself.
        const int termDays = party.term.section(QLatin1Char(' '), 0, 0).toInt();
        // Sales lines are posted as 1 and receipts as 2; the history queries of the sales
        // benchmarks keep lines with 1.
        const QString stkPost = sales ? QStringLiteral("1.0000") : QStringLiteral("2.0000");
        const QString dateText = beDate(date);
        qint64 sum = 0, sumTax = 0;
        for (int l = 0; l < m_plan.linesPerDocument; ++l) {
            const Product &p = m_products.at(uniform(0, int(m_products.size()) - 1));
            // Four lines in five have 1 to 5 pieces and the others 6 to 48, an average of about
            // 7.8.
            const qint64 drawn = real() < 0.8 ? uniform(1, 5) : uniform(6, 48);
            // Receipts are multiplied to cover what is sold; a factor of 0 or less counts as 1.
            const qint64 qty = sales ? drawn : drawn * std::max(1, m_plan.receiptQuantityFactor);
            // Sales use the first price level, receipts the buying price.
            const qint64 unit = sales ? p.sprices[0] : p.bprice;
            const qint64 amount = qty * unit;
            // Tax is added to the amount and rounded half up to a satang: 1250 at 7% is 87.5 and
            // becomes 88. This works because amounts are not negative.
            const qint64 tax = (amount * p.taxRate + 50) / 100;
            // The header totals are the sums of the rounded line values, so header and lines agree
            // to the satang.
            sum += amount;
            sumTax += tax;
            // In the order of lineColumns. Quantity and rate are multiplied by 100 for money(), so
            // 3 pieces are written as 3.0000.
            const QVariantList row{number,
                                   QStringLiteral("000"),
                                   dateText,
                                   time,
                                   party.code,
                                   p.code,
                                   p.name,
                                   kEmpty,
                                   kEmpty,
                                   kEmpty,
                                   money(qty * 100),
                                   p.unit,
                                   money(unit),
                                   money(100),
                                   kEmpty,
                                   money(0),
                                   QStringLiteral("1"),
                                   money(amount),
                                   money(p.bprice),
                                   0,
                                   kEmpty,
                                   money(qint64(p.taxRate) * 100),
                                   money(tax),
                                   money(amount + tax),
                                   p.cutStock,
                                   stkPost,
                                   p.typePrice,
                                   money(p.sprices[0]),
                                   money(p.sprices[1]),
                                   money(p.sprices[2]),
                                   money(p.sprices[3]),
                                   money(p.sprices[4]),
                                   kEmpty};
            if (!lines.add(row)) {
                m_error = lines.error();
                return false;
            }
            ++m_lines;
        }
        const QString dueText = beDate(date.addDays(termDays));
        QVariant pBill = kEmpty;
        int fgBill = 0, fgOk = 0;
        // These draws happen just when billing is on, so switching it changes all the documents
        // that follow as well.
        if (m_plan.billing) {
            // A zero, two digits of the due year, the month, the kind digit and the party code.
            // Due 15/07/2565, kind 2, customer 10000001 gives 06507210000001. Documents of one
            // party and kind due in the same month thus share a value.
            pBill = QStringLiteral("0") + dueText.mid(8, 2) + dueText.mid(3, 2) + QString::number(kind) + party.code;
            const double s = real();
            // About 60% get 0, 30% get 1 and 10% get 2.
            fgOk = s < 0.6 ? 0 : s < 0.9 ? 1 : 2;
            fgBill = real() < 0.05 ? 1 : 0;
        }
        // In the order of headerColumns. The header rate is 7 throughout, while sumTax follows the
        // products' own rates and so can be less than 7% of the total.
        const QVariantList row{number,
                               QStringLiteral("000"),
                               kEmpty,
                               kEmpty,
                               pBill,
                               QString::number(kind),
                               dateText,
                               time,
                               kEmpty,
                               kEmpty,
                               party.code,
                               party.name,
                               kEmpty,
                               kEmpty,
                               seller.code,
                               seller.name,
                               kEmpty,
                               money(700),
                               money(sum),
                               money(sumTax),
                               money(sum + sumTax),
                               dueText,
                               kEmpty,
                               fgBill,
                               kEmpty,
                               0,
                               kEmpty,
                               fgOk,
                               party.term,
                               money(0),
                               money(0),
                               money(0),
                               kEmpty,
                               kEmpty,
                               kEmpty,
                               kEmpty};
        if (!heads.add(row)) {
            m_error = heads.error();
            return false;
        }
        (sales ? m_salesNumbers : m_receiptNumbers).append(number);
    }
    // Writes the remainder of both batches; if the headers fail, the lines are not tried and the
    // header error is kept.
    return check(heads) && check(lines);
}

// Draws nothing from the random stream, so the rest of the shop is the same with groups or without.
bool Generator::mixGroups()
{
    m_mixGroups.clear();
    if (m_plan.mixGroups <= 0)
        return true;
    QSqlQuery up(m_db);
    // Prepared once and run for each product. The values are added in the order of the question
    // marks, so the product code comes last.
    up.prepare(QStringLiteral("update product set pro_mix = ?, price1_mix = ?, price2_mix = ?, price3_mix = ?, "
                              "scale1 = 1, scale2 = 6, scale3 = 12, scale4 = 24, scale5 = 48 where pro_no = ?"));
    QSqlQuery tiers(m_db);
    tiers.prepare(QStringLiteral("insert into scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3) values (?, 3, 6, 12)"));
    // Runs on across the groups, so a product belongs to at most one. If the products run out,
    // later groups are shorter or empty but still get their scale_mix row and an entry in
    // m_mixGroups.
    int next = 0;
    for (int g = 0; g < m_plan.mixGroups; ++g) {
        const QString group = QStringLiteral("M%1").arg(g + 1, 2, 10, QLatin1Char(u'0'));
        QStringList codes;
        for (int i = 0; i < m_plan.mixGroupProducts && next < m_products.size(); ++i, ++next) {
            const Product &p = m_products.at(next);
            // 90, 85 and 80% of the first sale price with fractions dropped: 1150 gives 1035, 977
            // and 920.
            for (const QVariant &v :
                 {QVariant(group), QVariant(money(p.sprices[0] * 90 / 100)), QVariant(money(p.sprices[0] * 85 / 100)),
                  QVariant(money(p.sprices[0] * 80 / 100)), QVariant(p.code)})
                up.addBindValue(v);
            if (!up.exec()) {
                m_error = up.lastError().text();
                return false;
            }
            codes << p.code;
        }
        // One row for each group, holding the quantities 3, 6 and 12.
        tiers.addBindValue(group);
        if (!tiers.exec()) {
            m_error = tiers.lastError().text();
            return false;
        }
        m_mixGroups << codes;
    }
    return true;
}

// Runs the stages in the order their data needs. The first one to fail stops the chain through the
// && below, with its message in m_error, and the commit is not reached.
bool Generator::run(ShopData *out, QString *error)
{
    QElapsedTimer timer;
    timer.start();
    bool ok = false;
    {
        // The block ends the transaction before the statistics are refreshed, which PostgreSQL
        // needs because vacuum cannot run inside one.
        Transaction tx(m_db);
        if (!tx.isActive())
            m_error = tx.errorText();
        else if (products() && customers() && suppliers() && staff() && documents(true) && documents(false) &&
                 mixGroups()) {
            ok = tx.commit();
            if (!ok)
                m_error = tx.errorText();
        }
    }
    // Without fresh statistics the planner would judge the newly filled tables by what it knew
    // before, and timings would depend on when the database refreshed them itself.
    if (ok && m_plan.analyze) {
        // The ODBC driver is taken to mean SQL Server, whose command differs.
        const bool sqlServer = m_db.driverName() == QLatin1String("QODBC");
        // PostgreSQL: vacuum too, as autovacuum soon does on a live database; without the
        // visibility map it sets, an index-only count still reads every heap page.
        const QString refresh = sqlServer                                     ? QStringLiteral("update statistics ")
                                : m_db.driverName() == QLatin1String("QPSQL") ? QStringLiteral("vacuum analyze ")
                                                                              : QStringLiteral("analyze ");
        for (const char *table : {"product", "customer", "supply", "sale", "invoice", "invoice1", "order0", "order1"}) {
            QSqlQuery q(m_db);
            // A failure here is just a warning: the data is already committed, and the shop counts
            // as generated.
            if (!q.exec(refresh + QLatin1String(table)))
                qWarning("shopgen: statistics of %s not refreshed: %s", table, qPrintable(q.lastError().text()));
        }
    }
    // Written on success too, when it is empty, so an earlier text in the caller's string does not
    // remain.
    if (error)
        *error = m_error;
    // After a failure out is left as the caller passed it.
    if (ok && out) {
        auto codes = [](const QList<Party> &l) {
            QStringList c;
            for (const Party &p : l)
                c << p.code;
            c.sort();
            return c;
        };
        // Cleared because the codes are appended, unlike the other lists, which are assigned
        // whole.
        out->productCodes.clear();
        for (const Product &p : std::as_const(m_products))
            out->productCodes << p.code;
        out->productCodes.sort();
        out->customerCodes = codes(m_customers);
        out->supplierCodes = codes(m_suppliers);
        out->staffCodes = codes(m_staff);
        out->salesNumbers = m_salesNumbers;
        // Sorting groups the numbers by kind, with all of IVAA1 before IVAA2, so the list is no
        // longer in date order.
        out->salesNumbers.sort();
        out->receiptNumbers = m_receiptNumbers;
        out->receiptNumbers.sort();
        // Left in group order, with the codes as assigned: entry 0 belongs to M01.
        out->mixGroups = m_mixGroups;
        out->lines = m_lines;
        // Includes refreshing the statistics as well as the inserts.
        out->seconds = timer.nsecsElapsed() / 1e9;
    }
    return ok;
}

} // namespace

// Weights the digits 1 and 3 alternately from the left and returns what is missing to the next
// ten. For 885000000000 the sum is 8 + 24 + 5 = 37 and the digit 3. Expects twelve decimal digits:
// a shorter text is summed as far as it goes, and other characters are not rejected.
QChar ShopGen::eanCheckDigit(const QString &twelveDigits)
{
    int sum = 0;
    for (int i = 0; i < 12 && i < twelveDigits.size(); ++i)
        sum += (twelveDigits.at(i).unicode() - u'0') * (i % 2 ? 3 : 1);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return QChar(u'0' + (10 - sum % 10) % 10);
}

// A new generator for each call, so calls share no state and each starts again from the plan's
// seed.
bool ShopGen::generate(const QSqlDatabase &db, const ShopPlan &plan, ShopData *data, QString *error)
{
    Generator g(db, plan);
    return g.run(data, error);
}

bool ShopGen::generate(TestDb &db, const ShopPlan &plan, ShopData *data, QString *error)
{
    // A database that did not open gives its own error, and no statement is sent to it.
    if (!db.ok()) {
        if (error)
            *error = db.errorText();
        return false;
    }
    return generate(db.db(), plan, data, error);
}
