/*
 * Reads `Rot` into a sorted list, builds the order with its headers from that list, and saves an
 * edited order back. Saving pairs each performance with a stored row by number and apparatus: a
 * pair is rewritten in place, a performance without one is inserted, and unpaired rows are deleted
 * if they have no results. Erasing takes the same path after the table has been emptied. How far a
 * row is judged is worked out in SQL, by one expression that both reading and counting use.
 */
#include "entries/passage/stored_order.h"

#include <unordered_map>

namespace brivol::entries {
namespace {

/// An SQL expression that gives the `Judged` of a row of `Rot`.
QString judgedExpression() {
    // Tested only after TOTAL <> '' has failed, so the first trace catches a score that was
    // emptied to ''. A mark that is NULL is no trace, since NULL <> '' is not true in SQL.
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

// The texts come from the sheet and not from `gim`, so that `rewrite` compares with what the row
// really holds.
std::shared_ptr<const Performer> performerOfSheet(const Row& row) {
    return std::make_shared<const Performer>(Performer{row["Num"].toInt(), row["Nom"].toText(),
                                                       row["Club"].toText(), row["Categoria"].toText(),
                                                       row["Grup"].toText(), row["Conjunt"].toBool()});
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
    // The joined list lacks the last " = NULL", which is added here. The condition leaves entries
    // without any result untouched.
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
    /// `rows` outlives this.
    explicit UnclaimedRows(const std::vector<StoredPerformance>& rows) {
        // Rows without a performance are filed under 0. `claim` passes over them, but they can
        // still be deleted at the end.
        for (const StoredPerformance& row : rows)
            m_byNumber[row.performance ? row.performance->performer->Num : 0].push_back(&row);
        // Relies on Judged being declared from Nothing up to Scored. Rows judged equally far keep
        // their stored order.
        for (auto& [Num, hers] : m_byNumber)
            std::ranges::stable_sort(hers, std::greater(), &StoredPerformance::judged);
    }

    /// Null when there is none. Of several rows for one performance, the one judged furthest goes first.
    const StoredPerformance* claim(const Performance& performance) {
        // A reference to the pointer, so that a claimed row leaves a null behind and cannot be
        // claimed twice. If the order has an entry twice on one apparatus, the second takes the
        // next such row or none.
        for (const StoredPerformance*& row : m_byNumber[performance.performer->Num]) {
            if (row && row->performance && row->performance->Aparell == performance.Aparell)
                return std::exchange(row, nullptr);
        }
        return nullptr;
    }

    // To be called once the whole order has claimed its rows; before that it would delete rows
    // still needed.
    void removeThoseWithoutResults(Database& competition) const {
        for (const auto& [Num, hers] : m_byNumber) {
            for (const StoredPerformance* row : hers) {
                if (row && row->judged == Judged::Nothing)
                    competition.remove("Rot", row->key);
            }
        }
    }

private:
    std::unordered_map<int, std::vector<const StoredPerformance*>> m_byNumber;
};

/// Writes those of `fields` in which the row differs. A row without results is no longer accepted.
void rewrite(Database& competition, const StoredPerformance& row, const Fields& fields) {
    // Both lists come from fieldsAt, so equal indexes mean equal fields. Positions count from 1,
    // so the 0 for a missing one makes it differ and get written.
    const Fields before = row.performance->fieldsAt(row.Subdivisio, row.OrdrePas.value_or(0));
    Fields changed;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (fields[index].value != before[index].value)
            changed.push_back(fields[index]);
    }
    if (row.judged == Judged::Nothing)
        changed.push_back({"Control", 0});
    competition.update("Rot", row.key, changed);
}

} // namespace

std::vector<StoredPerformance> readStoredOrder(Database& competition) {
    // A missing subdivision is read as 0 and sorted among the zeros.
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
        // Without a performance the row is still returned, so that the placing of an entry numbers
        // it along with the others.
        if (apparatus && !row["Num"].isEmpty())
            read.performance = {performerOfSheet(row), *apparatus, row["Rotacio"].toInt(), read.OrdrePas};
    }
    return stored;
}

OrderList CarregarOrdrePas(Database& competition) {
    std::vector<OrderRow> rows;
    int current = 0;
    for (StoredPerformance& stored : readStoredOrder(competition)) {
        // The rows are sorted, so each header comes once. Subdivisions 0, 1, 3 and 21 give headers
        // for 1 and 3 only; the rows of 0 stand above the first, and those of 21 below the header
        // of 3.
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
    // Must come before the rows are read: the list is then empty, and every performance is
    // inserted.
    if (results == OldResults::Erase)
        EsborrarResultats(competition);

    // Rows are changed in place, so that a sheet that another computer has open is still there for it.
    const std::vector<StoredPerformance> storedRows = readStoredOrder(competition);
    UnclaimedRows unclaimed(storedRows);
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
        // Headers take no position, and the count runs on across them: two performances in
        // subdivision 1 and one in 2 get 1, 2 and 3.
        const Fields fields = row.performance->fieldsAt(Subdivisio, ++position);
        if (const StoredPerformance* stored = unclaimed.claim(*row.performance))
            rewrite(competition, *stored, fields);
        else
            competition.insert("Rot", fields);
    }
    unclaimed.removeThoseWithoutResults(competition);
    write.commit();

    // Only after the commit, so that a failed save leaves `state` as it was.
    if (results == OldResults::Erase)
        noteErasedResults(state);
}

} // namespace brivol::entries
