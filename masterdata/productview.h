#pragma once

#include "core/money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What the product register shows besides the product row: the lots of its goods-received lines
// and their prices, the mixed-item tiers of a group. A line without lot has an empty or NULL
// attrib. The first line of a lot is the one with the lowest auto, the last the highest, so every
// database answers alike.
class ProductView
{
public:
    explicit ProductView(const QSqlDatabase &db) : m_db(db) {}

    // The distinct lots of the product's goods-received lines, ordered; lines without lot give "".
    QStringList lots(const QString &proNo) const;
    // pro_sprice, pro_sp2..pro_sp5 of the first line of the lot; nullopt when there is none.
    std::optional<std::array<Money, 5>> lotPrices(const QString &proNo, const QString &lot) const;
    // unit_price of the first line of the lot; 0 when there is none.
    Money lotPurchasePrice(const QString &proNo, const QString &lot) const;
    // unit_price of the last line without lot; 0 when there is none.
    Money lastPurchasePrice(const QString &proNo) const;
    // sum(pro_qty * unit_price) / sum(pro_qty) over the lines without lot; storedPrice when there
    // is no such line or the quantities sum to zero.
    Money averagePurchasePrice(const QString &proNo, Money storedPrice) const;

    struct Tiers {
        std::array<Money, 3> quantities{}, prices{};
    };
    // The group's first row; zeros when there is none.
    Tiers mixTiers(const QString &group) const;
    QStringList mixGroups() const;

private:
    QSqlDatabase m_db;
};

// The picture of a product: a file named after its code in the folder picture/ of the program
// folder. The name is checked so a code can never write outside that folder.
class ProductPicture
{
public:
    explicit ProductPicture(const QString &pictureFolder) : m_folder(pictureFolder) {}

    // The file of a code inside the folder; empty when the code cannot name a file there (empty,
    // separators, "..", ":" and other characters a file name must not hold).
    QString fileFor(const QString &code) const;
    static bool isReadableImage(const QString &path);

    // The chosen picture waits here until the product's save.
    bool stage(const QString &sourcePath); // false when it is not a readable image
    QString staged() const { return m_staged; }
    void discard() { m_staged.clear(); }
    // After a successful save: a staged picture is written under newCode (complete or not at all);
    // otherwise a renamed product takes its picture along. False with errorText() on a failure.
    bool commit(const QString &oldCode, const QString &newCode);
    QString errorText() const { return m_error; }

private:
    // A target that is a link, no plain file, or outside the folder once links are resolved is
    // refused (errorText() says why); nothing is written through it.
    bool isWritableTarget(const QString &target);

    QString m_folder;
    QString m_staged;
    QString m_error;
};
