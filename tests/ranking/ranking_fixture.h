#pragma once

#include "support/test_computer.h"

namespace brivol::test {

/// An empty competition, and short ways to fill it and to read it back.
class RankingFixture : public testing::Test {
protected:
    Database& file() { return pc.station.competition(); }

    int add(const samples::Entry& entry) { return samples::addEntry(file(), entry); }

    void addSheet(int Num, Apparatus apparatus, const char* execution, const char* difficulty = "0.000") {
        samples::addSheet(file(), Num, apparatus, {{"TOTALE", execution}, {"TOTALD", difficulty}});
    }

    /// A field of every entry, in stored order and apart by blanks: "-" for Null, "_" for the empty text.
    QString column(const QString& field) {
        return file()
            .queryTexts(QString("SELECT CASE WHEN %1 IS NULL THEN '-' WHEN %1 = '' THEN '_' ELSE %1 END "
                                "FROM gim ORDER BY RowKey")
                            .arg(field))
            .join(u' ');
    }

    void SetUp() override { pc.newCompetition(); }

    TestComputer pc;
};

} // namespace brivol::test
