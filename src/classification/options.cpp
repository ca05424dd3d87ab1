/*
 * Reads the options of the open file, stores what changes in them and keeps the apparatus of each
 * category. readOptions joins the row of Dades with the shared state. applyOptions compares two
 * sets of options and writes in the order file, remembered settings, shared state, so that a
 * failed write to the file leaves the other two alone. The apparatus of the categories take a
 * separate path, with their own table and transactions.
 */
#include "classification/options.h"

#include "ranking/finals.h"
#include "ranking/ranks.h"

namespace brivol::classification {
namespace {

constexpr auto groupingSetting = "Preferencies/OpFed";

QString settingOf(const QuotaField& quota) {
    return QString("Preferencies/") + quota.name;
}

// `quotas` carries no names: quotas[3] is QApa because that is the fourth entry of quotaFields, so
// both must keep one order.
Fields fieldsOf(const FinalsOptions& finals) {
    Fields fields{{"Qualificacio", finals.Qualificacio}, {"QAgrupar", finals.QAgrupar}};
    for (std::size_t index = 0; index < quotaFields.size(); ++index)
        fields.push_back({quotaFields[index].field, finals.quotas[index]});
    return fields;
}

void remember(Settings& settings, const FinalsOptions& finals) {
    for (std::size_t index = 0; index < quotaFields.size(); ++index)
        settings.set(settingOf(quotaFields[index]), finals.quotas[index]);
    settings.set(groupingSetting, int(finals.QAgrupar));
}

bool ranksDifferently(const RankingRules& a, const RankingRules& b) {
    return a.RanquinCat != b.RanquinCat || a.Desempat != b.Desempat;
}

// Differences are taken from `before` and not from the file, so `before` must be what is stored.
// The selection and NumClassificats are not among the fields; applyOptions puts them in the shared
// state.
Fields changedFields(const Options& before, const Options& wanted) {
    Fields fields;
    const auto addIf = [&](bool changed, const Fields& more) {
        if (changed)
            fields.insert(fields.end(), more.begin(), more.end());
    };
    // A contest above 4 is left out: going from 2 to 5 keeps the stored 2.
    addIf(wanted.Concurs != before.Concurs && wanted.Concurs <= choosableContests,
          {{"Concurs", wanted.Concurs}});
    addIf(wanted.teams != before.teams, wanted.teams.fields());
    // Both switches, so that the file always names the rules that its ranks follow.
    addIf(ranksDifferently(before.rules, wanted.rules),
          {{"RanquinCat", wanted.rules.RanquinCat}, {"Desempat", wanted.rules.Desempat}});
    addIf(wanted.rules.finals != before.rules.finals, fieldsOf(wanted.rules.finals));
    return fields;
}

/// Returns the entries whose stored scores cannot be read, when it has ranked them again.
QStringList store(Workstation& station, const Options& before, const Options& wanted) {
    const Fields fields = changedFields(before, wanted);
    if (fields.empty())
        return {};
    const RankingRules& rules = wanted.rules;
    Database& file = station.competition();
    Transaction write(file);
    // The fields go first because MarcarClassificatsFinals is given nothing but the file. All the
    // steps share one transaction, so new rules are not committed without their ranks.
    file.updateOnlyRow("Dades", fields);
    QStringList unreadable;
    if (ranksDifferently(before.rules, rules)) {
        ranking::CalcularRanquins(file, {rules.RanquinCat, rules.Desempat, station.decimalSeparator()});
        unreadable = ranking::unreadableScores(file);
    }
    // A change in either the ranking rules or the finals options marks again, and after the
    // ranking, so that the marks follow the new ranks.
    if (rules != before.rules && rules.finals.Qualificacio)
        ranking::MarcarClassificatsFinals(file);
    write.commit();
    return unreadable;
}

// The table name becomes part of the statement, so pass a literal of this file. Of several rows
// for a category, the one with the lowest key is taken.
std::optional<Row> categoryRow(Database& file, const QString& table, const QString& category) {
    return file.queryRow("SELECT * FROM " + table + " WHERE Categoria = ? ORDER BY RowKey", {category});
}

} // namespace

Fields rememberedQuotas(const Settings& settings) {
    Fields fields{{"QAgrupar", settings.number(groupingSetting, 1) == 1}};
    for (const QuotaField& quota : quotaFields) {
        // -1 stands for a quota that was never remembered, which is left out. A remembered 0 is
        // kept, being a valid maximum or number of reserves.
        if (const int number = settings.number(settingOf(quota), -1); number >= 0)
            fields.push_back({quota.field, number});
    }
    return fields;
}

Options withSharedState(Options stored, const GIM11& state) {
    stored.NumClassificats = state.NumClassificats;
    stored.selection = Selection::of(state);
    stored.teams = {state.GimnastesEquip, state.ParticipantsEquip, state.NotesEquip};
    stored.rules.RanquinCat = state.RanquinPerCategoria;
    stored.rules.Desempat = state.AmbDesempat;
    stored.rules.finals.Qualificacio = state.AmbQualificacio;
    return stored;
}

Options readOptions(Database& file, const GIM11& state) {
    const Row Dades = file.onlyRow("Dades");
    Options options;
    options.Concurs = Dades.valueOrNull("Concurs").toInt();
    options.rules.finals.QAgrupar = Dades.valueOrNull("QAgrupar").toBool();
    // When the result serves as `before`, a stored QInd of 80 counts as 50, so the file keeps its
    // 80 until some finals option changes.
    for (std::size_t index = 0; index < quotaFields.size(); ++index) {
        const QuotaField& quota = quotaFields[index];
        options.rules.finals.quotas[index] =
            std::clamp(Dades.valueOrNull(quota.field).toInt(), quota.lowest, quota.highest);
    }
    return withSharedState(options, state);
}

void applyOptions(Workstation& station, const Options& before, const Options& wanted,
                  const EntryFilter& filter) {
    const QStringList unreadable = store(station, before, wanted);

    if (wanted.rules.finals != before.rules.finals)
        remember(station.settings(), wanted.rules.finals);
    GIM11& state = station.state();
    // The ranks have just been computed from the stored scores, so no change of results is
    // pending. Without a new ranking the flag has to stay as it was.
    if (ranksDifferently(before.rules, wanted.rules))
        state.HiHaCanviResultats = false;
    state.NumClassificats = wanted.NumClassificats;
    state.CategoriaSeleccio = wanted.selection.category;
    state.ClubSeleccio = wanted.selection.club;
    state.FiltreGimnastes = filter;
    state.GimnastesEquip = wanted.teams.GimnastesEquip;
    state.ParticipantsEquip = wanted.teams.ParticipantsEquip;
    state.NotesEquip = wanted.teams.NotesEquip;
    state.RanquinPerCategoria = wanted.rules.RanquinCat;
    state.AmbDesempat = wanted.rules.Desempat;
    state.AmbQualificacio = wanted.rules.finals.Qualificacio;
    ranking::tellUnreadableScores(station, unreadable);
}

CategoryApparatus openCategoryApparatus(Database& competition, Database& general, const QString& category) {
    if (const std::optional<Row> own = categoryRow(competition, "AparellsConjunts", category))
        return CategoryApparatus::fromRow(*own);

    // A category that the general list lacks too starts from a default CategoryApparatus.
    const std::optional<Row> listed = categoryRow(general, "Categoria", category);
    Fields fields = (listed ? CategoryApparatus::fromRow(*listed) : CategoryApparatus()).fields();
    fields.push_back({"Categoria", category});
    Transaction write(competition);
    // Another computer may have added it meanwhile.
    if (!categoryRow(competition, "AparellsConjunts", category))
        competition.insert("AparellsConjunts", fields);
    // Read back rather than built from `fields`, since the row may be another computer's, with
    // different apparatus.
    const Row row = *categoryRow(competition, "AparellsConjunts", category);
    write.commit();
    return CategoryApparatus::fromRow(row);
}

void storeCategoryApparatus(Database& competition, const QString& category, const CategoryApparatus& before,
                            const CategoryApparatus& after) {
    const Fields old = before.fields();
    Fields changed = after.fields();
    // Only changed fields are written, so another computer's change to a different apparatus
    // survives. The lookup relies on fields() giving the same names for both.
    std::erase_if(changed, [&](const Field& field) {
        return std::ranges::find(old, field.name, &Field::name)->value == field.value;
    });
    if (changed.empty())
        return;

    Transaction write(competition);
    const std::optional<Row> row = categoryRow(competition, "AparellsConjunts", category);
    if (!row)
        throw DatabaseError(DatabaseError::Kind::RowGone, "AparellsConjunts has no such category",
                            competition.path());
    competition.update("AparellsConjunts", row->key(), changed);
    write.commit();
}

} // namespace brivol::classification
