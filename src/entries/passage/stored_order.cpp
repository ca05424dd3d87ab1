#include "entries/passage/stored_order.h"

namespace brivol::entries {
namespace {

/// An SQL expression that gives the `Judged` of a row of `Rot`.
QString judgedExpression() {
    QStringList traces{"TOTAL IS NOT NULL", "NumCon <> 0"};
    for (const Jury jury : allJuries) {
        for (int seat = 1; seat <= seatsPerJury; ++seat)
            traces << markField(jury, seat) + " <> ''";
    }
    return QString("CASE WHEN TOTAL <> '' THEN %1 WHEN %2 THEN %3 ELSE %4 END")
        .arg(int(Judged::Scored))
        .arg(traces.join(" OR "))
        .arg(int(Judged::Partly))
        .arg(int(Judged::Nothing));
}

/// The fields of `gim` that hold what the score sheets gave.
QStringList resultFields() {
    QStringList fields{"Total", "Salt2", "TotalSalt"};
    for (const Apparatus apparatus : allApparatus)
        fields << namesOf(apparatus).scoreField;
    return fields;
}

void EsborrarResultats(Database& competition) {
    const QStringList fields = resultFields();
    competition.execute("DELETE FROM Rot");
    competition.execute("UPDATE gim SET " + fields.join(" = NULL, ") + " = NULL WHERE coalesce(" +
                        fields.join(", ") + ") IS NOT NULL");
}

void noteErasedResults(GIM11& state) {
    if (resultFields().contains(state.Criteri.CampCriteri, Qt::CaseInsensitive))
        state.Criteri = {};
    state.HiHaCanviResultats = true;
    state.RefrescarSeleccio = true;
}

/// The stored rows that no performance of the list being saved has claimed yet.
class UnclaimedRows {
public:
    explicit UnclaimedRows(std::vector<StoredPerformance> rows) {
        std::ranges::stable_sort(rows, std::greater(), &StoredPerformance::judged);
        for (const StoredPerformance& row : rows)
            m_rows.emplace(row.performance ? idOf(*row.performance) : Id(), Claim{row.key, row.judged});
    }

    struct Claim {
        RowKey key;
        Judged judged;
    };

    /// Of several rows for one performance, the one judged furthest goes first.
    std::optional<Claim> claim(const Performance& performance) {
        const auto [first, end] = m_rows.equal_range(idOf(performance));
        return first == end ? std::nullopt : std::optional(m_rows.extract(first).mapped());
    }

    void removeThoseWithoutResults(Database& competition) const {
        for (const auto& [id, row] : m_rows) {
            if (row.judged == Judged::Nothing)
                competition.remove("Rot", row.key);
        }
    }

private:
    using Id = std::pair<int, int>;
    static Id idOf(const Performance& performance) {
        return {performance.performer.Num, int(performance.Aparell)};
    }

    std::multimap<Id, Claim> m_rows;
};

} // namespace

std::vector<StoredPerformance> readStoredOrder(Database& competition) {
    const Rows rows = competition.query(
        "SELECT RowKey, ifnull(Subdivisio, 0) AS Sub, OrdrePas, Rotacio, Aparell, Num, Nom, Club, Categoria, "
        "Grup, Conjunt, " +
        judgedExpression() + " AS Judged FROM Rot ORDER BY Sub, OrdrePas, RowKey");
    std::vector<StoredPerformance> stored;
    stored.reserve(rows.size());
    for (const Row& row : rows) {
        StoredPerformance& read = stored.emplace_back();
        read.key = row.key();
        read.Subdivisio = row["Sub"].toInt();
        read.OrdrePas = row["OrdrePas"].toOptionalInt();
        read.judged = Judged(row["Judged"].toInt());
        const std::optional<Apparatus> apparatus = apparatusFromNumber(row["Aparell"].toInt());
        if (apparatus && !row["Num"].isEmpty())
            read.performance = {Performer::fromRow(row), *apparatus, row["Rotacio"].toInt(), read.OrdrePas};
    }
    return stored;
}

OrderList CarregarOrdrePas(Database& competition) {
    std::vector<OrderRow> rows;
    int current = 0;
    for (StoredPerformance& stored : readStoredOrder(competition)) {
        if (stored.Subdivisio > current && stored.Subdivisio <= mostSubdivisions) {
            current = stored.Subdivisio;
            rows.push_back(OrderRow::header(current));
        }
        if (stored.performance)
            rows.push_back({std::move(stored.performance)});
    }
    return OrderList(std::move(rows));
}

int countRowsWithResults(Database& competition) {
    return competition
        .queryValue("SELECT count(*) FROM Rot WHERE " + judgedExpression() + " <> ?", {Judged::Nothing})
        .toInt();
}

void GravarOrdrePas(Database& competition, const OrderList& order, OldResults results, GIM11& state,
                    const Progress& progress) {
    Transaction write(competition);
    if (results == OldResults::Erase)
        EsborrarResultats(competition);

    // Rows are changed in place, so that a sheet that another computer has open is still there for it.
    UnclaimedRows unclaimed(readStoredOrder(competition));
    int Subdivisio = 0;
    int position = 0;
    int rowsDone = 0;
    for (const OrderRow& row : order.rows()) {
        if (progress)
            progress(++rowsDone * 100 / order.size());
        if (row.isHeader()) {
            Subdivisio = row.Subdivisio;
            continue;
        }
        Fields fields = row.performance->fieldsAt(Subdivisio, ++position);
        const auto stored = unclaimed.claim(*row.performance);
        if (!stored || stored->judged == Judged::Nothing)
            fields.push_back({"Control", 0});
        if (stored)
            competition.update("Rot", stored->key, fields);
        else
            competition.insert("Rot", fields);
    }
    unclaimed.removeThoseWithoutResults(competition);
    write.commit();

    if (results == OldResults::Erase)
        noteErasedResults(state);
}

} // namespace brivol::entries
