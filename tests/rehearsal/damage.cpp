#include "damage.h"

#include "support/access_writer.h"

#include <QFile>
#include <QtEndian>

namespace brivol::rehearsal {
namespace {

struct Victim {
    const QString& path;
    const DatabaseAccess& access;
    std::mt19937& random;

    Database open() const { return Database::open(path, access); }

    qint64 below(qint64 limit) const { return qint64(random() % limit); }
    auto anyOf(const auto& items) const { return items[below(std::ssize(items))]; }

    QStringList tables() const { return open().tables(); }
    /// Half of the time, one of those that hold a competition's options and results, where it has them.
    QString anyTable() const {
        const QStringList all = tables();
        QStringList favoured;
        for (const char* name : {"Dades", "gim", "Rot"})
            if (all.contains(name, Qt::CaseInsensitive))
                favoured << name;
        return below(2) == 0 || favoured.isEmpty() ? anyOf(all) : anyOf(favoured);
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
    const QString sql =
        victim.anyOf(QStringList{"DROP TABLE ", "DROP TABLE ", "DELETE FROM "}) + victim.anyTable();
    victim.open().execute(sql);
    return sql;
}

QString dropColumn(const Victim& victim) {
    const QString table = victim.anyTable();
    Database file = victim.open();
    QStringList kept, columns;
    QString column;
    const Rows fields = file.query("PRAGMA table_info(" + quoted(table) + ")");
    // Not the row's key, which every table has.
    const qint64 dropped = 1 + victim.below(std::max<qint64>(1, std::ssize(fields) - 1));
    for (qint64 index = 0; index < std::ssize(fields); ++index) {
        const Row& field = fields[size_t(index)];
        if (index == dropped && !field["pk"].toInt()) {
            column = field["name"].toText();
            continue;
        }
        kept << quoted(field["name"].toText());
        columns << quoted(field["name"].toText()) + u' ' + field["type"].toText() +
                       (field["pk"].toInt() ? " PRIMARY KEY" : "");
    }
    Transaction write(file);
    file.execute("ALTER TABLE " + quoted(table) + " RENAME TO Whole");
    file.execute("CREATE TABLE " + quoted(table) + " (" + columns.join(u',') + ')');
    file.execute("INSERT INTO " + quoted(table) + " SELECT " + kept.join(u',') + " FROM Whole");
    file.execute("DROP TABLE Whole");
    write.commit();
    return "no column " + table + u'.' + column;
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
    for (const QString& table : file.tables()) {
        for (const QString& field : file.fieldsOf(table)) {
            // The row's key takes only numbers.
            if (field.compare("RowKey", Qt::CaseInsensitive) == 0 || victim.below(oneColumnIn) != 0)
                continue;
            for (qint64 count = 1 + victim.below(3); count > 0; --count) {
                const qint64 oneRowIn = 1 + victim.below(5);
                file.execute("UPDATE OR IGNORE " + quoted(table) + " SET " + quoted(field) +
                                 " = ? WHERE (RowKey - 1) % ? = ?",
                             {victim.anyOf(nonsense()), oneRowIn, victim.below(oneRowIn)});
            }
        }
    }
    write.commit();
    return QString("nonsense in one column of every %1").arg(oneColumnIn);
}

/// The Access files here are of pages of 4 KB, the first of them the header.
QString flipAccessBytes(QByteArray& bytes, std::mt19937& random) {
    QString done = "bytes flipped at";
    for (int count = 1 + int(random() % 8); count > 0; --count) {
        const qint64 position = 4096 + qint64(random() % (bytes.size() - 4096));
        bytes[position] = char(random() % 256);
        done += u' ' + QString::number(position);
    }
    return done;
}

QString accessPageNoise(QByteArray& bytes, std::mt19937& random) {
    const qint64 pages = bytes.size() / 4096;
    const qint64 page = 1 + qint64(random() % std::max<qint64>(1, pages - 1));
    for (qint64 at = page * 4096; at < std::min<qint64>(bytes.size(), (page + 1) * 4096); ++at)
        bytes[at] = char(random() % 256);
    return QString("noise over the page at %1").arg(page * 4096);
}

/// Every 32-bit word of one page that names a page of the file names this page instead, so that chains of
/// pages may run in a ring.
QString accessPageRing(QByteArray& bytes, std::mt19937& random) {
    const qint64 pages = bytes.size() / 4096;
    const qint64 page = 1 + qint64(random() % std::max<qint64>(1, pages - 1));
    int changed = 0;
    for (qint64 at = page * 4096; at + 4 <= std::min<qint64>(bytes.size(), (page + 1) * 4096); at += 2) {
        const quint32 word = qFromLittleEndian<quint32>(bytes.constData() + at);
        if (word != 0 && word < quint32(pages) && random() % 2) {
            qToLittleEndian<quint32>(quint32(page), bytes.data() + at);
            ++changed;
        }
    }
    return QString("%1 page numbers in the page at %2 made its own").arg(changed).arg(page * 4096);
}

/// The row number in a table definition's pointer to its usage map made one that the map's page does not
/// have: the reader's library trusts it and crashes. Of the catalogue's definition or the first table's,
/// which are those that the import reads first.
QString accessTableDefinition(QByteArray& bytes, std::mt19937& random) {
    std::vector<qint64> definitions;
    for (qint64 at = 4096; at < bytes.size() && definitions.size() < 2; at += 4096)
        if (bytes[at] == '\x02')
            definitions.push_back(at);
    if (definitions.empty())
        return flipAccessBytes(bytes, random);
    const qint64 at = definitions[random() % definitions.size()] + 55;
    bytes[at] = char(0x80 | random() % 128);
    return QString("byte %1 of a table definition set to %2").arg(at).arg(quint8(bytes[at]));
}

/// The memo of the first row that a table gives continued in a ring of pieces
/// (tests/support/access_writer.h): of 4 bytes, for ever; of 5 to 8 bytes under a memo of 16 MB, for millions
/// of pages.
QString accessMemoRing(QByteArray& bytes, std::mt19937& random) {
    const bool forEver = random() % 2 == 0;
    const qsizetype piece = forEver ? 4 : 5 + qsizetype(random() % 4);
    const QByteArray ringed = test::withMemoRing(bytes, piece, forEver ? 0x10000 : 0xffffff);
    if (ringed == bytes)
        return flipAccessBytes(bytes, random);
    bytes = ringed;
    return QString("the first memo continued in a ring of pieces of %1 bytes").arg(piece);
}

QString accessCutOff(QByteArray& bytes, std::mt19937& random) {
    bytes.truncate(4096 + qint64(random() % (bytes.size() - 4096)));
    return QString("cut off after %1 bytes").arg(bytes.size());
}

} // namespace

QString damageAccess(const QString& path, int number, std::mt19937& random) {
    QFile file(path);
    if (!file.open(QFile::ReadWrite))
        return "not there";
    QByteArray bytes = file.readAll();
    constexpr std::array kinds{flipAccessBytes, accessTableDefinition, accessMemoRing,
                               accessPageRing,  accessPageNoise,       accessCutOff,
                               flipAccessBytes, accessTableDefinition, accessMemoRing};
    const QString done = kinds[number % kinds.size()](bytes, random);
    file.resize(0);
    file.write(bytes);
    return done;
}

QString damage(const QString& path, const DatabaseAccess& access, int number, std::mt19937& random) {
    constexpr std::array kinds{writeNonsense, flipBytes,     dropColumn, loseTable,     writeNonsense,
                               cutOff,        writeNonsense, flipBytes,  writeNonsense, dropColumn};
    return kinds[number % kinds.size()]({path, access, random});
}

} // namespace brivol::rehearsal
