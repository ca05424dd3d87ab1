/*
 * Matches each imported row with the master list of gymnasts and decides what its entry in the
 * competition will hold. The list is read once into memory and indexed by key, code and names;
 * reconcile() looks a row up there, fills the shared conflict, asks the dialog unless a choice is
 * being repeated, and lets apply() build the entry. correct() and throughCard() also bring the
 * master list up to date, in the table and in memory, so that later rows meet the new data. The
 * conflict and the answer about unlisted gymnasts last from row to row, so a row's result can
 * depend on the rows before it.
 */
#include "importing/reconciliation.h"

#include "common/dates.h"
#include "common/text.h"

#include <algorithm>

namespace brivol::importing {
namespace {

// Leaves out records whose Rit is zero or NULL. The brackets are needed where the condition
// follows an AND: without them the OR would let in records with another code.
constexpr auto ownGymnast = "(Rit < 0 OR Rit > 0)";
constexpr auto separator = " / ";

// The line break keeps the two parts apart: "Ana Maria" with "Sol" and "Ana" with "Maria Sol" give
// different keys, which a blank between them would make equal.
QString namesKey(const QString& Nom, const QString& Cognom1) {
    return Nom.toUpper() + u'\n' + Cognom1.toUpper();
}

// Keeps a missing category apart from an empty one; correct() tells them apart when it tests
// Categoria2.
std::optional<QString> optionalText(const Value& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toText());
}

MasterGymnast gymnastOf(const Row& row) {
    return {row.key(),
            row["licencia"].toInt64(),
            row["Gimnasta"].toText(),
            row["Nom"].toText(),
            row["Cognom1"].toText(),
            row["Club"].toText(),
            row["Fed"].toText(),
            optionalText(row["Categoria"]),
            optionalText(row["Categoria2"]),
            row["Dataneix"].toDate()};
}

// These are the columns that gymnastOf() reads, so a field added there must be added here too;
// both queries for master records use this list.
const QString masterFields =
    "RowKey, licencia, Gimnasta, Nom, Cognom1, Club, Fed, Categoria, Categoria2, Dataneix";

/// Upper-cased, a missing value on either side is no difference.
bool differsInCapitals(const QString& imported, const QString& master) {
    return !imported.isEmpty() && !master.isEmpty() && imported.toUpper() != master.toUpper();
}

// A field that is not mapped counts as a difference, so a row is an exact match only when its
// names, institution, federation, category and birth date are all mapped.
bool differsIn(const SourceField& field, const QString& master) {
    return !field.mapped || differsInCapitals(field.value, master);
}

bool categoryDiffers(const ImportedRow& row, const MasterGymnast& gymnast) {
    if (!row.category.mapped)
        return true;
    const QString& category = row.category.value;
    const QString first = gymnast.Categoria.value_or(QString());
    const QString second = gymnast.Categoria2.value_or(QString());
    // With a single category only that one is compared. With two, either may match: for "Junior"
    // and "Senior", a row with "Senior" is no difference, and one with "Infantil" is.
    if (second.isEmpty())
        return differsInCapitals(category, first);
    return !category.isEmpty() && category != second && differsInCapitals(category, first);
}

/// The first name and the surnames in a full name: around a comma, else a semicolon, surnames first;
/// else around the first blank, first name first; else all surnames.
std::pair<QString, QString> splitName(const QString& name) {
    // The comma is looked for in the whole name before the semicolon. "Sol, Ana" gives the first
    // name "Ana" and the surnames "Sol".
    for (const QChar mark : {u',', u';'}) {
        const qsizetype at = name.indexOf(mark);
        if (at >= 0)
            return {name.mid(at + 1).trimmed(), name.left(at)};
    }
    // Only the first blank divides: "Ana Sol Mas" gives "Ana" and "Sol Mas".
    const qsizetype blank = name.indexOf(u' ');
    if (blank >= 0)
        return {name.left(blank), name.mid(blank + 1).trimmed()};
    return {QString(), name};
}

// The texts must agree with correct(), which takes Yes as the first category, No as the second,
// and any other answer as neither.
Message categoryQuestion(const char* heading, const char* first, const char* second, const char* title) {
    return {title,
            QString::fromUtf8(heading) + "\t\n\n" + QString::fromUtf8(first) + "\t\n" +
                QString::fromUtf8(second),
            Severity::Warning, Buttons::YesNoCancel, Answer::Yes};
}

} // namespace

MasterList MasterList::read(Database& general) {
    MasterList list;
    const Rows rows = general.query("SELECT " + masterFields + " FROM Gimnasta WHERE " + ownGymnast +
                                    " ORDER BY licencia, RowKey");
    for (const Row& row : rows)
        list.store(gymnastOf(row));
    return list;
}

// Positions serve as lasting references, since gymnasts are added or overwritten but not removed.
// Several gymnasts may share a code or a name, hence the lists; a key has one position.
void MasterList::index(int position) {
    const MasterGymnast& gymnast = m_gymnasts[position];
    m_byKey[gymnast.key] = position;
    m_byCode[gymnast.licencia].push_back(position);
    m_byFullName[gymnast.Gimnasta.toUpper()].push_back(position);
    m_byNames[namesKey(gymnast.Nom, gymnast.Cognom1)].push_back(position);
}

void MasterList::store(const MasterGymnast& gymnast) {
    const auto known = m_byKey.find(gymnast.key);
    if (known == m_byKey.end()) {
        m_gymnasts.push_back(gymnast);
        index(int(m_gymnasts.size()) - 1);
        return;
    }
    // The old code and names must leave the indexes before the slot is overwritten, because `old`
    // refers to that slot. Otherwise a gymnast whose code changed from 120 to 345 would still be
    // found under 120.
    const int position = known->second;
    const MasterGymnast& old = m_gymnasts[position];
    for (std::vector<int>* found : {&m_byCode[old.licencia], &m_byFullName[old.Gimnasta.toUpper()],
                                    &m_byNames[namesKey(old.Nom, old.Cognom1)]})
        std::erase(*found, position);
    m_gymnasts[position] = gymnast;
    index(position);
}

namespace {

// No positions give an empty result. Sorting is needed because store() puts a changed gymnast's
// position at the end of its lists; with equal codes the lower key comes first. The pointers stay
// valid when gymnasts are added, as a deque does not move its elements when it grows at the end.
std::vector<const MasterGymnast*> inOrder(const std::deque<MasterGymnast>& gymnasts,
                                          const std::vector<int>* positions) {
    std::vector<const MasterGymnast*> found;
    if (positions) {
        for (const int position : *positions)
            found.push_back(&gymnasts[position]);
    }
    std::ranges::sort(found, [](const MasterGymnast* a, const MasterGymnast* b) {
        return std::pair(a->licencia, a->key) < std::pair(b->licencia, b->key);
    });
    return found;
}

// Looks up without adding an empty list for an unknown key, as operator[] would.
template <typename Map>
const std::vector<int>* positionsOf(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

// Of several gymnasts with the same code, the one with the lowest key is taken.
const MasterGymnast* MasterList::byCode(qint64 licencia) const {
    const auto found = inOrder(m_gymnasts, positionsOf(m_byCode, licencia));
    return found.empty() ? nullptr : found.front();
}

// Without a surnames column the row's name is taken as the full name and compared with Gimnasta;
// otherwise both parts must match. Letter case does not count.
std::vector<const MasterGymnast*> MasterList::byName(const ImportedRow& row) const {
    if (!row.Cognoms.mapped)
        return inOrder(m_gymnasts, positionsOf(m_byFullName, row.Nom.value.toUpper()));
    return inOrder(m_gymnasts, positionsOf(m_byNames, namesKey(row.Nom.value, row.Cognoms.value)));
}

// Keeps the choice possible for the selected line: a category that she lacks is disabled, and a
// choice of it moves to her other category, or to Imported when she has neither. A line outside
// the list counts as having neither.
void selectLine(Conflict& conflict, int line) {
    conflict.selected = line;
    const bool inList = line >= 0 && line < int(conflict.lines.size());
    const bool first = inList && conflict.lines[line].firstCategory;
    const bool second = inList && conflict.lines[line].secondCategory;
    conflict.enable(Choice::MasterFirstCategory, first);
    conflict.enable(Choice::MasterSecondCategory, second);
    if (!first && conflict.choice == Choice::MasterFirstCategory)
        conflict.choice = second ? Choice::MasterSecondCategory : Choice::Imported;
    else if (!second && conflict.choice == Choice::MasterSecondCategory)
        conflict.choice = first ? Choice::MasterFirstCategory : Choice::Imported;
}

// A missing category leaves an empty place, so each value keeps its position in the line.
QString lineOf(const MasterGymnast& gymnast, const QLocale& locale) {
    const QStringList fields{QString::number(gymnast.licencia),
                             gymnast.Nom,
                             gymnast.Cognom1,
                             gymnast.Club,
                             gymnast.Fed,
                             gymnast.Categoria.value_or(QString()),
                             gymnast.Categoria2.value_or(QString()),
                             formatDate(gymnast.Dataneix, locale)};
    return fields.join(separator).toUpper();
}

// Fields that are not mapped are left out, while mapped but empty ones keep their separator.
// Without a code the label begins with the separator, as in " / ANA / SOL".
QString labelOf(const ImportedRow& row, const QLocale& locale) {
    QString label = row.codeMapped && row.code > 0 ? QString::number(row.code) : QString();
    for (const SourceField* field : {&row.Nom, &row.Cognoms, &row.institution, &row.Fed, &row.category}) {
        if (field->mapped)
            label += separator + field->value;
    }
    if (row.bornMapped)
        label += separator + formatDate(row.born, locale);
    return label.toUpper();
}

// A birth date that is not mapped is a difference, but an invalid one on either side is not.
bool differs(const ImportedRow& row, const MasterGymnast& gymnast) {
    return differsIn(row.Nom, gymnast.Nom) || differsIn(row.Cognoms, gymnast.Cognom1) ||
           differsIn(row.institution, gymnast.Club) || differsIn(row.Fed, gymnast.Fed) ||
           categoryDiffers(row, gymnast) || !row.bornMapped ||
           (row.born.isValid() && gymnast.Dataneix.isValid() && row.born != gymnast.Dataneix);
}

Message firstRuleQuestion() {
    return categoryQuestion("ATTENTION CATEGORY CHANGE",
                            "YES: Change the first category of the gymnast's List",
                            "NO: Change the second category of the gymnast's List", "Control Category");
}

Message secondRuleQuestion() {
    return categoryQuestion("ATENCIÓ CAMBI DE CATEGORIA",
                            "SI: Cambia la Primera Categoria de la Gimnasta del Llistat",
                            "NO: Cambia la Segona Categoria de la Gimnasta del Llistat", "Control Categoria");
}

// The master list is read here, once; from then on the copy in memory changes only through
// store().
Reconciliation::Reconciliation(Database& general, Prompts& prompts, Language language, const QLocale& locale,
                               ConflictDialog& dialog, RecordCardFlow card)
    : m_general(general), m_prompts(prompts), m_language(language), m_locale(locale), m_dialog(dialog),
      m_card(std::move(card)), m_list(MasterList::read(general)) {}

Reconciled Reconciliation::reconcile(const ImportedRow& row) {
    std::vector<const MasterGymnast*> candidates;
    bool difference = true;
    // A code of zero or less counts as none, and the row is looked up by name. A positive code
    // that is not listed goes straight to notListed(), without a search by name.
    const bool byCode = row.codeMapped && row.code > 0;
    if (byCode) {
        const MasterGymnast* found = m_list.byCode(row.code);
        if (!found)
            return notListed(row);
        difference = differs(row, *found);
        if (!difference) {
            // An exact match takes a choice only when it is repeated: one made for another gymnast's
            // conflict says nothing of her. A repeated choice of a category that her record lacks moves as
            // the dialog would move it.
            if (!m_conflict.repeat)
                return apply(Choice::MasterCode, row, found);
            // Works on a copy, so that an adjustment for this gymnast leaves the repeated choice
            // as it was. If the second category is repeated and she has only a first, she gets the
            // first, and the next row starts from the second again.
            Conflict repeated{.choice = m_conflict.choice, .lines = {lineFor(*found)}};
            selectLine(repeated, 0);
            return apply(repeated.choice, row, found);
        }
        // She was found by the row's own code, so taking the master list's code would change
        // nothing. If that was the choice left from an earlier row, it falls back to Imported and
        // the repetition ends, so the dialog asks again.
        m_conflict.enable(Choice::MasterCode, false);
        m_conflict.enable(Choice::MasterCodeCorrected, false);
        m_conflict.enable(Choice::ImportedCorrected, true);
        if (m_conflict.choice == Choice::MasterCode || m_conflict.choice == Choice::MasterCodeCorrected) {
            m_conflict.choice = Choice::Imported;
            m_conflict.repeat = false;
        }
        candidates = {found};
    } else {
        candidates = m_list.byName(row);
        if (candidates.empty())
            return notListed(row);
        // An earlier row found by its code may have disabled these.
        m_conflict.enable(Choice::MasterCode, true);
        m_conflict.enable(Choice::MasterCodeCorrected, true);
        // Only the first candidate is compared, the one whose line is selected below.
        difference = differs(row, *candidates.front());
    }
    m_conflict.lines.clear();
    for (const MasterGymnast* candidate : candidates)
        m_conflict.lines.push_back(lineFor(*candidate));
    selectLine(m_conflict, 0);
    if (!byCode) {
        if (difference) {
            m_conflict.enable(Choice::ImportedCorrected, true);
        } else {
            // Nothing differs, so there is nothing to correct. A correcting choice left from
            // before becomes its plain counterpart, and the repetition ends so that the user is
            // asked.
            m_conflict.enable(Choice::MasterCodeCorrected, false);
            m_conflict.enable(Choice::ImportedCorrected, false);
            if (m_conflict.choice == Choice::MasterCodeCorrected) {
                m_conflict.choice = Choice::MasterCode;
                m_conflict.repeat = false;
            } else if (m_conflict.choice == Choice::ImportedCorrected) {
                m_conflict.choice = Choice::Imported;
                m_conflict.repeat = false;
            }
        }
    }
    m_conflict.label = labelOf(row, m_locale);
    if (!m_conflict.repeat)
        m_dialog.ask(m_conflict);
    // There is at least one candidate here, so the range is valid: with two candidates, a
    // selection of -1 gives 0 and one of 5 gives 1.
    const int selected = std::clamp(m_conflict.selected, 0, int(candidates.size()) - 1);
    return apply(m_conflict.choice, row, candidates[selected]);
}

ConflictLine Reconciliation::lineFor(const MasterGymnast& gymnast) const {
    return {lineOf(gymnast, m_locale), !gymnast.Categoria.value_or(QString()).isEmpty(),
            !gymnast.Categoria2.value_or(QString()).isEmpty()};
}

Reconciled Reconciliation::notListed(const ImportedRow& row) {
    // Asked at the first unlisted gymnast only; the answer holds for the rest of the run.
    if (!m_addToList) {
        m_addToList = m_prompts.show({text(m_language, Text::ListingControlTitle),
                                      text(m_language, Text::AddToGymnastListQuestion), Severity::Question,
                                      Buttons::YesNo, Answer::No}) == Answer::Yes;
    }
    if (*m_addToList)
        return throughCard(row);
    // As with an exact match, only a repeated choice applies to her.
    return apply(m_conflict.repeat ? m_conflict.choice : Choice::Imported, row, nullptr);
}

Reconciled Reconciliation::apply(Choice choice, const ImportedRow& row, const MasterGymnast* master) {
    // The empty result stands for a row that is not entered; the entries built below begin with
    // true.
    if (choice == Choice::NotEntered)
        return {};
    if (choice == Choice::AddToList)
        return throughCard(row);
    // Starts from the row's own data, with empty values where a field is not mapped. The choices
    // below replace parts of it.
    Reconciled entry{true,
                     row.codeMapped ? row.code : 0,
                     row.team,
                     row.institution.mapped ? row.institution.value : QString(),
                     row.Fed.mapped ? row.Fed.value : QString(),
                     row.category.mapped ? row.category.value : QString(),
                     row.bornMapped ? row.born : QDate(),
                     std::nullopt};
    if (!master)
        return entry; // Nothing to take a code or data from, nor to correct.
    switch (choice) {
    case Choice::MasterCode: entry.code = master->licencia; break;
    case Choice::MasterCodeCorrected:
        // The entry takes only the code from the master list. The correction goes the other way,
        // from the row to the master record.
        entry.code = master->licencia;
        correct(row, *master, true);
        break;
    case Choice::ImportedCorrected: correct(row, *master, false); break;
    case Choice::MasterFirstCategory:
    case Choice::MasterSecondCategory:
        // The master record replaces all the row's data here, and its club serves as both team and
        // institution.
        entry.code = master->licencia;
        entry.team = entry.institution = master->Club;
        entry.Fed = master->Fed;
        entry.category = (choice == Choice::MasterFirstCategory ? master->Categoria : master->Categoria2)
                             .value_or(QString());
        entry.born = master->Dataneix;
        break;
    default: break;
    }
    return entry;
}

// Writes the row's data over the master record, field by field where the row has a value. The code
// and the names are not touched.
void Reconciliation::correct(const ImportedRow& row, const MasterGymnast& master, bool firstRule) {
    MasterGymnast corrected = master;
    if (row.institution.present())
        corrected.Club = row.institution.value;
    if (row.Fed.present())
        corrected.Fed = row.Fed.value;
    if (row.category.present()) {
        const bool asks =
            firstRule ? master.Categoria2.value_or(QString()).isEmpty() : master.Categoria2.has_value();
        // Without a question the answer counts as Yes, and the row's category replaces the first
        // one. Cancel leaves both categories alone, but the other corrections are still written.
        const Answer answer =
            asks ? m_prompts.show(firstRule ? firstRuleQuestion() : secondRuleQuestion()) : Answer::Yes;
        if (answer == Answer::Yes)
            corrected.Categoria = row.category.value;
        else if (answer == Answer::No)
            corrected.Categoria2 = row.category.value;
    }
    if (row.bornMapped && row.born.isValid())
        corrected.Dataneix = row.born;

    // Begun after the question, so that no transaction stays open while the user decides. The list
    // in memory follows only after the commit, so a write that throws leaves it as it was.
    Transaction write(m_general);
    m_general.update("Gimnasta", master.key,
                     {{"Club", corrected.Club},
                      {"Fed", corrected.Fed},
                      {"Categoria", corrected.Categoria},
                      {"Categoria2", corrected.Categoria2},
                      {"Dataneix", corrected.Dataneix}});
    write.commit();
    m_list.store(corrected);
}

QString Reconciliation::clubFederation(const QString& Club) {
    return m_general.queryValue("SELECT Fed FROM Club WHERE Club = ? COLLATE NOCASE ORDER BY RowKey", {Club})
        .toText();
}

// Offers the row's data to the record card and builds the entry from what the card hands back.
// Called for an unlisted gymnast once the user has agreed to add them, and for the choice
// AddToList.
Reconciled Reconciliation::throughCard(const ImportedRow& row) {
    CardGymnast offer;
    if (row.codeMapped && row.code > 0)
        offer.licencia = row.code;
    if (row.Cognoms.mapped)
        std::tie(offer.Nom, offer.Cognom1) = std::pair(row.Nom.value, row.Cognoms.value);
    else
        std::tie(offer.Nom, offer.Cognom1) = splitName(row.Nom.value);
    offer.Categoria = row.category.mapped ? row.category.value : QString();
    offer.Club = row.institution.mapped ? row.institution.value : QString();
    offer.Dataneix = row.bornMapped ? row.born : QDate();
    // The row's federation is cut to four characters, "ABCDEF" to "ABCD". Without one, the
    // federation recorded for the club is offered.
    if (row.Fed.present())
        offer.Fed = row.Fed.value.left(4);
    else if (!offer.Club.isEmpty())
        offer.Fed = clubFederation(offer.Club);

    const std::optional<CardGymnast> stored = m_card(offer);
    // Nothing came back from the card: the row is entered with its own data and no master record.
    if (!stored)
        return apply(Choice::Imported, row, nullptr);
    // The card has written her: later rows of the run find her.
    const std::optional<Row> written = m_general.queryRow(
        "SELECT " + masterFields + " FROM Gimnasta WHERE licencia = ? AND " + ownGymnast, {stored->licencia});
    // Read again from the table to get the record's key and its other columns, which the card does
    // not return.
    if (written)
        m_list.store(gymnastOf(*written));
    // The card hands back no institution: the entry keeps the row's, from which the card's club was filled.
    return {true,
            stored->licencia,
            stored->Club,
            row.institution.mapped ? row.institution.value : QString(),
            stored->Fed,
            stored->Categoria,
            stored->Dataneix,
            std::pair(stored->Nom, stored->Cognom1)};
}

} // namespace brivol::importing
