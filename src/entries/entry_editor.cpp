#include "entries/entry_editor.h"

#include "common/text.h"
#include "entries/entry.h"
#include "entries/entry_changes.h"

namespace brivol::entries {
namespace {

constexpr double highestScore = 99.999;

/// For the fields that the general database also keeps, the text which says that one has changed.
std::optional<Text> changeNotice(const QString& field) {
    if (field == "Categoria")
        return Text::GymnastCategoryChangedPrefix;
    if (field == "Dataneix")
        return Text::GymnastBirthDateChangedPrefix;
    if (field == "Club")
        return Text::GymnastTeamChangedPrefix;
    return std::nullopt;
}

Value valueIn(const Fields& fields, const char* name) {
    const auto field = std::ranges::find(fields, name, &Field::name);
    return field == fields.end() ? Value() : field->value;
}

} // namespace

std::optional<Row> gymnastWithCode(Database& general, int code) {
    return general.queryRow("SELECT RowKey, Licencia, Gimnasta, Categoria, Dataneix, Club, Fed FROM Gimnasta "
                            "WHERE Licencia = ? AND Rit <> 0",
                            {code});
}

std::optional<int> EntryEditor::resumeNumbering() {
    const std::optional<int> highest = highestNumber(m_station.competition());
    m_SeguentDorsal = highest ? numberAfter(*highest) : firstNumber;
    return highest;
}

bool EntryEditor::change(Row& entry, const QString& field, const Value& typed) {
    Row changed = entry;
    changed.set(field, typed == Value(m_station.text(Text::NonePlaceholder)) ? Value() : typed.orNull());
    if (changed[field] == entry[field].orNull())
        return true;

    bool accepted = false;
    m_station.attempt([&] {
        if (!acceptField(changed, field, entry[field]))
            return;
        changed.set("Total", allAroundTotal(changed));
        if (!changed["Cognoms"].isEmpty())
            AssignarDorsalLliure(changed);
        accepted = offerToGeneralFile(changed, field);
    });
    if (accepted)
        entry = std::move(changed);
    return accepted;
}

bool EntryEditor::acceptField(Row& entry, const QString& field, const Value& old) {
    if (field == "Cognoms")
        return acceptName(entry, old);
    if (field == "Dorsal")
        return entry[field].toInt() == 0 || checkNumberIsFree(entry[field], entry.key());

    if (apparatusOfField(field))
        entry.set(field, storedScore(entry[field]));
    if (field == "Club" && entry[field].isEmpty() && m_station.state().HiHaRotacions)
        entry.set("Institucio", {});
    const bool replacesListedValue = (field == "Categoria" || field == "Club") && !old.isEmpty();
    return !replacesListedValue || confirmChange(*changeNotice(field), entry["Cognoms"].toText());
}

bool EntryEditor::acceptName(const Row& entry, const Value& old) {
    const QString name = entry["Cognoms"].toText();
    return !name.trimmed().isEmpty() && checkNameIsFree(name, entry.key()) &&
           (old.isEmpty() || confirmChange(Text::GymnastNameChangedPrefix, old.toText()));
}

bool EntryEditor::checkNameIsFree(const QString& name, RowKey except) {
    if (!isTaken(m_station.competition(), "Cognoms", name, except))
        return true;
    refuse(Text::NameCheckTitle, m_station.text(Text::TheGymnast) + ' ' + name + ' ' +
                                     m_station.text(Text::AlreadyInCompetitionSuffix));
    return false;
}

bool EntryEditor::checkNumberIsFree(const Value& number, RowKey except) {
    if (!isTaken(m_station.competition(), "Dorsal", number, except))
        return true;
    refuse(Text::NumberCheckTitle, m_station.text(Text::TheNumber) + ' ' + number.toText() + ' ' +
                                       m_station.text(Text::AlreadyInCompetitionSuffix));
    return false;
}

bool EntryEditor::checkCodeIsFree(int code, RowKey except) {
    if (!isTaken(m_station.competition(), "Licencia", code, except))
        return true;
    refuse(Text::CodeCheckTitle, m_station.text(Text::CodeAlreadyInCompetition));
    return false;
}

bool EntryEditor::confirmChange(Text what, const QString& name) {
    return m_station.prompts().show({.title = m_station.text(Text::ModifyControlTitle),
                                     .text = m_station.text(what) + ' ' + name + '.',
                                     .severity = Severity::Warning,
                                     .buttons = Buttons::OkCancel}) == Answer::Ok;
}

/// False when the user cancels the change altogether.
bool EntryEditor::offerToGeneralFile(const Row& entry, const QString& field) {
    const std::optional<Text> notice = changeNotice(field);
    if (!notice || entry[field].isEmpty() || entry["Licencia"].isEmpty())
        return true;
    const std::optional<Row> record = gymnastWithCode(m_station.general(), entry["Licencia"].toInt());
    if (!record || (*record)[field] == entry[field])
        return true;

    const Answer answer =
        m_station.prompts().show({.title = m_station.text(Text::GeneralFileChangeTitle),
                                  .text = m_station.text(*notice) + ' ' + entry["Cognoms"].toText() +
                                          m_station.text(Text::ChangeGeneralFileSuffix),
                                  .severity = Severity::Warning,
                                  .buttons = Buttons::YesNoCancel,
                                  .defaultAnswer = Answer::Cancel});
    if (answer == Answer::Yes)
        m_station.general().update("Gimnasta", record->key(), {{field, entry[field]}});
    return answer != Answer::Cancel;
}

Value EntryEditor::storedScore(const Value& typed) {
    const QString text = typed.toText().trimmed();
    if (text.isEmpty() || leadingNumber(text) > highestScore)
        return {};
    if (text.startsWith(u'.')) {
        refuse(Text::DataCheckTitle, m_station.text(Text::WrongDataFormat));
        return {};
    }
    return Score::parse(text)->apparatusText();
}

void EntryEditor::AssignarDorsalLliure(Row& entry) {
    if (entry["Dorsal"].toInt() != 0)
        return;
    // The search passes a number only once an entry holds it: a save that fails, or a new entry that is
    // abandoned, leaves it free for the next one.
    while (isTaken(m_station.competition(), "Dorsal", m_SeguentDorsal))
        m_SeguentDorsal = numberAfter(m_SeguentDorsal);
    entry.set("Dorsal", m_SeguentDorsal);
}

bool EntryEditor::fillFromCode(Row& entry, int code) {
    bool filled = false;
    m_station.attempt([&] {
        const std::optional<Row> gymnast = gymnastWithCode(m_station.general(), code);
        if (!gymnast) {
            refuse(Text::CodeCheckTitle, m_station.text(Text::NoGymnastWithCode), Severity::Warning);
            return;
        }
        filled = entry["Licencia"] != Value(code) && checkCodeIsFree(code, entry.key()) &&
                 change(entry, "Cognoms", (*gymnast)["Gimnasta"]);
        if (!filled)
            return;
        for (const char* field : {"Categoria", "Dataneix", "Club", "Fed", "Licencia"})
            entry.set(field, (*gymnast)[field].orNull());
    });
    return filled;
}

std::optional<RowKey> EntryEditor::store(RowKey key, const Fields& changes,
                                         const std::function<void(RowKey)>& alongside) {
    std::optional<RowKey> stored;
    m_station.attempt([&] {
        Database& competition = m_station.competition();
        // Another computer may have taken either since it was typed.
        if (const Value code = valueIn(changes, "Licencia"); isTaken(competition, "Licencia", code, key)) {
            refuse(Text::CodeCheckTitle,
                   m_station.text(Text::GymnastWithCodePrefix) + ' ' + code.toText() + ' ' +
                       m_station.text(Text::AlreadyInCompetitionSuffix),
                   Severity::Warning);
            return;
        }
        if (!checkNumberIsFree(valueIn(changes, "Dorsal"), key))
            return;

        Transaction write(competition);
        if (const Value category = valueIn(changes, "Categoria"); !category.isEmpty())
            addCategoryIfAbsent(competition, m_station.general(), category.toText());
        const bool isNew = key == 0;
        if (isNew)
            key = addEntry(competition, changes, m_station.decimalSeparator());
        else
            changeEntry(competition, key, changes, m_station.decimalSeparator());
        if (alongside)
            alongside(key);
        write.commit();

        stored = key;
        m_station.state().HiHaCanviResultats |= !changes.empty();
        if (isNew)
            m_station.state().NumClassificats = 0;
    });
    return stored;
}

void EntryEditor::refuse(Text title, const QString& message, Severity severity) {
    m_station.prompts().show({.title = m_station.text(title), .text = message, .severity = severity});
}

} // namespace brivol::entries
