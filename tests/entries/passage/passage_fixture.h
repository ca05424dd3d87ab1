#pragma once

#include "entries/passage/stored_order.h"
#include "support/windows/window_test.h"

namespace brivol::entries {

/// An order in short: "[1] A2 B3" is the header of subdivision 1, then A on hoop and B on ball.
inline QString brief(const OrderList& order) {
    QStringList words;
    for (const OrderRow& row : order.rows()) {
        if (row.isHeader())
            words << QString("[%1]").arg(row.Subdivisio);
        else
            words << row.performance->performer->Nom + QString::number(int(row.performance->Aparell));
    }
    return words.join(u' ');
}

/// A competition whose juniors perform hoop, ball, clubs and ribbon. Entries are named by one letter.
class PassageTest : public test::WindowTest {
protected:
    PassageTest() { samples::addCategory(competition, "Junior", juniorApparatus); }

    /// Adds an entry for each letter. Add them in alphabetical order: A gets number 1, B number 2...
    void enter(const QString& letters, const QString& Categoria = "Junior", const QString& Club = "Vic") {
        for (const QChar letter : letters)
            samples::addEntry(competition, {letter, Categoria, Club});
    }

    static int numberOf(QChar letter) { return letter.unicode() - u'A' + 1; }

    /// Adds to the stored order what brief() would describe as `order`.
    void store(const QString& order) {
        int Subdivisio = 0;
        for (const QString& word : order.split(u' ', Qt::SkipEmptyParts)) {
            if (word.startsWith(u'['))
                Subdivisio = word.sliced(1).chopped(1).toInt();
            else
                samples::addSheet(competition, numberOf(word[0]), Apparatus(word[1].digitValue()),
                                  {{"Subdivisio", Subdivisio}});
        }
    }

    QString stored() { return brief(CarregarOrdrePas(competition)); }
    /// One field of every stored row, in the order of passage.
    QString column(const QString& field) {
        return competition.queryTexts("SELECT " + field + " FROM Rot ORDER BY OrdrePas, RowKey").join(u' ');
    }
    ApparatusChooser chooser() { return {competition, pc.station.general()}; }

    const std::vector<Apparatus> juniorApparatus{Apparatus::Aro, Apparatus::Pilota, Apparatus::Masses,
                                                 Apparatus::Cinta};
    Database& competition = pc.newCompetition();
};

} // namespace brivol::entries
