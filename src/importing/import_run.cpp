/*
 * Turns the rows of a source table into entries of the competition. importGymnasts() reads the
 * mapped columns and gives the rows in order to a Run, whose take() checks, reconciles and queues
 * each one. finish(), called once after the last row, writes the queue in a single transaction,
 * renumbers and shows the totals. Present holds the entries read at the start plus those queued
 * since, so duplicates within the source are caught too. The run's questions about duplicates come
 * up in take(), before that transaction opens.
 */
#include "importing/import_run.h"

#include "common/names.h"
#include "common/text.h"
#include "data/competition_state.h"
#include "data/schema.h"
#include "entries/entry_changes.h"
#include "entries/renumbering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <unordered_set>

namespace brivol::importing {
namespace {

/// The longest text of the entry's other text fields.
constexpr int textFieldSize = 255;
/// A longer federation of the source is cut to this, upper-cased.
constexpr int federationSize = 4;

// What a source value is as each field's kind; a value that is none of it reads as missing, whatever the
// column's own type.

qint64 codeOf(const Value& value) {
    // A result of 0 stands for no code throughout this file, so zero and negative numbers end up
    // as that.
    const auto& storage = value.storage();
    if (const auto* number = std::get_if<qint64>(&storage))
        return *number > 0 ? *number : 0;
    // Some sources hold codes as floating point: 12.0 gives 12, while 12.5 gives 0. The upper
    // bound keeps the conversion within the range of qint64.
    if (const auto* number = std::get_if<double>(&storage))
        return *number >= 1 && *number < 1e18 && *number == std::floor(*number) ? qint64(*number) : 0;
    if (const auto* text = std::get_if<QString>(&storage)) {
        bool whole = false;
        const qint64 number = text->trimmed().toLongLong(&whole);
        // The whole text must be a number: " 0123 " gives 123, but "12a" gives 0.
        return whole && number > 0 ? number : 0;
    }
    return 0;
}

QString textOf(const Value& value) {
    const auto& storage = value.storage();
    if (std::holds_alternative<QString>(storage) || std::holds_alternative<qint64>(storage))
        return value.toText();
    // Fifteen significant digits keep a whole number free of decimals and an exponent, so 12.0
    // reads as "12", and hide binary rounding, so 0.1 reads as "0.1".
    if (const auto* number = std::get_if<double>(&storage))
        return QString::number(*number, 'g', 15);
    return {};
}

QDate dateOf(const Value& value, const QLocale& locale) {
    const auto* text = std::get_if<QString>(&value.storage());
    // Only texts are read as dates; a number gives an invalid date, which keep() leaves out.
    if (!text)
        return {};
    const QString trimmed = text->trimmed();
    // The first ten characters are enough for an ISO date and drop a time behind it: "2010-05-03
    // 00:00:00" gives 3 May 2010. What is not ISO is tried in full in the locale's short format,
    // and may still come out invalid.
    const QDate iso = QDate::fromString(trimmed.left(10), Qt::ISODate);
    return iso.isValid() ? iso : locale.toDate(trimmed, QLocale::ShortFormat);
}

bool yesOf(const Value& value) {
    const auto& storage = value.storage();
    if (const auto* text = std::get_if<QString>(&storage)) {
        const QString word = text->trimmed();
        bool number = false;
        const qint64 whole = word.toLongLong(&number);
        // A numeric text counts as yes unless it is zero, so "-1" is yes and "0" is no. Of the
        // words only true and yes count, in any case; everything else is no.
        return number ? whole != 0
                      : word.compare("true", Qt::CaseInsensitive) == 0 ||
                            word.compare("yes", Qt::CaseInsensitive) == 0;
    }
    return value.toDouble() != 0;
}

/// One source row through the mapping, each value in its field's kind.
class MappedRow {
public:
    // Only references are kept, so the object must not outlive the row, the mapping or the column
    // indexes. take() builds one for each row and drops it on return.
    MappedRow(const Row& row, const Mapping& mapping, const std::array<int, fieldCount>& columns)
        : m_row(row), m_mapping(mapping), m_columns(columns) {}

    bool mapped(Field field) const { return m_mapping.mapped(field); }
    const Value& value(Field field) const {
        static const Value missing;
        const int column = m_columns[size_t(field)];
        // A negative index marks a field that no column feeds.
        return column < 0 ? missing : m_row[column];
    }
    QString text(Field field) const { return textOf(value(field)); }
    SourceField source(Field field) const { return {mapped(field), text(field)}; }

private:
    const Row& m_row;
    const Mapping& m_mapping;
    const std::array<int, fieldCount>& m_columns;
};

/// An entry waiting to be written at the end of the run.
struct PendingEntry {
    // 0 for a group or for a gymnast without a code. Such an entry gets no Licencia and is not
    // checked for a taken code in finish().
    qint64 code = 0;
    Fields fields;
};

/// The competition's entries, with those accepted so far, found by code and by name without a query.
class Present {
public:
    struct Entry {
        QString Cognoms;
        QString Categoria;
        QString Institucio;
    };

    explicit Present(Database& competition) {
        // The order of the query becomes that of m_entries, and so decides which of several
        // namesakes named() finds.
        for (const Row& row : competition.query("SELECT Licencia, Cognoms, Categoria, Institucio FROM gim "
                                                "ORDER BY RowKey")) {
            add(row["Licencia"].toInt64(),
                {row["Cognoms"].toText(), row["Categoria"].toText(), row["Institucio"].toText()});
        }
    }

    // Entries without a code never clash with each other, since 0 is never held.
    bool holds(qint64 code) const { return code > 0 && m_codes.contains(code); }

    /// The first entry of the name, in the stored order, ignoring case as the file compares names.
    const Entry* named(const QString& Cognoms) {
        if (!m_indexed) {
            // Entries go in by their position, and a multimap keeps equal keys in the order of
            // insertion, so the first of a name stays first.
            for (size_t i = 0; i < m_entries.size(); ++i)
                m_byName.emplace(m_entries[i].Cognoms, i);
            m_indexed = true;
        }
        // lower_bound() gives the first name that does not sort before the wanted one. That may be
        // a different name, hence the comparison. The returned pointer leads into m_entries and
        // holds only until the next add().
        const auto found = m_byName.lower_bound(Cognoms);
        return found != m_byName.end() && sameName(found->first, Cognoms) ? &m_entries[found->second]
                                                                          : nullptr;
    }

    void add(qint64 code, Entry entry) {
        if (code > 0)
            m_codes.insert(code);
        // Once built, the index has to follow each addition. This comes before push_back(),
        // because the size is then still the new entry's position and its name has not been moved
        // away.
        if (m_indexed)
            m_byName.emplace(entry.Cognoms, m_entries.size());
        m_entries.push_back(std::move(entry));
    }

private:
    std::vector<Entry> m_entries;
    std::unordered_set<qint64> m_codes;
    // Built at the first look-up by name: a run whose rows all have codes never needs it.
    std::multimap<QString, size_t, NameLess> m_byName;
    bool m_indexed = false;
};

// The state of one import. The constructor reads the existing entries, take() only queues, and
// nothing is added to the competition until finish().
class Run {
public:
    Run(const Mapping& mapping, ImportContext& context)
        : m_mapping(mapping), m_context(context), m_present(context.competition),
          m_reconciliation(context.general, context.prompts, context.language, context.locale, context.dialog,
                           context.card) {}

    void take(const Row& row, const std::array<int, fieldCount>& columns);
    ImportOutcome finish();

private:
    QString t(Text id) const { return text(m_context.language, id); }
    QString composed(const QString& Nom, const QString& Cognom1) const;
    bool enteredDespiteNamesake(const QString& name, const MappedRow& row);
    void refuseTakenCode(qint64 code, const QString& name, const MappedRow& row);
    void keep(qint64 code, const QString& name, const MappedRow& row, const Reconciled& values);
    void showSummary();

    const Mapping& m_mapping;
    ImportContext& m_context;
    Present m_present;
    Reconciliation m_reconciliation;
    // Each entry here has also been added to m_present, so a later row sees it as if it were
    // already stored.
    std::vector<PendingEntry> m_pending;
    int m_written = 0;
    int m_refused = 0;
    // NotAsked lasts until the first taken code. The answer given then leads to Shown, where each
    // further one is reported, or to Stopped, where they are only counted.
    enum class CodeMessages { NotAsked, Shown, Stopped } m_codeMessages = CodeMessages::NotAsked;
};

QString Run::composed(const QString& Nom, const QString& Cognom1) const {
    // The listed form is "Puig, Ana" for the name Ana and the surname Puig, and just "Ana" when
    // there is no surname.
    masterdata::PersonName person{Cognom1.isEmpty() ? Nom : Cognom1 + ", " + Nom, Nom, Cognom1, {}, {}};
    const QString name = masterdata::composeName(m_context.nameFormat, person, m_context.surname,
                                                 masterdata::Composing::Import);
    // As the enrolment does: a name that the format leaves empty or makes too long gives way to the listed
    // one.
    return masterdata::fittedName(name, person.listed);
}

bool Run::enteredDespiteNamesake(const QString& name, const MappedRow& row) {
    // Only the first namesake is shown, however many there are. The caller counts the refusal when
    // the answer is No.
    const Present::Entry* namesake = m_present.named(name);
    if (!namesake)
        return true;
    const QString text = t(Text::PossibleDuplicateWarning) + "\t\n\n" + namesake->Cognoms + " " +
                         namesake->Categoria + " " + namesake->Institucio + "\t\n" + name + " " +
                         row.text(Field::Category) + " " + row.text(Field::Institution) + "\t\n\n" +
                         t(Text::EnterGymnastInCompetitionQuestion);
    // No is the default answer, so a namesake is entered only by a deliberate Yes.
    return m_context.prompts.show({t(Text::DuplicationControlTitle), text, Severity::Critical, Buttons::YesNo,
                                   Answer::No}) == Answer::Yes;
}

void Run::refuseTakenCode(qint64 code, const QString& name, const MappedRow& row) {
    // Counted before the early return, so that the summary includes the rows refused silently.
    ++m_refused;
    if (m_codeMessages == CodeMessages::Stopped)
        return;
    const QLocale& locale = m_context.locale;
    m_context.prompts.show({t(Text::CodeCheckTitle),
                            t(Text::GymnastWithCodePrefix) + ":\t\n\n" + QString::number(code) + " " +
                                locale.toUpper(name) + " " + locale.toUpper(row.text(Field::Institution)) +
                                " " + locale.toUpper(row.text(Field::Category)) + ",\t\n\n" +
                                t(Text::AlreadyInCompetitionSuffix),
                            Severity::Critical, Buttons::Ok});
    // The question follows the first message only; both answers leave NotAsked, so it does not
    // come again in this run.
    if (m_codeMessages == CodeMessages::NotAsked) {
        const Answer more =
            m_context.prompts.show({t(Text::CodeCheckTitle), t(Text::KeepShowingDuplicateCodesQuestion),
                                    Severity::Question, Buttons::YesNo, Answer::Yes});
        m_codeMessages = more == Answer::Yes ? CodeMessages::Shown : CodeMessages::Stopped;
    }
}

void Run::take(const Row& source, const std::array<int, fieldCount>& columns) {
    const MappedRow row(source, m_mapping, columns);
    const QString Nom = row.text(Field::Name);
    // A row without a name is passed over as blank: it is not entered and not counted as refused.
    if (Nom.isEmpty())
        return;
    const QString Cognom1 = row.text(Field::Surnames);
    const QString name = composed(Nom, Cognom1);
    // Without a mapped group column every row is an individual gymnast.
    const bool group = row.mapped(Field::Group) && yesOf(row.value(Field::Group));
    const qint64 code = codeOf(row.value(Field::Code));

    // A group, or a gymnast without a usable code, can only be recognised by name, and the user
    // decides. A gymnast with a code is judged by the code alone, so namesakes with different
    // codes enter without a question.
    if (group || code == 0) {
        if (!enteredDespiteNamesake(name, row)) {
            ++m_refused;
            return;
        }
    } else if (m_present.holds(code)) {
        refuseTakenCode(code, name, row);
        return;
    }

    if (group) {
        // A group skips the reconciliation: its values come straight from the row, and a code in
        // the row is dropped in favour of 0.
        keep(0, name, row,
             {true, 0, row.text(Field::Team), row.text(Field::Institution), row.text(Field::Federation),
              row.text(Field::Category), dateOf(row.value(Field::Born), m_context.locale), std::nullopt});
        return;
    }
    const ImportedRow imported{
        row.mapped(Field::Code),       code,
        row.source(Field::Name),       row.source(Field::Surnames),
        row.text(Field::Team),         row.source(Field::Institution),
        row.source(Field::Federation), row.source(Field::Category),
        row.mapped(Field::Born),       dateOf(row.value(Field::Born), m_context.locale)};
    const Reconciled values = m_reconciliation.reconcile(imported);
    // A row that the reconciliation does not enter leaves without being added to m_refused.
    if (!values.entered)
        return;
    // The master list's code may be one that an entry already holds.
    if (m_present.holds(values.code)) {
        // Checked again because the code may differ from the one tested above, for instance when
        // the row had none. This refusal is counted but gives no message.
        ++m_refused;
        return;
    }
    // A name stored in the master list takes the place of the row's and is composed by the same
    // format, so both kinds look alike among the entries.
    keep(values.code, values.stored ? composed(values.stored->first, values.stored->second) : name, row,
         values);
}

void Run::keep(qint64 code, const QString& name, const MappedRow& row, const Reconciled& values) {
    PendingEntry entry{code, {}};
    entry.fields.reserve(fieldCount);
    entry.fields.push_back({"Cognoms", name});
    if (code > 0)
        entry.fields.push_back({"Licencia", code});
    // Empty texts are left out of the entry instead of being written as empty fields.
    const auto text = [&](const char* field, const QString& value) {
        if (!value.isEmpty())
            entry.fields.push_back({field, value});
    };
    text("Club", values.team);
    text("Institucio", values.institution);
    const QString ownFederation = row.text(Field::Federation);
    // The source's own text decides whether to cut, and the reconciled one is cut. If both are
    // "Catalunya" the entry gets "CATA"; a source text of up to four characters leaves Fed as it
    // is, case included.
    if (row.mapped(Field::Federation) && ownFederation.size() > federationSize)
        text("Fed", values.Fed.left(federationSize).toUpper());
    else
        text("Fed", values.Fed);
    text("Categoria", values.category);
    if (values.born.isValid())
        entry.fields.push_back({"Dataneix", values.born});
    // The yes or no fields are written only when a column feeds them. Unmapped, the field is left
    // out and not set to no.
    if (row.mapped(Field::NoTeam))
        entry.fields.push_back({"NoEquip", yesOf(row.value(Field::NoTeam))});
    if (row.mapped(Field::Group))
        entry.fields.push_back({"Conjunt", yesOf(row.value(Field::Group))});

    // A text that its field cannot hold would make the file refuse the row when it is written.
    const bool fits = std::ranges::all_of(entry.fields, [](const brivol::Field& field) {
        // The fields have mixed types, and only texts have a length to check: 255 characters pass
        // and 256 refuse the whole row, which is counted but not announced.
        const auto* text = std::get_if<QString>(&field.value.storage());
        return !text || text->size() <= textFieldSize;
    });
    if (!fits) {
        ++m_refused;
        return;
    }
    // Only now does the entry count as present; a row refused above must not block a later one
    // with the same code or name.
    m_present.add(code, {name, values.category, values.institution});
    m_pending.push_back(std::move(entry));
}

ImportOutcome Run::finish() {
    Database& competition = m_context.competition;
    // Counted locally and copied to the members after the commit, so a failed write does not leave
    // totals for entries that were not kept.
    int written = 0;
    int taken = 0;
    {
        Transaction write(competition);
        // Another computer may have entered one of these codes since the run read the entries.
        std::unordered_set<qint64> held;
        // Read inside the transaction that also writes, so the check and the additions work on the
        // same state of the file.
        for (const Row& row : competition.query("SELECT Licencia FROM gim WHERE Licencia > 0"))
            held.insert(row[0].toInt64());
        for (const PendingEntry& entry : m_pending) {
            // insert() reports false for a code already in the set. The same call records the new
            // code, so one cannot be written twice from the queue either. Entries without a code
            // skip the check.
            if (entry.code > 0 && !held.insert(entry.code).second) {
                ++taken;
                continue;
            }
            entries::addEntry(competition, entry.fields, m_context.separator);
            ++written;
        }
        // Renumbering once, after all additions and before the commit, means that the new entries
        // and their final order are stored together or not at all.
        entries::renumberEntries(competition, m_context.order);
        write.commit();
    }
    m_written = written;
    // The codes found taken at this late stage join those refused while the rows were read, and
    // the summary shows one total.
    m_refused += taken;
    ComprovarIndividualsConjunts(competition, m_context.state);
    showSummary();
    return {true, m_written, m_refused};
}

void Run::showSummary() {
    const QLocale& locale = m_context.locale;
    QString text = t(Text::RegisteredPrefix) + " " + QString::number(m_written) + " " +
                   locale.toLower(t(Text::Gymnasts)) + " - " + locale.toLower(t(Text::Ensembles)) + ".\t\n";
    // The second line appears only if something was refused. Its number covers every counted
    // refusal, including namesakes declined by the user and texts that were too long.
    if (m_refused != 0)
        text += t(Text::NotRegisteredPrefix) + " " + QString::number(m_refused) + " " +
                locale.toLower(t(Text::Gymnasts)) + " " + t(Text::AlreadyEnrolledSuffix);
    m_context.prompts.show({t(Text::Control) + " " + t(Text::Inscribe) + " " + t(Text::Competition), text,
                            Severity::Information, Buttons::Ok});
}

} // namespace

ImportOutcome importGymnasts(const Source& source, const QString& table, const SourceReading& reading,
                             const Mapping& mapping, ImportContext& context) {
    // Only the mapped columns: one that feeds nothing is not read, nor can it make the table unreadable.
    QStringList mapped;
    for (const QString& column : mapping.columns)
        if (!column.isEmpty())
            mapped += column;
    const Rows rows = readRows(source, table, reading, mapped);
    // An empty table ends here, before a Run exists, so the competition is not touched and no
    // summary appears. It also guarantees the front row used below.
    if (rows.empty())
        return {};
    std::array<int, fieldCount> columns;
    for (int field = 0; field < fieldCount; ++field) {
        const QString& column = mapping.columns[size_t(field)];
        // The position of each column is looked up once, in the first row, and used for all rows.
        // The -1 makes MappedRow return a missing value.
        columns[size_t(field)] = column.isEmpty() ? -1 : rows.front().indexOf(column);
    }
    Run run(mapping, context);
    // The order of the source matters: of two rows with the same code the first is entered and the
    // later one refused.
    for (const Row& row : rows)
        run.take(row, columns);
    return run.finish();
}

} // namespace brivol::importing
