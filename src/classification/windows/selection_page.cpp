/*
 * Narrows a classification to one category and one club, and sets how many places it shows. load()
 * and choose() both read the two lists, pass the choice to count() and show the result through
 * display(). count() must run before display(), since the number of places is cut to m_count.
 */
#include "classification/windows/selection_page.h"

#include "common/text.h"
#include "ui/controls.h"

#include <QComboBox>

namespace brivol::classification {
namespace {

// fill() puts the entry for all in first, so any higher index is a real name.
constexpr int allEntry = 0;

/// Told by its position, since a category could be called like it.
std::optional<QString> choiceOf(const QComboBox& list) {
    // A list without entries has index -1 and so gives no choice either.
    return list.currentIndex() > allEntry ? std::optional(list.currentText()) : std::nullopt;
}

void select(QComboBox& list, const std::optional<QString>& choice) {
    if (choiceOf(list) == choice)
        return;
    // findText() gives -1 for a name that the list lacks, and max() turns that into the entry for
    // all.
    list.setCurrentIndex(choice ? std::max(list.findText(*choice), allEntry) : allEntry);
}

void fill(QComboBox& list, const QString& all, const QStringList& names,
          const std::optional<QString>& choice) {
    list.clear();
    list.addItem(all);
    list.addItems(names);
    select(list, choice);
}

QLayout* around(std::initializer_list<QWidget*> controls) {
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls)
        row->addWidget(control);
    return row;
}

} // namespace

SelectionPage::SelectionPage(ui::Desktop& desktop)
    : OptionPage(desktop), m_total(ui::makeLabel("LbGim")),
      m_places(new ui::NumberBox("TxNum", 5, &station().prompts())), m_categories(makeList("CbCateg")),
      m_clubs(makeList("CbClub")) {
    // The limit is tested before the step: with 8 entries, a step of 1 goes from 7 to 8 and then
    // no further, and down it stops at 1.
    QWidget* spin = m_places->withSpinButtons("VsNum", [this](int step) {
        if (step > 0 ? m_places->value() < m_count : m_places->value() > 1)
            m_places->setValue(m_places->value() + step);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::makeGroup("FrNum", text(Text::GymnastCountLabel), around({m_total, spin})));
    layout->addWidget(ui::makeGroup("FrCate", text(Text::CategorySelectionLabel), around({m_categories})));
    layout->addWidget(ui::makeGroup("FrEquip", text(Text::TeamSelectionLabel), around({m_clubs})));
    layout->addStretch();

    m_places->setValidation([this] {
        settlePlaces();
        return true;
    });
    // A number above the count is cut at once: with 8 entries, 12 becomes 8. The new text runs
    // this slot again, which then finds nothing to cut.
    connect(m_places, &QLineEdit::textChanged, this, [this] {
        if (m_places->value() > m_count)
            m_places->setValue(m_count);
        emit changed();
    });
    // activated() comes only from the user, so the setCurrentIndex() calls of fill() and select()
    // do not start choose().
    for (QComboBox* list : {m_categories, m_clubs})
        connect(list, &QComboBox::activated, this, &SelectionPage::choose);
}

void SelectionPage::load(const QStringList& categories) {
    GIM11& state = station().state();
    QStringList groups;
    Workstation::attemptQuietly([&] { groups = groupsHolding(station().general(), categories); });
    fill(*m_clubs, text(Text::AllClubs), clubsOf(station().competition()), state.ClubSeleccio);
    fill(*m_categories, text(Text::AllCategories), groups + categories, state.CategoriaSeleccio);

    // Read back from the lists, not from the shared state, because fill() has replaced a name that
    // the file lacks by the entry for all. If that happened, the state below takes over what the
    // lists show.
    count({choiceOf(*m_categories), choiceOf(*m_clubs)});
    if (m_selection != Selection::of(state)) {
        state.CategoriaSeleccio = m_selection.category;
        state.ClubSeleccio = m_selection.club;
        state.FiltreGimnastes = m_filter;
    }
    display();
}

int SelectionPage::places() const {
    return m_places->value() > 0 ? m_places->value() : std::min(station().state().NumClassificats, m_count);
}

void SelectionPage::settlePlaces() {
    if (m_places->value() == 0)
        m_places->setValue(places());
}

/// A choice that selects nobody gives up its category: first for the applied one, then for all.
void SelectionPage::choose() {
    const Selection before = m_selection;
    const bool counted = station().attempt([this] {
        count({choiceOf(*m_categories), choiceOf(*m_clubs)});
        // Say "A" is applied and the user picks "B" with a club that has nobody in it. The first
        // pass warns and counts "A" with that club; if that is empty too, the second warns and
        // counts all categories. The club is kept throughout, and the loop ends without a category
        // even if the count is still 0.
        while (m_count == 0) {
            warnOfEmptySelection();
            const std::optional<QString> applied = station().state().CategoriaSeleccio;
            count({m_selection.category == applied ? std::nullopt : applied, m_selection.club});
            if (!m_selection.category)
                break;
        }
    });
    // Done after a failure as well: m_selection is then still the last one counted, and the lists
    // go back to it.
    select(*m_categories, m_selection.category);
    select(*m_clubs, m_selection.club);
    // An unchanged selection leaves the number in the box as the user typed it.
    if (counted && m_selection != before)
        display();
    emit changed();
}

void SelectionPage::count(const Selection& selection) {
    EntryFilter filter{{}, selection.club};
    if (selection.category)
        filter.categories = categoriesCalled(station().general(), *selection.category);
    // The members are set only after the queries, so one that throws leaves the previous count,
    // filter and selection together.
    m_count = countEntries(station().competition(), filter);
    m_filter = filter;
    m_selection = selection;
}

void SelectionPage::warnOfEmptySelection() {
    const QString category = m_selection.category.value_or(text(Text::AllCategories));
    QStringList words{text(Text::CompetitionHasNoGymnast)};
    if (m_selection.club)
        words = {text(Text::TheTeam), *m_selection.club, text(Text::NotInCategorySuffix), category};
    else if (m_selection.category)
        words = {text(Text::NoGymnastInCategoryPrefix), category};
    // The command's caption marks its access key with "&", which has no place in a title.
    const QString window = withoutAccessKey(text(Text::ClassificationOptionsCommand));
    station().prompts().show(
        {text(Text::ControlOfPrefix) + ' ' + window, words.join(' '), Severity::Warning});
}

void SelectionPage::display() {
    const GIM11& state = station().state();
    m_total->setText(text(Text::GymnastTotalPrefix) + QString::number(m_count));
    // The applied selection gets its applied number, cut to the entries there are: 20 places with
    // 8 entries show 8. Any other selection starts with all its entries.
    m_places->setValue(m_selection == Selection::of(state) ? std::min(state.NumClassificats, m_count)
                                                           : m_count);
}

} // namespace brivol::classification
