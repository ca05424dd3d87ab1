/*
 * Checks the stored scores of `gim` against the sheets of `Rot` and corrects the entries, all
 * inside one transaction that verifyResults() opens and commits. The entries are loaded whole into
 * a Check, which then walks either the sheets or the entries, depending on the pass. Corrections
 * gather in memory beside each entry, where later steps already see them, and go to the database
 * together at the end. Gymnasts without a result are listed per apparatus, and those found through
 * a sheet get their names in a second read. The remaining functions turn the outcome into list
 * lines and running counts.
 */
#include "importing/verification.h"

#include "common/score.h"
#include "common/text.h"
#include "data/competition_state.h"
#include "data/workstation.h"
#include "entries/entry.h"
#include "entries/team_penalties.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>

namespace brivol::importing {
namespace {

/// Null and "" alike.
QString textOf(const Value& value) {
    return value.isNull() ? QString() : value.toText();
}

/// A total that a sheet may hold: an apparatus score in the stored form, with a point or a comma.
bool isScore(const QString& text) {
    // One or two digits, then optionally a separator with up to three decimals, spaces around
    // allowed: "9,75" and "10." pass, while "100", "9.1234" and "-1" do not.
    static const QRegularExpression form(R"(^\s*\d{1,2}([.,]\d{0,3})?\s*$)");
    return form.match(text).hasMatch();
}

/// What the check reads of a score sheet, in this order: the walk hands over its cells alone, and a large
/// competition's sheets are never held in memory all at once.
constexpr auto sheetQuery =
    "SELECT RowKey, Num, Aparell, TOTAL, Total2 FROM Rot ORDER BY Num, Aparell, RowKey";

/// The cells of one row of sheetQuery, valid until the walk moves on.
struct Sheet {
    // The accessors below go by position, so they must change together with the column order of
    // sheetQuery.
    std::span<const Value> cells;

    RowKey key() const { return cells[0].toInt64(); }
    const Value& Num() const { return cells[1]; }
    const Value& Aparell() const { return cells[2]; }
    const Value& TOTAL() const { return cells[3]; }
    const Value& Total2() const { return cells[4]; }
};

/// Without its names, which only the sheets listed need: they are read afterwards (nameSheets()).
MissingResult fromSheet(const Sheet& sheet) {
    // The fields are filled by position: the number as an integer, the number as stored, then
    // name, club and category left empty.
    return {sheet.Num().toInt(), textOf(sheet.Num()), {}, {}, {}};
}

MissingResult fromEntry(const Row& entry) {
    return {entry["Dorsal"].toInt(), textOf(entry["Dorsal"]), textOf(entry["Cognoms"]), textOf(entry["Club"]),
            textOf(entry["Categoria"])};
}

/// An entry as read, and what the check makes of it.
struct Checked {
    // The row stays as it was read; `changes` lies over it and holds the values still to be
    // written.
    Row row;
    Fields changes;

    // A pending change wins over the stored value, so a total rebuilt after a correction adds up
    // the corrected scores.
    Value operator[](const QString& field) const {
        const auto changed = std::ranges::find(changes, field, &Field::name);
        return changed == changes.end() ? row[field] : changed->value;
    }
    // Replaces an earlier change of the same field, so that a field appears at most once in the
    // update.
    void set(const QString& field, const Value& value) {
        const auto changed = std::ranges::find(changes, field, &Field::name);
        if (changed != changes.end())
            changed->value = value;
        else
            changes.push_back({field, value});
    }
};

// Holds the entries, the lists and the counts of one run. The pass must be set in `result` before
// walkSheets(), and write() comes after the walks, as it stores what they gathered.
class Check {
public:
    Check(Rows entries, const VerificationSwitches& switches) : m_switches(switches) {
        for (Row& row : entries)
            m_entries.push_back({std::move(row), {}});
        if (m_entries.empty())
            return;
        // The column is looked up once for all rows; this needs a first row, hence the return
        // above.
        const int Dorsal = m_entries.front().row.column("Dorsal");
        for (std::size_t index = 0; index < m_entries.size(); ++index) {
            // An entry without a number cannot be reached from a sheet, but it stays in m_entries
            // and walkEntries() still visits it.
            if (const std::optional<int> number = m_entries[index].row[Dorsal].toOptionalInt())
                m_byNumber.push_back({*number, index});
        }
        // By number, the first entry of each kept.
        std::ranges::stable_sort(m_byNumber, {}, &Numbered::number);
        // The stable sort leaves entries of equal number in the order they were read, so if
        // indexes 3 and 4 both have number 12, a sheet numbered 12 reaches index 3.
        const auto repeated = std::ranges::unique(m_byNumber, {}, &Numbered::number);
        m_byNumber.erase(repeated.begin(), repeated.end());
    }

    Verification result;

    /// Walks the sheets of sheetQuery in its order, which keeps those of one number together, and returns how
    /// many there are.
    std::size_t walkSheets(Database& competition) {
        // Points into m_entries, which does not grow after the constructor, so it stays valid
        // during the walk.
        Checked* current = nullptr;
        // Empty until the first sheet, which therefore starts a group even when its number is
        // Null.
        std::optional<Value> currentNum;
        std::size_t count = 0;
        competition.walk(sheetQuery, {}, [&](const Columns&, std::span<Value> cells) {
            ++count;
            const Sheet sheet{cells};
            if (!currentNum || sheet.Num() != *currentNum) {
                // The number has changed, so the previous gymnast's sheets are all done and her
                // total can be rebuilt once, from all her corrections.
                if (current)
                    rebuildTotal(*current);
                currentNum = sheet.Num();
                current = entryNumbered(sheet.Num());
            }
            const std::optional<Apparatus> apparatus =
                apparatusFromNumber(int(leadingNumber(textOf(sheet.Aparell()))));
            // A sheet whose number has no entry, or whose apparatus is not recognised, is neither
            // listed nor reported as unserved, though it is counted.
            if (!current || !apparatus)
                return true;
            if (!m_switches.served[*apparatus]) {
                result.apparatus[*apparatus].unserved = true;
                return true;
            }
            if (result.pass == VerificationPass::Correction)
                correct(*current, sheet, *apparatus);
            else
                listFromSheet(*current, sheet, *apparatus);
            return true;
        });
        // The last group has no following sheet to trigger its rebuild.
        if (current)
            rebuildTotal(*current);
        return count;
    }

    // Goes by the entries alone: each empty score of a served apparatus is listed with the entry's
    // own names, and the all-around total of every entry is rebuilt, whether or not something is
    // missing.
    void walkEntries() {
        for (Checked& entry : m_entries) {
            for (const Apparatus apparatus : allApparatus) {
                if (!m_switches.served[apparatus]) {
                    result.apparatus[apparatus].unserved = true;
                    continue;
                }
                if (entry[namesOf(apparatus).scoreField].isEmpty()) {
                    result.apparatus[apparatus].missing.push_back(fromEntry(entry.row));
                    if (apparatus == Apparatus::Masses)
                        rebuildAttempts(entry);
                }
            }
            rebuildTotal(entry);
        }
    }

    /// Gives the sheets listed their names as stored, in the transaction that read them.
    void nameSheets(Database& competition, std::size_t sheets) {
        // Lists made by walkEntries() already carry their names and leave m_unnamed empty.
        if (m_unnamed.empty())
            return;
        // A few are looked up by key; when many are listed, one pass over the sheets costs less.
        Rows named =
            m_unnamed.size() > sheets / 8
                ? competition.query("SELECT RowKey, Nom, Club, Categoria FROM Rot ORDER BY RowKey")
                : queryEach(competition, "SELECT RowKey, Nom, Club, Categoria FROM Rot WHERE RowKey IN (%1)",
                            keysOf(m_unnamed));
        // Sorted by key in both cases for the binary search below. With 400 sheets, up to 50
        // listed ones are looked up by key, and from 51 on the table is read in one pass.
        std::ranges::sort(named, {}, &Row::key);
        for (const auto& [apparatus, index, key] : m_unnamed) {
            // The result is used without testing for the end: it relies on the keys coming from
            // `Rot` in the same transaction, so that each row is still there.
            const auto sheet = std::ranges::lower_bound(named, key, {}, &Row::key);
            MissingResult& missing = result.apparatus[apparatus].missing[index];
            missing.name = textOf((*sheet)["Nom"]);
            missing.club = textOf((*sheet)["Club"]);
            missing.category = textOf((*sheet)["Categoria"]);
        }
    }

    void write(Database& competition) const {
        for (const Checked& entry : m_entries) {
            if (!entry.changes.empty())
                competition.update("gim", entry.row.key(), entry.changes);
        }
    }

private:
    Checked* entryNumbered(const Value& Num) {
        const std::optional<int> number = Num.toOptionalInt();
        if (!number)
            return nullptr;
        // This finds the first number not below the one sought, so it must still be compared:
        // seeking 7 among 5 and 9 stops at 9, which is no match.
        const auto found = std::ranges::lower_bound(m_byNumber, *number, {}, &Numbered::number);
        return found == m_byNumber.end() || found->number != *number ? nullptr : &m_entries[found->index];
    }

    void listMissing(Apparatus apparatus, const Sheet& sheet) {
        std::vector<MissingResult>& missing = result.apparatus[apparatus].missing;
        // The size is taken before the result is appended, which makes it the index of the new
        // result.
        m_unnamed.push_back({apparatus, missing.size(), sheet.key()});
        missing.push_back(fromSheet(sheet));
    }

    /// A sheet listed, by its place in its apparatus' list.
    struct Unnamed {
        Apparatus apparatus;
        // An index rather than a pointer, because the list may move in memory as it grows.
        std::size_t index;
        RowKey key;
    };

    static std::vector<Value> keysOf(const std::vector<Unnamed>& sheets) {
        std::vector<Value> keys;
        keys.reserve(sheets.size());
        for (const Unnamed& sheet : sheets)
            keys.emplace_back(sheet.key);
        return keys;
    }

    /// Copies a sheet's total into `field`, counted, or clears it when the sheet has none, uncounted.
    void follow(Checked& entry, const QString& field, const Value& sheetTotal) {
        // Read with the pending changes: when two sheets of one number share an apparatus, the
        // second is compared with what the first left, and the later RowKey prevails.
        const Value stored = entry[field];
        if (sheetTotal.isEmpty()) {
            // A stored "" is not Null, so it too is replaced by Null.
            if (!stored.isNull())
                entry.set(field, Value());
        } else if (stored.isNull() || stored.toText() != sheetTotal.toText()) {
            // The comparison is by text, not by value: a stored "9.5" against a sheet's "9.50" is
            // rewritten and counted.
            entry.set(field, sheetTotal.toText());
            ++result.rewritten;
        }
    }

    void correct(Checked& entry, const Sheet& sheet, Apparatus apparatus) {
        const Value& first = sheet.TOTAL();
        if (apparatus != Apparatus::Masses) {
            // An empty total and an unreadable one are both listed, but only the empty one clears
            // the entry's score; for an unreadable one the stored score stays.
            if (first.isEmpty() || !isScore(first.toText())) {
                listMissing(apparatus, sheet);
                if (first.isEmpty())
                    follow(entry, namesOf(apparatus).scoreField, Value());
            } else {
                follow(entry, namesOf(apparatus).scoreField, first);
            }
            return;
        }
        const Value& second = sheet.Total2();
        if (first.isEmpty() && second.isEmpty()) {
            listMissing(apparatus, sheet);
            // These go through follow(), which clears without counting, whereas rebuildAttempts()
            // would add to the count of rewritten results.
            for (const char* field : {"Masses", "Salt2", "TotalSalt"})
                follow(entry, field, Value());
            return;
        }
        // An empty attempt counts as read, so that follow() clears its field. With "9.5" and "x"
        // the sheet is listed once, Masses follows "9.5" and Salt2 keeps its stored value.
        const bool firstRead = first.isEmpty() || isScore(first.toText());
        const bool secondRead = second.isEmpty() || isScore(second.toText());
        if (!firstRead || !secondRead)
            listMissing(apparatus, sheet);
        if (firstRead)
            follow(entry, "Masses", first);
        if (secondRead)
            follow(entry, "Salt2", second);
        // Must come after Salt2 has followed its sheet, since the result is worked out from the
        // pending value.
        rebuildAttempts(entry);
    }

    // Whether she is missing depends on the entry's score; the totals on the sheet are not looked
    // at in this pass.
    void listFromSheet(Checked& entry, const Sheet& sheet, Apparatus apparatus) {
        if (!entry[namesOf(apparatus).scoreField].isEmpty())
            return;
        listMissing(apparatus, sheet);
        if (apparatus == Apparatus::Masses)
            rebuildAttempts(entry);
    }

    void rebuildAttempts(Checked& entry) {
        const Value rebuilt = twoAttemptResult(entry["Salt1"], entry["Salt2"]);
        // Null and "" compare equal here, so an empty result over an empty field is neither
        // written nor counted.
        if (textOf(rebuilt) != textOf(entry["TotalSalt"])) {
            entry.set("TotalSalt", rebuilt);
            ++result.rewrittenAttempts;
        }
    }

    void rebuildTotal(Checked& entry) {
        // The scores are handed over with their pending changes and without regard to `served`, so
        // call this after the gymnast's corrections.
        const Value rebuilt = entries::allAroundTotal(
            [&](Apparatus apparatus) { return entry[namesOf(apparatus).scoreField]; });
        if (textOf(rebuilt) != textOf(entry["Total"])) {
            entry.set("Total", rebuilt);
            ++result.rewritten;
        }
    }

    // A reference, so the switches must outlive the Check.
    const VerificationSwitches& m_switches;
    std::vector<Checked> m_entries;
    /// The first entry of each number, by number: one block, however many entries there are.
    struct Numbered {
        int number;
        std::size_t index;
    };
    std::vector<Numbered> m_byNumber;
    std::vector<Unnamed> m_unnamed;
};

// Without rotations or without any sheet the entries are all there is to go by; with both,
// HiHaJutges decides whether the sheets correct the scores or merely list who lacks one.
VerificationPass passFor(const VerificationSwitches& switches, bool hasSheets) {
    if (!switches.HiHaRotacions || !hasSheets)
        return VerificationPass::EntryListing;
    return switches.HiHaJutges ? VerificationPass::Correction : VerificationPass::SheetListing;
}

QString capitals(const QString& text) {
    return text.toUpper();
}

} // namespace

VerificationSwitches verificationSwitches(const Workstation& station) {
    // Filled by position, in the order of the struct's fields; the {} replaces the default of
    // `served`, which the loop then sets for each apparatus.
    VerificationSwitches switches{
        station.state().HiHaRotacions, station.state().HiHaJutges, {}, station.decimalSeparator()};
    // Only the number 0 itself leaves an apparatus out of the check; an empty value or a word does not.
    for (const Apparatus apparatus : allApparatus)
        switches.served[apparatus] = station.settings().text(namesOf(apparatus).servedSetting) != "0";
    return switches;
}

Verification verifyResults(Database& competition, const VerificationSwitches& switches) {
    Transaction write(competition);
    // Comes before `gim` is read, so that the entries below are loaded with the penalties already
    // written.
    entries::GravarPenalEquip(competition, switches.decimalSeparator);
    const bool hasSheets = competition.queryValue("SELECT EXISTS (SELECT 1 FROM Rot)").toBool();
    Check check(
        competition.query("SELECT RowKey, Dorsal, Cognoms, Club, Categoria, Corda, Aro, Pilota, Masses, "
                          "Cinta, Mans, Total, Salt1, Salt2, TotalSalt FROM gim ORDER BY Dorsal, RowKey"),
        switches);
    // walkSheets() chooses between correcting and listing by this, so it is set before the walk.
    check.result.pass = passFor(switches, hasSheets);
    std::size_t sheets = 0;
    if (check.result.pass == VerificationPass::EntryListing)
        check.walkEntries();
    else
        sheets = check.walkSheets(competition);
    check.nameSheets(competition, sheets);
    check.write(competition);
    // Reached only when every step above succeeded; an exception leaves the function without
    // committing.
    write.commit();
    return check.result;
}

Value twoAttemptResult(const Value& Salt1, const Value& Salt2) {
    // Stays empty until an attempt is present, which tells no attempt at all from a sum of zero.
    std::optional<Score> sum;
    int count = 0;
    for (const Value& attempt : {Salt1, Salt2}) {
        if (attempt.isEmpty())
            continue;
        // An attempt that cannot be parsed counts as zero but still as an attempt: 9.0 and 8.0
        // give 17.0 / 2 = 8.5, 9.0 alone gives 9.0, and 9.0 with "x" gives 4.5.
        sum = sum.value_or(Score()) + Score::parse(attempt.toText()).value_or(Score());
        ++count;
    }
    return sum ? Value(sum->dividedBy(count).apparatusText()) : Value();
}

QString missingLine(Language language, Apparatus apparatus, const MissingResult& missing) {
    const QString name = capitals(text(language, namesOf(apparatus).name));
    const QString what = text(language, Text::ApparatusMissing);
    // English puts the apparatus before the phrase, the other languages after it.
    const QString heading = language == Language::English ? name + ' ' + what : what + ' ' + name;
    return heading + " : " + capitals(missing.number) + "  " + capitals(missing.name) + "  " +
           capitals(missing.club) + "  " + capitals(missing.category);
}

QString summaryLine(Language language, Apparatus apparatus, bool unserved) {
    return capitals(text(language, namesOf(apparatus).name)) + " : " +
           (unserved ? capitals(text(language, Text::WithoutAccess))
                     : text(language, Text::NoGymnastMissing));
}

// Adds to what is stored, 5 and 3 giving "8", so calling it twice for one verification counts that
// verification twice.
void addToRunningSums(Settings& settings, const Verification& verification) {
    const std::pair<const char*, int> sums[] = {
        {"LlistatCompe/VerificarErrorsTotal", verification.rewritten},
        {"LlistatCompe/VerificarErrorsTotalSalt", verification.rewrittenAttempts}};
    for (const auto& [key, count] : sums)
        settings.set(key, QString::number(int(leadingNumber(settings.text(key))) + count));
}

} // namespace brivol::importing
