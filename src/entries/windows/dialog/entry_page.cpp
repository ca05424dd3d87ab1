/*
 * The boxes are filled from a row by load(), checked one by one as they are left, and handed out
 * by values() for the dialog to store. For the code, the name and the category the page remembers
 * the last accepted value, which spares repeated checks and tells whether the category is still
 * being typed. A known code fills in the whole person and settles her category at once. Enter
 * moves through the visible boxes and ends with finished().
 */
#include "entries/windows/dialog/entry_page.h"

#include "common/text.h"
#include "data/schema.h"
#include "entries/windows/dialog/completing_box.h"
#include "ui/controls.h"
#include "ui/keys.h"

namespace brivol::entries {
namespace {

QString boxName(int index) {
    return ui::indexedName("TxDades", index);
}

} // namespace

EntryPage::EntryPage(Workstation& station, EntryEditor& editor)
    : m_station(station), m_editor(editor), m_code(new ui::LineEdit(boxName(4), 9)),
      m_name(new ui::LineEdit(boxName(0), entryNameSize)),
      m_birthDate(new ui::DateBox("ScDataNeix", station)), m_members(new MembersPanel(station)),
      m_category(makeCompletingBox(1, 100, Completion::Category)),
      m_team(makeCompletingBox(3, 250, Completion::Club)),
      m_institution(makeCompletingBox(6, 250, Completion::Club)),
      m_federation(makeCompletingBox(5, 4, Completion::Federation)),
      m_ChEquip(ui::makeCheckBox("ChEquip", station.text(Text::ExcludeFromTeamOption))),
      m_nameLabel(ui::makeLabel("LbNom")) {
    // These six are the boxes in which focus selects the old text, so that typing replaces it.
    for (ui::LineEdit* box : {m_code, m_name, m_category, m_team, m_institution, m_federation})
        box->setSelectOnFocus(true);
    m_code->setFilter(ui::digitsAnd());
    m_code->setWidthInCharacters(14);
    m_federation->setWidthInCharacters(9);
    m_code->setValidation([this] { return checkCode(); });
    m_name->setValidation([this] { return checkName(); });
    m_category->setValidation([this] { return settleCategory(); });
    // textChanged also reports changes made by the program, so the dialog hears of a category that
    // load() or a code fills in.
    connect(m_category, &QLineEdit::textChanged, this, &EntryPage::categoryTyped);
    arrange();
}

// The proposals are fetched anew at each entering. When that fails the list is empty, and the box
// works without completing.
ui::LineEdit* EntryPage::makeCompletingBox(int index, int maxLength, Completion kind) {
    return new CompletingBox(boxName(index), maxLength, [this, kind] {
        QStringList proposals;
        Workstation::attemptQuietly(
            [&] { proposals = completions(m_station.general(), m_station.competition(), kind); });
        return proposals;
    });
}

void EntryPage::arrange() {
    const auto label = [this](const char* name, Text caption) {
        return ui::makeLabel(name, m_station.text(caption));
    };
    QLabel* codeLabel = ui::makeLabel("LbCodi", m_station.text(Text::CodePrefix) + ' ' +
                                                    m_station.text(Text::SearchGymnastListSuffix));
    QLabel* dateLabel = label("LbDataNeix", Text::BirthDate);
    // setGroup() hides these for a group, and focusAfter() then passes over those among them that
    // take the focus.
    m_individualOnly = {codeLabel, m_code, dateLabel, m_birthDate, m_ChEquip};

    auto* club = new QGridLayout;
    club->addWidget(label("LbInstitucio", Text::Institution), 0, 0);
    club->addWidget(m_institution, 1, 0);
    club->addWidget(label("LbFed", Text::Federation), 0, 1);
    club->addWidget(m_federation, 1, 1);
    club->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             codeLabel, m_code, m_nameLabel, m_name, dateLabel, m_birthDate, m_members,
             label("LbCategoria", Text::Category), m_category, label("LbEquip", Text::Team), m_team})
        layout->addWidget(widget, widget == m_members ? 1 : 0);
    layout->addLayout(club);
    layout->addWidget(m_ChEquip);
    layout->addStretch();
}

// The remembered values are set before the boxes: filling the category emits categoryTyped, and
// the dialog must then find it settled.
void EntryPage::load(const Row& entry) {
    m_key = entry.key();
    m_ownCode = m_checkedCode = entry["Licencia"].toInt();
    m_checkedName = entry["Cognoms"].toText();
    m_settledCategory = entry["Categoria"].toText();
    showPerson(entry, "Cognoms", "Institucio");
    m_ChEquip->setChecked(entry["NoEquip"].toBool());

    // Stays empty for an individual, for a new entry and when the reading fails, which clears the
    // panel of the previous group's members.
    std::vector<Member> members;
    if (m_key != 0 && entry["Conjunt"].toBool())
        m_station.attempt([&] { members = BuscarGimnastesConjunt(m_station.competition(), m_checkedName); });
    m_members->load(std::move(members));
}

// Serves two kinds of row. An entry has its name in "Cognoms" and its own "Institucio"; a gymnast
// found by code has "Gimnasta", and her "Club" fills both the team and the institution.
void EntryPage::showPerson(const Row& person, const char* nameField, const char* institutionField) {
    m_code->setText(person["Licencia"].toText());
    m_name->setText(person[nameField].toText());
    m_birthDate->setDate(person["Dataneix"].toDate());
    m_category->setText(person["Categoria"].toText());
    m_team->setText(person["Club"].toText());
    m_institution->setText(person[institutionField].toText());
    m_federation->setText(person["Fed"].toText());
}

void EntryPage::setGroup(bool group) {
    m_group = group;
    m_nameLabel->setText(m_station.text(Text::Name) + ' ' +
                         m_station.text(group ? Text::Ensemble : Text::Gymnast).toLower());
    for (QWidget* widget : m_individualOnly)
        widget->setVisible(!group);
    m_members->setVisible(group);
}

void EntryPage::focusFirstBox() {
    (m_group ? m_name : m_code)->setFocus();
}

// Blanks alone count as empty. The order decides which box the dialog leads the user to first.
QWidget* EntryPage::missingBox() const {
    for (ui::LineEdit* box : {m_name, m_category, m_team}) {
        if (box->text().trimmed().isEmpty())
            return box;
    }
    return nullptr;
}

std::vector<EntryPage::Typed> EntryPage::values() const {
    std::vector<Typed> values{{{"Cognoms", m_name->text()}, m_name}};
    // Left out for a group, so the entry keeps what it holds in these three fields.
    if (!m_group) {
        values.push_back({{"Dataneix", m_birthDate->date()}, m_birthDate});
        values.push_back({{"Licencia", Value(m_code->text()).toOptionalInt()}, m_code});
        values.push_back({{"NoEquip", m_ChEquip->isChecked()}, m_ChEquip});
    }
    // The kind has no box on this page, so the name's box stands in as the place to stop at if it
    // is refused.
    values.push_back({{"Conjunt", m_group}, m_name});
    for (const auto& [field, box] : {std::pair{"Categoria", m_category},
                                     {"Club", m_team},
                                     {"Institucio", m_institution},
                                     {"Fed", m_federation}})
        values.push_back({{field, box->text()}, box});
    return values;
}

// Enter first has the pending input validated and moves on only if it is accepted. The name is
// noted before that, because checkCode() may replace it.
void EntryPage::keyPressEvent(QKeyEvent* event) {
    QWidget* box = focusWidget();
    if (event->key() == Qt::Key_Escape && box == m_category) {
        // Going back to the settled category also enables the dialog's buttons again, through
        // categoryTyped. The event stays accepted, so this Escape does not close the window.
        m_category->setText(m_settledCategory);
    } else if (!ui::isEnter(*event)) {
        // Passed on to the parent, so that the dialog's own key handling still sees it.
        event->ignore();
    } else if (const QString name = m_name->text(); ui::validatePendingInput(*window())) {
        // A code that has filled the boxes keeps the focus, as the entry is then complete.
        if (box != m_code || name == m_name->text())
            focusAfter(box);
    }
}

// In an individual, Enter in m_federation leads to m_ChEquip. In a group that one is hidden, so
// the loop runs out and finished() is emitted, as it also is when `box` is not in the list.
void EntryPage::focusAfter(const QWidget* box) {
    bool passed = false;
    for (QWidget* next : std::initializer_list<QWidget*>{m_code, m_name, m_birthDate, m_category, m_team,
                                                         m_institution, m_federation, m_ChEquip}) {
        if (passed && !next->isHidden()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
        passed = passed || next == box;
    }
    emit finished();
}

// Returning false refuses the code. An empty box passes, and so does a code already checked or her
// own, so leaving the box again does not overwrite what has been corrected since.
bool EntryPage::checkCode() {
    // The box takes at most nine characters, and 999999999 still fits an int.
    const int code = m_code->text().toInt();
    if (code == 0 || code == m_checkedCode || code == m_ownCode)
        return true;

    std::optional<Row> gymnast;
    bool free = true;
    // Failing to look her up must not keep the user from typing her in.
    m_station.attempt([&] {
        gymnast = gymnastWithCode(m_station.general(), code);
        // Whether the code is taken is asked only when it belongs to a known gymnast; an unknown
        // one is accepted as typed.
        free = !gymnast || m_editor.checkCodeIsFree(code, m_key);
    });
    if (!free) {
        // Puts back the last accepted code, or empties the box if there was none.
        m_code->setText(m_checkedCode > 0 ? QString::number(m_checkedCode) : QString());
        return false;
    }
    m_checkedCode = code;
    if (gymnast) {
        showPerson(*gymnast, "Gimnasta", "Club");
        // Settled before the signal, as the dialog's showState() would otherwise take the category
        // for one being typed.
        m_settledCategory = category();
        emit categoryChanged();
    }
    return true;
}

// Asks only about a name that is new and not empty; an empty one is left to missingBox(). If the
// asking fails the name is accepted.
bool EntryPage::checkName() {
    bool free = true;
    if (m_name->text() != m_checkedName && !m_name->text().isEmpty())
        m_station.attempt([&] { free = m_editor.checkNameIsFree(m_name->text(), m_key); });
    if (free)
        m_checkedName = m_name->text();
    else
        m_name->clear();
    return free;
}

// Never refuses. The exchange stores the new category before comparing the old one, so it is
// already settled when the signal goes out.
bool EntryPage::settleCategory() {
    if (std::exchange(m_settledCategory, category()) != category())
        emit categoryChanged();
    return true;
}

} // namespace brivol::entries
