#pragma once

#include "consultations/build.h"
#include "support/test_computer.h"

namespace brivol::test {

/// Source competitions in the user's documents, a build over them, and short ways to read the work file.
class ConsultationFixture : public testing::Test {
protected:
    explicit ConsultationFixture(const ComputerOptions& options = {}) : pc(options) {}

    /// A competition named after `name`, filled by `fill`; listed under its name in capitals.
    consultations::ListedCompetition source(const QString& name,
                                            const std::function<void(Database&)>& fill = {}) {
        const QString path = pc.path(name + ".mdb");
        samples::createCompetition(path, pc.station.access(), fill);
        return {name.toUpper(), path};
    }

    consultations::BuildOutcome build(const consultations::BuildRequest& request,
                                      std::function<void(Database&)> identityCheck = {}) {
        return consultations::buildConsultation(pc.station, request,
                                                {.identityCheck = std::move(identityCheck)});
    }

    Database work() { return pc.station.open(consultations::workFile(pc.station)); }

    /// A field of every row of a table of the work file, in stored order and apart by "|": "-" for Null.
    QString column(const QString& table, const QString& field) {
        return work()
            .queryTexts(QString("SELECT CASE WHEN %1 IS NULL THEN '-' ELSE %1 END FROM %2 ORDER BY RowKey")
                            .arg(field, table))
            .join(u'|');
    }

    /// Some fields of every row of a table of the work file: apart by blanks in a row, and by "|" between
    /// rows.
    QString fields(const QString& table, const QString& names) {
        QStringList rows;
        for (const Row& row :
             work().query("SELECT " + names.split(u' ').join(", ") + " FROM " + table + " ORDER BY RowKey")) {
            QStringList values;
            for (const QString& name : names.split(u' '))
                values << (row[name].isNull() ? QStringLiteral("-") : row[name].toText());
            rows << values.join(u' ');
        }
        return rows.join(u'|');
    }

    TestComputer pc;
};

/// An entry with a licence.
inline samples::Entry gymnast(const QString& name, qint64 licence, std::map<Apparatus, QString> scores,
                              const QString& category = "Junior", const QString& club = "Girona",
                              Fields more = {}) {
    more.push_back({"Licencia", licence});
    return {name, category, club, std::move(scores), false, std::move(more)};
}

} // namespace brivol::test
