/*
 * Two tabs, the boxes of the entry and her place in the order of passage, are edited here and
 * written together by save(). The row last stored is kept as the baseline: what is typed goes into
 * a copy of it, and only the differences are handed to the editor. Signals from the entry page
 * drive the rest, as a category being typed blocks the buttons, and one that is settled refreshes
 * the apparatus and the proposed place. When adding, the window stays open after a save and goes
 * on with the entry just stored, until another is asked for.
 */
#include "entries/windows/dialog/entry_dialog.h"

#include "common/text.h"
#include "data/competition_state.h"
#include "entries/entry.h"
#include "entries/windows/dialog/entry_page.h"
#include "entries/windows/dialog/placement_page.h"
#include "masterdata/new_category.h"
#include "masterdata/windows/category_apparatus_dialog.h"
#include "ui/tabs.h"

#include <QTabWidget>

namespace brivol::entries {
namespace {

// Written by save(), and read by opensOnGroup() when the competition holds both kinds.
constexpr auto groupSetting = "Preferencies/Conjunt";
/// Despite its name, 1 switches the placing off.
constexpr auto noPlacingSetting = "Preferencies/ActivarOrdrePas";

constexpr int entryTab = 0;
constexpr int placementTab = 1;
constexpr QSize windowSize(520, 500);

} // namespace

// A key of 0 marks a new entry. m_adding is declared before m_entry, so the key is read before the
// row is moved from.
Dades::Dades(ui::Desktop& desktop, EntryEditor& editor, Row entry)
    : Window(desktop, "Dades"), m_editor(editor), m_adding(entry.key() == 0), m_entry(std::move(entry)),
      m_page(new EntryPage(station(), editor)), m_placement(new PlacementPage(station())),
      m_TbOpcions(new QTabWidget) {
    setWindowTitle(m_adding ? " (" + withoutAccessKey(text(Text::NewGymnastCommand)).toLower() + ')'
                            : m_entry["Cognoms"].toText());
    m_TbOpcions->setObjectName("TbOpcions");
    m_TbOpcions->addTab(m_page, text(Text::Gymnast));
    m_TbOpcions->addTab(m_placement, text(Text::OrderOfPassage));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(makeHeader());
    layout->addWidget(m_TbOpcions);
    layout->addLayout(makeButtons());
    resize(m_adding ? roomForEitherKind() : windowSize);

    // Connected only now, as showState() uses the check box and the buttons that makeHeader() and
    // makeButtons() create.
    connect(m_page, &EntryPage::categoryTyped, this, &Dades::showState);
    connect(m_page, &EntryPage::categoryChanged, this, &Dades::onCategoryChanged);
    connect(m_page, &EntryPage::finished, this, [this] { m_BtSortir->setFocus(); });
    connect(m_TbOpcions, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == entryTab)
            m_page->focusFirstBox();
        else
            m_placement->focusList();
    });

    // roomForEitherKind() leaves the page showing an individual, so the kind has to be set after
    // the resizing.
    m_page->setGroup(isGroup());
    load(m_entry);
    m_page->focusFirstBox();
}

QLayout* Dades::makeHeader() {
    const auto option = [this](int index, Text fresh, Text kind) {
        QRadioButton* button = ui::makeOption(
            ui::indexedName("OpCon", index),
            text(m_adding ? fresh : Text::Modify) + ' ' + text(kind).toLower(), [this] { onKindChosen(); });
        // The kind can be chosen only for a new entry; a stored one keeps hers.
        button->setEnabled(m_adding);
        return button;
    };
    QRadioButton* individual = option(0, Text::NewFeminine, Text::Gymnast);
    m_OpConGroup = option(1, Text::NewMasculine, Text::Ensemble);
    (opensOnGroup() ? m_OpConGroup : individual)->setChecked(true);

    m_ChPas = ui::makeCheckBox("ChPas", {}, [this] { onPlacingSwitched(); });
    // Stays unticked when an entry is changed, whatever the setting, so that her place can then be
    // edited.
    m_ChPas->setChecked(m_adding && station().settings().flag(noPlacingSetting));
    if (!m_adding)
        m_ChPas->hide();

    auto* header = new QHBoxLayout;
    header->addWidget(individual);
    header->addWidget(m_OpConGroup);
    header->addStretch();
    header->addWidget(m_ChPas);
    return header;
}

QLayout* Dades::makeButtons() {
    m_BtAfegir = ui::makeButton("BtAfegir", text(Text::AddButton), [this] { addAnother(); });
    if (!m_adding)
        m_BtAfegir->hide();
    m_BtSortir = ui::makeButton("BtSortir", m_adding ? '&' + text(Text::Save) : text(Text::OkButton),
                                [this] { save(); });
    m_BtCancelar = ui::makeButton("BtCancelar", text(m_adding ? Text::ExitCommand : Text::CancelButton));
    connect(m_BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    return ui::makeButtonRow({m_BtAfegir, m_BtSortir, m_BtCancelar});
}

/// Room for the members list as well, so that the window keeps its size when the user switches to a group.
QSize Dades::roomForEitherKind() {
    // Both kinds are laid out in turn and the larger extent is kept in each direction, never less
    // than windowSize.
    QSize room = windowSize;
    for (const bool group : {true, false}) {
        m_page->setGroup(group);
        room = room.expandedTo(minimumSizeHint());
    }
    return room;
}

// A stored entry decides by her own field. For a new one a competition of groups only gives a
// group, one of both kinds gives the kind saved last, and any other an individual.
bool Dades::opensOnGroup() const {
    if (!m_adding)
        return m_entry["Conjunt"].toBool();
    const Composition held = station().state().Composicio;
    return held == Composition::Groups ||
           (held == Composition::Both && station().settings().flag(groupSetting));
}

// m_entry is replaced first, because showState(), which also runs while the page fills its boxes,
// reads the key from it.
void Dades::load(Row entry) {
    m_entry = std::move(entry);
    m_page->load(m_entry);
    m_placement->load(m_entry);
    showState();
}

// Brings the tab and the buttons in line with the boxes; to be called after a change of the
// category, of the check box or of m_entry. While a category is only half typed, nothing can be
// saved or placed by it.
void Dades::showState() {
    const bool settled = !m_page->isTypingCategory();
    const bool placing = !m_ChPas->isChecked();
    m_ChPas->setText(text(Text::OrderOfPassage) + " : " + text(placing ? Text::Activated : Text::Disabled));
    ui::setTabShown(*m_TbOpcions, placementTab, placing && settled && !m_page->category().isEmpty());
    // Another entry can be begun only once the present one has been stored and so has a key.
    m_BtAfegir->setEnabled(m_entry.key() != 0);
    m_BtSortir->setEnabled(settled);
    m_BtCancelar->setEnabled(settled);
}

// The check on individuals and groups runs once, at the end of a session that has added something.
// Its failure does not keep the window open.
bool Dades::mayClose() {
    ui::dropPendingInput(*this);
    if (m_adding && m_savedAny)
        station().attempt(
            [this] { ComprovarIndividualsConjunts(station().competition(), station().state()); });
    return true;
}

// Typing while one of the two kind options has the focus leads to the first box. That key only
// moves the focus and is not entered there.
void Dades::keyPressEvent(QKeyEvent* event) {
    if (qobject_cast<QRadioButton*>(focusWidget()) && !event->text().isEmpty())
        m_page->focusFirstBox();
    else
        Window::keyPressEvent(event);
}

void Dades::onKindChosen() {
    m_page->setGroup(isGroup());
    // The apparatus on offer depend on the kind as well as on the category, so they are fetched
    // again.
    m_placement->offerApparatus(m_page->category(), isGroup());
    m_TbOpcions->setCurrentIndex(entryTab);
    m_page->focusFirstBox();
}

void Dades::onPlacingSwitched() {
    station().settings().set(noPlacingSetting, m_ChPas->isChecked() ? 1 : 0);
    showState();
}

// Reached when the category's box is left or a code has filled it in. The category is made known
// to the competition before the apparatus are looked up by it.
void Dades::onCategoryChanged() {
    showState();
    const QString category = m_page->category();
    if (category.trimmed().isEmpty())
        return;
    // Stays true when the attempt fails, so that an error does not also bring up the question
    // about the apparatus.
    bool known = true;
    station().attempt([&] { known = adoptCategory(station().competition(), station().general(), category); });
    if (!known)
        askCategoryApparatus(category);
    // The placement page is disabled for an entry that has a total, and her place is then left
    // alone.
    if (m_placement->isEnabled()) {
        m_placement->offerApparatus(category, isGroup());
        m_placement->propose(category);
    }
}

void Dades::askCategoryApparatus(const QString& Categoria) {
    masterdata::CatConju(desktop(), Categoria, {}, [&](const CategoryApparatus& apparatus) {
        masterdata::storeNewCategory(station().competition(), station().general(), Categoria, apparatus);
    }).exec();
}

// Everything typed is collected and checked before the first write, so a refusal leaves the dialog
// as it is. An empty `members` or `placement` means that this part is unchanged and is not
// written.
void Dades::save() {
    const std::optional<std::vector<Member>> members = m_page->members().changedMembers();
    std::optional<Row> typed = typedEntry();
    if (!typed)
        return;
    std::optional<Placement> placement =
        m_ChPas->isChecked() ? std::nullopt : m_placement->changedPlacement();
    // The order knows an entry by her number, and an imported one may have none.
    if (placement && !station().attempt([&] { m_editor.AssignarDorsalLliure(*typed); }))
        return;

    // Runs within store(), once the entry has her key. She is read back, so that the placement and
    // the members go by the row as it now stands in the competition.
    Row stored = *typed;
    const auto storeTheRest = [&](RowKey key) {
        Database& competition = station().competition();
        stored = readEntry(competition, key);
        if (placement) {
            placement->performer = Performer::ofEntry(stored);
            placement->Institucio = stored["Institucio"].toText();
            RecalcularOrdredePas(competition, *placement);
        }
        // The members are filed under the group's name, hence the stored name and not the one in
        // m_entry, which is still the old one here.
        if (members && isGroup())
            GravarGimnastesConjunt(competition, stored["Cognoms"].toText(), *members);
    };
    if (!m_editor.store(m_entry.key(), changedFields(m_entry, *typed), storeTheRest))
        return;

    // From here on the stored row is the baseline, so a second save compares with it and changes
    // the same entry instead of adding one.
    m_entry = stored;
    m_savedAny = true;
    station().settings().set(groupSetting, isGroup() ? 1 : 0);
    emit saved(m_entry.key(), placement.has_value());
    if (!m_adding) {
        accept();
        return;
    }
    m_page->load(m_entry);
    // The place chosen becomes the baseline too; without this the next save would place her again.
    if (!m_ChPas->isChecked())
        m_placement->markStored(m_entry["Dorsal"].toInt());
    m_TbOpcions->setCurrentIndex(entryTab);
    showState();
    m_page->focusFirstBox();
}

// Works on a copy of m_entry, so fields without a box keep their values, and a refusal halfway
// leaves m_entry untouched.
std::optional<Row> Dades::typedEntry() {
    const auto stopAt = [this](QWidget* box) {
        // The box's tab has to be in front before the box can take the focus.
        m_TbOpcions->setCurrentIndex(entryTab);
        box->setFocus();
        return std::nullopt;
    };
    if (QWidget* box = m_page->missingBox())
        return stopAt(box);
    Row entry = m_entry;
    for (const auto& [field, box] : m_page->values()) {
        if (!m_editor.change(entry, field.name, field.value))
            return stopAt(box);
    }
    return entry;
}

// The fresh row has key 0, so the next save adds an entry and BtAfegir is disabled until then.
void Dades::addAnother() {
    load(makeEntry());
    m_page->focusFirstBox();
}

} // namespace brivol::entries
