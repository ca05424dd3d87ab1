/*
 * Turns a criterion, made of a field, a comparison and a value kept as text, into a test that can
 * be run on many entries. `criterionFields()` is the central list: the offered fields, the
 * captions and the `Selection` constructor all draw on it. The constructor parses the text once
 * into a date or score, and `matches()` then compares each entry with that according to the
 * field's kind.
 */
#include "organizer/selection.h"

#include "common/dates.h"
#include "common/names.h"
#include "common/text.h"
#include "entries/entry.h"
#include "organizer/list_columns.h"

namespace brivol::organizer {
namespace {

using Kind = CriterionField::Kind;

constexpr auto dateForm = "dd/MM/yyyy";
constexpr int captionValueLength = 20;

QDate parseDayFirst(const QString& text) {
    return parseDate(text, QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// The placeholder text for "none" is left out along with empty and null values, so an entry that
// holds only that counts as having no value. `table` goes into the statement unquoted and must be
// a fixed name, as it is in both callers.
QStringList distinctValues(Database& competition, const QString& table, const QString& field,
                           Language language) {
    return competition.queryTexts(
        QString("SELECT %1 FROM %2 WHERE length(%1) > 0 AND %1 <> ? GROUP BY %1 ORDER BY %1")
            .arg(quoted(field), table),
        {text(language, Text::NonePlaceholder)});
}

std::optional<CriterionField> fieldNamed(const QString& name, Language language) {
    const std::vector<CriterionField> fields = criterionFields(language);
    const auto found = std::ranges::find(fields, name, &CriterionField::field);
    return found == fields.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::vector<CriterionField> criterionFields(Language language) {
    std::vector<CriterionField> fields{
        {"Categoria", columnName(language, CategoryColumn), Kind::Listed, false},
        {"Dataneix", columnName(language, BirthDateColumn), Kind::Date},
        {"Club", columnName(language, ClubColumn), Kind::Listed, false},
        {"Grup", columnName(language, GroupColumn), Kind::Listed}};
    for (const Apparatus apparatus : allApparatus) {
        const QString name = columnName(language, columnOf(apparatus));
        // `Masses` has two scores, so it yields two criteria, numbered in their labels; the second
        // tests `Salt2`.
        const bool twoFields = apparatus == Apparatus::Masses;
        fields.push_back({namesOf(apparatus).scoreField, twoFields ? name + " nº1" : name});
        if (twoFields)
            fields.push_back({"Salt2", name + " nº2"});
    }
    fields.push_back({"Total", columnName(language, TotalColumn), Kind::Total});
    return fields;
}

// Only Listed fields can drop out, each at the cost of one query. The group is looked for among
// the entries here, whereas `listedValues()` takes its choices from `Grups`.
std::vector<CriterionField> offeredFields(Database& competition, Language language) {
    std::vector<CriterionField> fields = criterionFields(language);
    std::erase_if(fields, [&](const CriterionField& offered) {
        return offered.kind == Kind::Listed &&
               distinctValues(competition, "gim", offered.field, language).isEmpty();
    });
    return fields;
}

QStringList listedValues(Database& competition, const QString& field, Language language) {
    return distinctValues(competition, field == "Grup" ? "Grups" : "gim", field, language);
}

std::optional<QString> criterionValue(Kind kind, const QString& typed) {
    if (kind == Kind::Date) {
        const QDate date = parseDayFirst(typed);
        return date.isValid() ? std::optional(date.toString(dateForm)) : std::nullopt;
    }
    // Text that is no score becomes a zero score, and so is refused by the same test as a typed 0.
    const Score score = Score::parse(typed).value_or(Score());
    if (score.isZero())
        return std::nullopt;
    return kind == Kind::Total ? score.totalText() : score.apparatusText();
}

QString signOf(Comparison comparison) {
    // Indexed by the number of the enumerator, so the order must follow that of `Comparison`.
    return std::array{"=", "<>", ">=", "<="}.at(int(comparison));
}

// An unknown field or an empty value clears the whole criterion, so an active selection always has
// a known field. The language passed here affects only labels, which are not used.
Selection::Selection(Criterion criterion) : m_criterion(std::move(criterion)) {
    const std::optional<CriterionField> tested = fieldNamed(m_criterion.CampCriteri, Language::English);
    if (!tested || !isActive()) {
        m_criterion = {};
        return;
    }
    m_kind = tested->kind;
    m_date = QDate::fromString(m_criterion.ValorCriteri, dateForm);
    m_score = Score::parse(m_criterion.ValorCriteri);
    if (const qsizetype column = entries::entryFields().indexOf(tested->field); column >= 0)
        m_column = int(column);
}

QString Selection::caption(Language language) const {
    if (!isActive())
        return text(language, Text::NoValueSelected);
    // A tested field without a list column is named by its label instead. The lookup cannot fail,
    // as the constructor has cleared criteria with unknown fields.
    const QString name =
        m_column ? columnHeading(language, *m_column) : fieldNamed(m_criterion.CampCriteri, language)->label;
    return name + ' ' + signOf(m_criterion.OperadorCriteri) + ' ' +
           m_criterion.ValorCriteri.left(captionValueLength);
}

// Gives the order of the entry's value relative to the criterion's: "greater" means that the entry
// has the later date, the higher score or the later name.
std::strong_ordering Selection::compare(const Value& value) const {
    if (m_kind == Kind::Listed)
        return compareNames(value.toText(), m_criterion.ValorCriteri) <=> 0;
    if (m_kind == Kind::Date)
        return value.toDate().toJulianDay() <=> m_date.toJulianDay();
    return value.toScore() <=> m_score;
}

bool Selection::matches(const Value& value) const {
    // Comes before the comparison so that "<>" does not pick entries without a value either.
    if (!isActive() || value.isEmpty())
        return false;
    const std::strong_ordering order = compare(value);
    switch (m_criterion.OperadorCriteri) {
    case Comparison::Equal: return std::is_eq(order);
    case Comparison::Different: return std::is_neq(order);
    case Comparison::AtLeast: return std::is_gteq(order);
    // An equal value meets both this and "at least", so the limit itself is included.
    case Comparison::AtMost: return std::is_lteq(order);
    }
    return false;
}

std::set<RowKey> Selection::matchingKeys(Database& competition) const {
    std::set<RowKey> keys;
    for (const Row& entry :
         competition.query("SELECT " + quoted(m_criterion.CampCriteri) + ", RowKey FROM gim")) {
        // `entry[0]` is the tested field, the first one selected; `RowKey` is selected as well to
        // supply the key.
        if (matches(entry[0]))
            keys.insert(entry.key());
    }
    return keys;
}

} // namespace brivol::organizer
