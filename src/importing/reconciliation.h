#pragma once

// The reconciliation of an imported gymnast with the master list: the gymnasts of this discipline in the
// general database, found by code or by name. It decides the code and data of the new entry, corrects the
// master record or adds the gymnast to the list, and asks through the conflict dialog and the prompts.

#include "common/language.h"
#include "common/prompts.h"
#include "data/database.h"
#include "lists/cards.h"

#include <QDate>
#include <QLocale>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace brivol::importing {

/// A text field of the source: whether a column is mapped to it, and its value there ("" when missing).
struct SourceField {
    bool mapped = false;
    QString value;

    bool present() const { return mapped && !value.isEmpty(); }
};

/// One imported row of an individual gymnast, as the reconciliation reads it.
struct ImportedRow {
    bool codeMapped = false;
    qint64 code = 0; ///< 0 when missing or not a number: only a code above 0 is looked up.
    SourceField Nom;
    SourceField Cognoms; ///< Not mapped: `Nom` holds the full name.
    QString team;        ///< The entry's team, "" when missing.
    SourceField institution;
    SourceField Fed;
    SourceField category;
    bool bornMapped = false;
    QDate born; ///< Invalid when missing.
};

/// A gymnast of the master list, as read at the start of the run or stored during it.
struct MasterGymnast {
    RowKey key = 0;
    qint64 licencia = 0;
    QString Gimnasta;
    QString Nom;
    QString Cognom1;
    QString Club;
    QString Fed;
    std::optional<QString> Categoria; ///< Nothing when Null.
    std::optional<QString> Categoria2;
    QDate Dataneix;
};

/// The gymnasts of this discipline, held for the run, found by code and by name without a query.
class MasterList {
public:
    /// Throws DatabaseError.
    static MasterList read(Database& general);

    /// The first gymnast with the code, in the list's order (by code, then as stored); nothing when none.
    const MasterGymnast* byCode(qint64 licencia) const;
    /// The gymnasts of the row's name, by code: by full name when the row has no surnames field, else by
    /// first name and surnames. Capitals count for nothing.
    std::vector<const MasterGymnast*> byName(const ImportedRow& row) const;

    /// Puts a gymnast stored during the run into the list, or replaces the one with the same key.
    void store(const MasterGymnast& gymnast);

    int size() const { return int(m_gymnasts.size()); }

private:
    void index(int position);

    std::deque<MasterGymnast> m_gymnasts;
    std::unordered_map<qint64, int> m_byKey;
    std::unordered_map<qint64, std::vector<int>> m_byCode;
    std::unordered_map<QString, std::vector<int>> m_byFullName;
    std::unordered_map<QString, std::vector<int>> m_byNames; ///< First name and surnames.
};

/// What the conflict dialog offers; the numbers are those of its options.
enum class Choice {
    MasterCode = 0,           ///< The master record's code, the row's data.
    MasterCodeCorrected = 1,  ///< The same, and the master record takes the row's data.
    Imported = 2,             ///< The row as it is.
    ImportedCorrected = 3,    ///< The same, and the master record takes the row's data.
    AddToList = 4,            ///< The row, added to the master list through the record card.
    MasterFirstCategory = 5,  ///< The master record's code and data, its first category.
    MasterSecondCategory = 6, ///< The same with its second category.
    NotEntered = 7,
};
inline constexpr int choiceCount = 8;

/// A line of the dialog's list: one master record, and which of its categories it holds.
struct ConflictLine {
    QString text;
    bool firstCategory = false;
    bool secondCategory = false;
};

/// The dialog's state, which lasts for the run: the choice, the enabled options, the repeat box and the list.
struct Conflict {
    Choice choice = Choice::MasterCode;
    std::array<bool, choiceCount> enabled{true, true, true, true, true, true, true, true};
    bool repeat = false;
    std::vector<ConflictLine> lines;
    int selected = 0;
    QString label; ///< The imported row's data.

    bool isEnabled(Choice option) const { return enabled[int(option)]; }
    void enable(Choice option, bool on) { enabled[int(option)] = on; }
};

/// Selecting a line of the list: the options of the master record's data are enabled by the categories
/// that the record holds, and a choice of one that it lacks moves to the other, or to Imported.
void selectLine(Conflict& conflict, int line);

/// The line of a master record: its fields joined by " / ", upper-cased.
QString lineOf(const MasterGymnast& gymnast, const QLocale& locale);
/// The label of an imported row: its code, then " / " and each mapped field, upper-cased.
QString labelOf(const ImportedRow& row, const QLocale& locale);

/// Whether the row differs from the master record. A value missing on either side differs in nothing; a
/// field that is not mapped always does.
bool differs(const ImportedRow& row, const MasterGymnast& gymnast);

/// The conflict dialog, shown modally over the state that its user changes, until OK.
class ConflictDialog {
public:
    virtual ~ConflictDialog() = default;
    virtual void ask(Conflict& conflict) = 0;
};

/// A gymnast as the record card is filled with and as it stores her.
using CardGymnast = lists::ImportedGymnast;
/// Shows the gymnast record card filled with the offer, and gives what it stored; nothing when it was closed
/// without storing. The window layer provides it.
using RecordCardFlow = std::function<std::optional<CardGymnast>(const CardGymnast& offer)>;

/// What the import enters for a row: the values to write, each when it is present.
struct Reconciled {
    bool entered = false; ///< False: neither entered nor counted.
    qint64 code = 0;      ///< 0: none.
    QString team;
    QString institution;
    QString Fed;
    QString category;
    QDate born;
    /// After the record card: the names that it stored, from which the entry's name is composed again.
    std::optional<std::pair<QString, QString>> stored; ///< Nom, Cognom1.
};

/// The fixed texts of the two category questions, the same in every language.
Message firstRuleQuestion();
Message secondRuleQuestion();

/// One import run's reconciliation. It holds the master list in memory, with the gymnasts corrected and
/// added so far, and writes each correction and leaves each card's save in a short transaction of its own,
/// asking every question before it; no transaction is open across a question.
class Reconciliation {
public:
    /// Reads the master list. Throws DatabaseError.
    Reconciliation(Database& general, Prompts& prompts, Language language, const QLocale& locale,
                   ConflictDialog& dialog, RecordCardFlow card);

    /// Reconciles one row that is to be entered as an individual. Throws DatabaseError when a correction
    /// cannot be written, which leaves the master record as it was.
    Reconciled reconcile(const ImportedRow& row);

    const MasterList& masterList() const { return m_list; }
    const Conflict& conflict() const { return m_conflict; }

private:
    ConflictLine lineFor(const MasterGymnast& gymnast) const;
    Reconciled notListed(const ImportedRow& row);
    Reconciled apply(Choice choice, const ImportedRow& row, const MasterGymnast* master);
    Reconciled throughCard(const ImportedRow& row);
    void correct(const ImportedRow& row, const MasterGymnast& master, bool firstRule);
    QString clubFederation(const QString& Club);

    Database& m_general;
    Prompts& m_prompts;
    Language m_language;
    QLocale m_locale;
    ConflictDialog& m_dialog;
    RecordCardFlow m_card;
    MasterList m_list;
    Conflict m_conflict;
    std::optional<bool> m_addToList; ///< The answer to whether gymnasts not in the list are added to it.
};

} // namespace brivol::importing
