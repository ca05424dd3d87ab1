/*
 * Compares what the pages want with what is in force, and applies the difference. LoadOpcions()
 * fills the pages and m_loaded; each page's changed signal then leads to ControlCanvi(), which
 * enables Apply when wanted() differs from inForce(). OK, Apply and a close that can no longer be
 * cancelled share apply(), whose success makes the wanted options the loaded ones. The work on the
 * file runs inside attempt(), and its result decides whether the form goes on.
 */
#include "classification/windows/options_form.h"

#include "classification/windows/apparatus_page.h"
#include "classification/windows/contest_page.h"
#include "classification/windows/rules_page.h"
#include "classification/windows/selection_page.h"
#include "classification/windows/team_page.h"
#include "common/text.h"
#include "ui/controls.h"
#include "ui/cursors.h"
#include "ui/keys.h"
#include "ui/tabs.h"

#include <QKeyEvent>
#include <QTabWidget>

namespace brivol::classification {

OptionsForm::OptionsForm(ui::Desktop& desktop, std::optional<OptionsTask> task)
    : m_station(desktop.station()), m_task(task), m_tabs(new QTabWidget),
      m_selection(new SelectionPage(desktop)), m_contest(new ContestPage(desktop)),
      m_teams(new TeamPage(desktop)), m_apparatus(new ApparatusPage(desktop)),
      m_rules(new RulesPage(desktop)), m_ok(ui::makeButton("BtAcord", m_station.text(Text::OkButton))),
      m_cancel(ui::makeButton("BtCancelar", m_station.text(Text::CancelButton))),
      m_apply(ui::makeButton("BtAplica", m_station.text(Text::ApplyButton))) {
    addTabs();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(ui::makeButtonRow({m_ok, m_cancel, m_apply}));
    m_ok->setDefault(true);

    // These do without the validation of the box being typed in: to Apply, an empty box means no change.
    connect(m_apply, &QPushButton::clicked, this, &OptionsForm::apply);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // With nothing to apply, OK just finishes. If applying fails, the form stays open.
        if (!m_apply->isEnabled() || apply())
            emit finished();
    });
    connect(m_cancel, &QPushButton::clicked, this, &OptionsForm::finished);
    // Those changes are already in the file, so Cancel could not undo them.
    connect(m_contest, &ContestPage::committed, this, [this] { m_cancel->setEnabled(false); });
    LoadOpcions();
}

void OptionsForm::addTabs() {
    const auto text = [this](Text id) { return m_station.text(id); };
    const std::pair<OptionPage*, QString> tabs[] = {
        {m_selection, text(Text::GeneralTab)},
        {m_contest, m_task ? text(Text::SelectContestLabel) : '&' + text(Text::Contest)},
        {m_teams, m_task ? text(Text::TeamOptionsLabel) : '&' + text(Text::Team)},
        {m_apparatus, text(Text::Apparatuses)},
        {m_rules, withAccessKey(text(Text::Classification), 1)},
    };
    m_tabs->setObjectName("TbOpcions");
    m_tabs->setUsesScrollButtons(false);
    for (const auto& [page, caption] : tabs) {
        m_tabs->addTab(page, caption);
        connect(page, &OptionPage::changed, this, &OptionsForm::ControlCanvi);
    }
}

void OptionsForm::showTabs() {
    // Without a task, ModeConsulta leaves the selection and team tabs; a task leaves its one tab
    // in either mode.
    const auto isShown = [this](const QWidget* page) {
        if (!m_task)
            return !m_station.state().ModeConsulta || page == m_selection || page == m_teams;
        if (m_task == OptionsTask::Teams)
            return page == m_teams;
        return m_task == OptionsTask::Contest ? page == m_contest : page == m_apparatus;
    };
    // From the last, since a tab that is hidden while it is the current one passes that on to the next.
    for (int tab = m_tabs->count() - 1; tab >= 0; --tab)
        ui::setTabShown(*m_tabs, tab, isShown(m_tabs->widget(tab)));
}

void OptionsForm::LoadOpcions() {
    const ui::BusyCursor busy;
    // Emptied first, so that a failed reading leaves no old options behind and ControlCanvi()
    // keeps Apply disabled.
    m_loaded.reset();
    m_cancel->setEnabled(true);
    showTabs();
    m_tabs->setEnabled(m_station.attempt([this] {
        const QStringList categories = categoriesOf(m_station.competition());
        m_selection->load(categories);
        const Options options = readOptions(m_station.competition(), m_station.state());
        m_contest->load(options.Concurs, !categories.isEmpty());
        m_teams->load(options.teams);
        m_rules->load(options.rules);
        m_apparatus->load(m_station.state().ModeConsulta ? QStringList() : categories);
        // Set last, once the pages are filled. Until then a changed signal from a page finds
        // m_loaded empty and compares nothing.
        m_loaded = options;
    }));
    ControlCanvi();
}

Options OptionsForm::inForce() const {
    // Needs m_loaded to be set. The shared state is taken as it is now, not as it was on loading.
    return withSharedState(*m_loaded, m_station.state());
}

Options OptionsForm::wanted() const {
    return {m_selection->places(), m_selection->selection(), m_contest->contest(),
            m_teams->sizes(inForce().teams), m_rules->rules()};
}

void OptionsForm::ControlCanvi() {
    // m_loaded is tested first because both wanted() and inForce() dereference it. The exclusions
    // and the contests per category are not part of Options, so their pages report them
    // separately.
    m_apply->setEnabled(m_loaded && (wanted() != inForce() || m_teams->hasChangedExclusions() ||
                                     m_contest->hasChangedCategories()));
}

bool OptionsForm::apply() {
    const ui::BusyCursor busy;
    // Taken before the boxes are settled, since settleSizes() needs the sizes in force; wanted()
    // follows, to read the settled boxes.
    const Options before = inForce();
    m_selection->settlePlaces();
    m_teams->settleSizes(before.teams);
    const Options options = wanted();
    // For a task the filter in the shared state is passed on unchanged, as the selection tab is
    // not shown.
    const EntryFilter filter = m_task ? m_station.state().FiltreGimnastes : m_selection->filter();
    // Also after a failure, or a file that cannot be written would keep the window open for good.
    m_cancel->setEnabled(true);
    // On failure m_loaded and the pages' marks stay as they were, so the same changes can be
    // applied again.
    if (!m_station.attempt([&] { applyOptions(m_station, before, options, filter); }))
        return false;

    m_loaded = options;
    m_contest->markApplied();
    m_teams->markApplied();
    m_apply->setEnabled(false);
    emit applied();
    return true;
}

bool OptionsForm::mayClose() {
    // An enabled Cancel means that closing may drop the changes. Otherwise they are applied, and
    // if that fails the window stays open this once: apply() has enabled Cancel again, so the next
    // attempt to close succeeds here.
    return m_cancel->isEnabled() || apply();
}

void OptionsForm::keyPressEvent(QKeyEvent* event) {
    if (!ui::isEnter(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter clicks the push button that has the focus, and OK when the focus is in any other
    // control.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : m_ok)->click();
}

} // namespace brivol::classification
