/*
 * Offers the contests as radio buttons, while m_chosen rather than the buttons holds the choice. A
 * click goes to choose(), which may refuse it, and display() then makes the buttons agree with
 * m_chosen. The dialog for the contests per category ends in choose() too, unless none was chosen
 * there.
 */
#include "classification/windows/contest_page.h"

#include "classification/contests.h"
#include "classification/options.h"
#include "classification/windows/contest_dialog.h"
#include "common/text.h"
#include "ui/controls.h"

#include <QButtonGroup>

namespace brivol::classification {

ContestPage::ContestPage(ui::Desktop& desktop)
    : OptionPage(desktop), m_options(new QButtonGroup(this)),
      m_perCategory(ui::makeButton("BtCate", text(Text::ByCategoriesButton), [this] { editCategories(); })) {
    Workstation::attemptQuietly([this] { m_names = contestNames(station().general()); });
    auto* column = new QVBoxLayout;
    frame("FrConcurs", text(Text::SelectContestLabel), column);
    for (int contest = 1; contest <= contestPerCategory; ++contest) {
        // The ids count from 1 and the names from 0. If the names could not be read, m_names is
        // empty and the numbered fallback is used.
        const QString name = m_names.value(contest - 1, text(Text::Contest) + ' ' + QString::number(contest));
        QRadioButton* option =
            ui::makeOption(ui::indexedName("Concurs", contest - 1), ui::literalCaption(name));
        m_options->addButton(option, contest);
        column->addWidget(option);
        option->setHidden(contest > choosableContests);
    }
    column->addWidget(m_perCategory, 0, Qt::AlignLeft);
    column->addStretch();
    m_perCategory->hide();
    // idClicked reports the user's clicks alone, so the setChecked() calls in display() do not
    // lead back to choose().
    connect(m_options, &QButtonGroup::idClicked, this, &ContestPage::choose);
}

void ContestPage::load(int Concurs, bool hasCategories) {
    m_chosen = Concurs;
    m_perCategory->setEnabled(hasCategories);
    markApplied();
    display();
}

void ContestPage::markApplied() {
    m_applied = m_chosen;
    m_changedCategories = false;
}

void ContestPage::choose(int contest) {
    const Message question{text(Text::CompetitionCheckTitle),
                           text(Text::ContestsDifferByCategory) + "\t\n\n" +
                               text(Text::ChangeContestQuestion),
                           Severity::Warning, Buttons::YesNo, Answer::No};
    // The question comes up just when leaving the contest per category for another one. After a
    // No, m_chosen stays and display() takes the check off the clicked button again.
    if (m_chosen != contestPerCategory || contest == m_chosen ||
        station().prompts().show(question) == Answer::Yes)
        m_chosen = contest;
    display();
    emit changed();
}

void ContestPage::display() {
    // An exclusive group would refuse to uncheck its checked button.
    m_options->setExclusive(false);
    for (QAbstractButton* option : m_options->buttons())
        option->setChecked(m_options->id(option) == m_chosen);
    m_options->setExclusive(true);
}

void ContestPage::editCategories() {
    Concurso dialog(desktop(), m_names);
    dialog.exec();
    // Accumulated, so that changes from an earlier visit still count until markApplied().
    m_changedCategories |= dialog.hasChangedContests();
    const Concurso::Outcome outcome = dialog.outcome();
    // OptionsForm answers this signal by disabling Cancel.
    if (m_applied == contestPerCategory && (outcome != Concurso::Outcome::Complete || m_changedCategories))
        emit committed();
    if (outcome == Concurso::Outcome::NoneChosen)
        emit changed();
    else
        choose(outcome == Concurso::Outcome::Complete ? contestPerCategory : 1);
}

} // namespace brivol::classification
