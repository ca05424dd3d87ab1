/*
 * Finds the rows of `Notes` whose identities clash and carries the corrections back to their
 * sources. giveProvisionalCodes first fills the missing codes and remembers which it gave;
 * IdentitySearch then walks the sorted rows, one stop for each press, keeping its position, the
 * columns still to show and the names met under each code. A correction goes through
 * planWriteBack, which only reads the source and either names a reason not to write or hands over
 * an open database with the change. GravarBaseDades carries that change out once the work file has
 * been written.
 */
#include "consultations/identity_check.h"

#include "common/names.h"
#include "entries/entry_changes.h"

#include <QFileInfo>

namespace brivol::consultations {
namespace {

// The order is that in which the differing columns of one row are shown. `Licencia` is not among
// them because the search itself deals with differing codes.
constexpr CheckColumn comparedColumns[] = {CheckColumn::Cognoms, CheckColumn::Dataneix,
                                           CheckColumn::Categoria, CheckColumn::Club, CheckColumn::Fed};

/// The code as the search groups by: nothing when it is empty.
std::optional<qint64> codeOf(const Value& Licencia) {
    // Only an empty code becomes nothing. A 0 stays a group of its own here, although lacksCode
    // counts both as missing.
    if (Licencia.isEmpty())
        return std::nullopt;
    return Licencia.toInt64();
}

/// Names, categories, teams and federations are names, which compare ignoring case; a date is compared
/// exactly. Null and an empty text are alike.
bool sameValue(CheckColumn column, const Value& a, const Value& b) {
    if (column == CheckColumn::Dataneix)
        return a.orNull() == b.orNull();
    return sameName(a.toText(), b.toText());
}

int index(CheckColumn column) {
    return int(column);
}

} // namespace

// CheckColumn values serve as indexes, so these names must keep the order of the enumeration.
const std::array<const char*, checkColumnCount> checkFields{
    "Competicio", "Exclou", "Cognoms", "Licencia", "Dataneix", "Categoria", "Club", "Fed", "Id_Compe"};

Rows readCheckRows(Database& work) {
    // Sorting by name and then code brings one gymnast's rows together, which the search needs: it
    // compares a row only with the group just before it.
    return work.query("SELECT RowKey, Competicio, Exclou, Cognoms, Licencia, Dataneix, Categoria, Club, Fed, "
                      "Id_Compe FROM Notes ORDER BY Cognoms, Licencia, Id_Compe, RowKey");
}

bool lacksCode(const Value& Licencia) {
    return Licencia.isEmpty() || Licencia.toInt64() == 0;
}

bool someRowLacksCode(Database& work) {
    return work
        .queryRow("SELECT 1 FROM Notes WHERE Licencia IS NULL OR Licencia = '' OR Licencia = 0 LIMIT 1")
        .has_value();
}

QString longestText(Database& work, const QString& field) {
    // A column name cannot be bound as a parameter and goes into the statement as text, hence the
    // two fixed names.
    Q_ASSERT(field == "Cognoms" || field == "Club");
    return work
        .queryValue(QString("SELECT %1 FROM Notes ORDER BY length(%1) DESC, RowKey LIMIT 1").arg(field))
        .toText();
}

void excludeEveryResult(Database& work, bool exclude) {
    Transaction write(work);
    // IS NOT also matches a Null `Exclou`, which <> would pass over; rows that already hold the
    // value are left alone.
    work.execute("UPDATE Notes SET Exclou = ? WHERE Exclou IS NOT ?", {exclude, exclude});
    write.commit();
}

void ProvisionalCodes::give(RowKey row, qint64 code) {
    m_rows[row] = code;
    m_codes.insert(code);
}

bool ProvisionalCodes::involves(RowKey row, const Value& code) const {
    // The row counts even after its code was corrected: a row given 261 and then changed to 500
    // still has no code in its source.
    return m_rows.contains(row) || (!code.isEmpty() && m_codes.contains(code.toInt64()));
}

ProvisionalCodes giveProvisionalCodes(Database& work) {
    ProvisionalCodes provisional;
    Transaction write(work);
    const Rows uncoded =
        work.query("SELECT RowKey, Cognoms FROM Notes WHERE Licencia IS NULL OR Licencia = '' "
                   "OR Licencia = 0 ORDER BY Cognoms, RowKey");
    if (uncoded.empty())
        return provisional;
    // An empty text is no code: left in, it would stand above every number and hide the highest.
    const Value highest =
        work.queryValue("SELECT MAX(Licencia) FROM Notes WHERE Licencia <> '' AND Licencia <> 0");
    // The counter rises before its first use: with 250 as the highest code, the names A, A and B
    // get 261, 261 and 262; with no code held, the first is 10.
    qint64 counter = highest.isNull() ? 9 : highest.toInt64() + 10;
    QString remembered;
    for (const Row& row : uncoded) {
        const QString name = row["Cognoms"].toText();
        // Only the name just before is remembered, so the query's order by name is what lets equal
        // names share a code.
        if (!sameName(name, remembered)) {
            ++counter;
            remembered = name;
        }
        work.update("Notes", row.key(), {{"Licencia", counter}});
        provisional.give(row.key(), counter);
    }
    write.commit();
    return provisional;
}

IdentitySearch::Stop IdentitySearch::press(int rowCount, const Cells& cell) {
    // Columns left from the last stop are shown first, without moving to another row, before any
    // row is compared again.
    if (const std::optional<CheckColumn> pending = takePending())
        return {.column = *pending};

    // The reference row: the first of the code group that the row before belongs to.
    std::optional<int> reference;
    std::optional<qint64> referenceCode;
    QString referenceName;
    for (int row = m_position; row < rowCount; ++row) {
        // Set before any return, so that the next press starts at the row of the stop and examines
        // it anew as a reference.
        m_position = row;
        const Value code = cell(row, CheckColumn::Licencia);
        const std::optional<qint64> rowCode = codeOf(code);
        const QString name = cell(row, CheckColumn::Cognoms).toText();
        const bool sameCode = reference && rowCode == referenceCode;
        // A new group begins when both code and name change, or at the first row of a press. If
        // its code was already met under another name, the press stops here, and so will the next
        // ones until the name or code is corrected, because the name is not recorded.
        if (!sameCode && (!reference || !sameName(name, referenceName))) {
            Stop stop{.row = row, .column = CheckColumn::Licencia, .code = code};
            std::vector<QString>& names = m_seen[rowCode];
            for (const QString& seen : names) {
                if (!sameName(seen, name))
                    stop.otherNames << seen;
            }
            if (!stop.otherNames.isEmpty())
                return stop;
            names.push_back(name);
            reference = row;
            referenceCode = rowCode;
            referenceName = name;
            continue;
        }
        // Same name, other code. For rows (Anna, 5), (Anna, 5), (Anna, 7) the press stops at the
        // third; the next press takes that row as its reference and goes on.
        if (!sameCode)
            return {.row = row, .column = CheckColumn::Licencia};
        // The comparison is with the first row of the group, not the row before, so each deviating
        // row is reported against the same data.
        for (const CheckColumn column : comparedColumns)
            m_pending[index(column)] = !sameValue(column, cell(row, column), cell(*reference, column));
        if (const std::optional<CheckColumn> first = takePending())
            return {.row = row, .column = *first};
    }
    // The names met are forgotten as well, so a further press checks everything again from the
    // first row.
    reset();
    return {.finished = true};
}

std::optional<CheckColumn> IdentitySearch::takePending() {
    for (const CheckColumn column : comparedColumns) {
        if (m_pending[index(column)]) {
            m_pending[index(column)] = false;
            return column;
        }
    }
    return std::nullopt;
}

void IdentitySearch::renamed(const Value& code, const QString& oldName, const QString& newName) {
    const auto group = m_seen.find(codeOf(code));
    if (group == m_seen.end())
        return;
    for (QString& name : group->second) {
        if (sameName(name, oldName)) {
            name = newName;
            return;
        }
    }
}

void IdentitySearch::reset() {
    m_position = 0;
    m_pending = {};
    m_seen.clear();
}

WriteBackPlan planWriteBack(const Listing& listing, const DatabaseAccess& access,
                            const ConsultationOptions& options, const Value& Id_Compe, CheckColumn column,
                            const Value& keyCode, bool keyIsProvisional, const Value& newValue) {
    static const std::map<CheckColumn, QString> sourceFields{{CheckColumn::Cognoms, "Cognoms"},
                                                             {CheckColumn::Licencia, "Licencia"},
                                                             {CheckColumn::Dataneix, "Dataneix"},
                                                             {CheckColumn::Categoria, "Categoria"},
                                                             {CheckColumn::Fed, "Fed"}};
    WriteBackPlan plan;
    QString field;
    if (column == CheckColumn::Club)
        field = options.subTeams ? "Club" : "Institucio";
    else if (const auto known = sourceFields.find(column); known != sourceFields.end())
        field = known->second;
    else
        return plan;

    // `Id_Compe` counts from 1: 3 means listing[2], and 0 gives -1, which leaves the path empty
    // and ends as NoFile.
    const qint64 place = Id_Compe.toInt64() - 1;
    if (place >= 0 && place < qint64(listing.size()))
        plan.sourcePath = listing[place].path;
    if (plan.sourcePath.isEmpty() || !QFileInfo(plan.sourcePath).isFile()) {
        plan.notWritten = NotWritten::NoFile;
        return plan;
    }
    // A provisional number could match another gymnast in the source, so this is settled before
    // the file is even opened.
    if (keyIsProvisional || lacksCode(keyCode)) {
        plan.notWritten = NotWritten::ProvisionalCode;
        return plan;
    }
    if (column == CheckColumn::Licencia && lacksCode(newValue)) {
        plan.notWritten = NotWritten::EmptyCode;
        return plan;
    }

    Database source = Database::open(plan.sourcePath, access);
    std::optional<Row> entry;
    {
        // The inner block ends the read transaction before `source` is moved into the plan;
        // `entry` is declared outside it to outlive it.
        Transaction read(source, Transaction::Mode::Read);
        if (source.onlyRow("Dades")["Model"].toText().startsWith(u'C', Qt::CaseInsensitive)) {
            plan.notWritten = NotWritten::Consultation;
            return plan;
        }
        // Looked up before the entry itself, so a code already in use is reported even when the
        // row's own entry would not be found.
        if (column == CheckColumn::Licencia &&
            source.queryRow("SELECT 1 FROM gim WHERE Licencia = ? LIMIT 1", {newValue.toInt64()})) {
            plan.codeTaken = true;
            return plan;
        }
        // Where several entries hold the code, the one with the lowest key is taken.
        entry = source.queryRow("SELECT RowKey FROM gim WHERE Licencia = ? ORDER BY RowKey LIMIT 1",
                                {keyCode.toInt64()});
    }
    if (!entry) {
        plan.notWritten = NotWritten::NoEntry;
        return plan;
    }
    // A code is stored as a number whatever the cell held, and an emptied value of another column
    // as Null.
    const Value value = column == CheckColumn::Licencia ? Value(newValue.toInt64()) : newValue.orNull();
    plan.write = WriteBack{std::move(source), entry->key(), {{field, value}}};
    return plan;
}

void GravarBaseDades(WriteBack& write, QChar separator) {
    entries::changeEntry(write.source, write.entry, write.changes, separator);
}

} // namespace brivol::consultations
