#include "damage.h"

#include "data/schema.h"

#include <QFile>

namespace brivol::rehearsal {
namespace {

using schema::TableSchema;

struct Victim {
    const QString& path;
    const DatabaseAccess& access;
    std::mt19937& random;

    Database open() const { return Database::open(path, access); }

    qint64 below(qint64 limit) const { return qint64(random() % limit); }
    auto anyOf(const auto& items) const { return items[below(std::ssize(items))]; }

    /// Half of the time, one of those that hold the options and the results.
    TableSchema anyTable() const {
        const schema::FileSchema tables = schema::competitionTables();
        if (below(2) == 0)
            return anyOf(tables);
        return *std::ranges::find(tables, anyOf(QStringList{"Dades", "gim", "Rot"}), &TableSchema::name);
    }
};

QString flipBytes(const Victim& victim) {
    QFile file(victim.path);
    file.open(QFile::ReadWrite);
    QByteArray bytes = file.readAll();
    QString done = "bytes flipped at";
    for (qint64 count = 1 + victim.below(3); count > 0; --count) {
        const qint64 position = victim.below(bytes.size());
        bytes[position] = char(~bytes[position]);
        done += u' ' + QString::number(position);
    }
    file.reset();
    file.write(bytes);
    return done;
}

QString cutOff(const Victim& victim) {
    QFile file(victim.path);
    file.resize(victim.below(file.size()));
    return QString("cut off after %1 bytes").arg(file.size());
}

QString loseTable(const Victim& victim) {
    const QString sql = victim.anyOf(QStringList{"DROP TABLE ", "DROP TABLE ", "DELETE FROM "}) +
                        victim.anyOf(schema::competitionTables()).name;
    victim.open().execute(sql);
    return sql;
}

QString dropColumn(const Victim& victim) {
    TableSchema table = victim.anyTable();
    const auto dropped = table.fields.begin() + victim.below(std::ssize(table.fields));
    const QString column = dropped->name;
    table.fields.erase(dropped);
    table.indexes.clear();

    Database file = victim.open();
    Transaction write(file);
    file.execute("ALTER TABLE " + table.name + " RENAME TO Whole");
    schema::createTable(file, table, schema::competitionVersion);
    QStringList kept = file.fieldsOf(table.name);
    std::ranges::transform(kept, kept.begin(), quoted);
    file.execute("INSERT INTO " + table.name + " SELECT " + kept.join(u',') + " FROM Whole");
    file.execute("DROP TABLE Whole");
    write.commit();
    return "no column " + table.name + u'.' + column;
}

const std::vector<Value>& nonsense() {
    static const std::vector<Value> values{{},
                                           "",
                                           " ",
                                           0,
                                           1,
                                           -1,
                                           7,
                                           99,
                                           100'000,
                                           -3.7,
                                           1e308,
                                           std::numeric_limits<int>::max(),
                                           std::numeric_limits<int>::min(),
                                           std::numeric_limits<qint64>::max(),
                                           std::numeric_limits<qint64>::min(),
                                           "abc",
                                           "-5,5",
                                           "99999999999999999999.999",
                                           "D-9",
                                           "25:61",
                                           "9999-99-99",
                                           "%1 <b>'\"\\;&",
                                           "a\nb\tc",
                                           QString(3000, u'Ñ'),
                                           QString(QChar(0)),
                                           QByteArray("BM\xff\xfe\x80 no picture")};
    return values;
}

/// Many cells at once, since most nonsense does no harm.
QString writeNonsense(const Victim& victim) {
    Database file = victim.open();
    file.execute("PRAGMA ignore_check_constraints = ON");
    Transaction write(file);
    const qint64 oneColumnIn = 2 + victim.below(12);
    for (const TableSchema& table : schema::competitionTables()) {
        for (const schema::FieldSchema& field : table.fields) {
            if (victim.below(oneColumnIn) != 0)
                continue;
            for (qint64 count = 1 + victim.below(3); count > 0; --count) {
                const qint64 oneRowIn = 1 + victim.below(5);
                file.execute("UPDATE OR IGNORE " + table.name + " SET " + quoted(field.name) +
                                 " = ? WHERE (RowKey - 1) % ? = ?",
                             {victim.anyOf(nonsense()), oneRowIn, victim.below(oneRowIn)});
            }
        }
    }
    write.commit();
    return QString("nonsense in one column of every %1").arg(oneColumnIn);
}

} // namespace

QString damage(const QString& path, const DatabaseAccess& access, int number, std::mt19937& random) {
    constexpr std::array kinds{writeNonsense, flipBytes,     dropColumn, loseTable,     writeNonsense,
                               cutOff,        writeNonsense, flipBytes,  writeNonsense, dropColumn};
    return kinds[number % kinds.size()]({path, access, random});
}

} // namespace brivol::rehearsal
