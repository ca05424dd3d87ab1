// What the organizer's commands do.

#include "organizer/results.h"
#include "organizer/windows/columns_dialog.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/options_dialog.h"
#include "organizer/windows/organizer_window.h"
#include "organizer/windows/selection_dialog.h"
#include "organizer/windows/sibling_bar.h"
#include "scoreboard/windows/scoreboard_tab.h"

namespace brivol::organizer {
namespace {

// Both the sort commands and their check marks come from this list; an order left out would have
// neither.
constexpr ListOrder allOrders[] = {ListOrder::Name, ListOrder::Number, ListOrder::Category,
                                   ListOrder::Club, ListOrder::Group,  ListOrder::Total};

// Two tasks may lead to one command, as with Passage. A task without a line here is looked up in
// optionsFor().
constexpr std::pair<Task, Command> taskCommands[] = {
    {Task::CompetitionData, Command::CompetitionData},
    {Task::TeamOptions, Command::TeamOptions},
    {Task::CategoryApparatus, Command::CategoryApparatus},
    {Task::ContestChoice, Command::ContestChoice},
    {Task::Enrolment, Command::Enrolment},
    {Task::Judges, Command::Judges},
    {Task::Coaches, Command::Coaches},
    {Task::Passage, Command::Passage},
    {Task::TrimPassage, Command::Passage},
    {Task::PrintLists, Command::Print},
    {Task::PrintClassification, Command::PrintClassification},
};

std::optional<Command> commandOf(Task task) {
    const auto* const line = std::ranges::find(taskCommands, task, &std::pair<Task, Command>::first);
    return line == std::end(taskCommands) ? std::nullopt : std::optional(line->second);
}

} // namespace

// The two hooks settle pending marks before a command runs or a menu opens.
void Form2::serveOwnCommands() {
    m_commands->beforeCommand = std::bind_front(&Form2::prepareFor, this);
    m_commands->beforeMenu = [this] {
        if (m_desk.NotaPendent())
            m_desk.AceptarNota(false);
    };

    serve(Command::Exit, [this] { close(); });
    serve(Command::DeleteEntry, [this] { m_list->deleteEntries(); });
    serve(Command::Renumber, [this] { m_list->renumberEntries(); });
    serve(Command::Withdraw, [this] { m_list->withdrawEntries(); });
    serve(Command::Columns, [this] { Form8(desktop()).exec(); });
    serve(Command::Selection, [this] { chooseCriterion(); });
    // Read from the settings at each opening, so the dialog starts from what is stored.
    serve(Command::Options, [this] { openOptions(OrganizerOptions::read(station().settings())); });
    serve(Command::Locator, [this] { toggleLocator(); });
    serve(Command::TasksTab, [this] { toggleView(Command::TasksTab); });
    serve(Command::ScoreLayout, [this] {
        setScoreLayout(!m_commands->isChecked(Command::ScoreLayout));
        focusEntry();
    });
    for (const ListOrder order : allOrders)
        serve(sortCommand(order), [this, order] { sort(order); });

    auto* siblings = new SiblingBar(station().state().Idioma);
    addToolBar(siblings);
    serve(Command::FindSiblings, [siblings] { siblings->findPrograms(); });
}

/// Nothing acts on a list that is half typed, or behind the back of marks that are still pending.
bool Form2::prepareFor(Command command, Commands::Source source) {
    // A click on a tool button ends here even when the marks were accepted, and has to be
    // repeated. Other sources go on, unless the marks are still pending.
    if (m_desk.NotaPendent()) {
        m_desk.AceptarNota(false);
        if (source == Commands::Source::ToolButton || m_desk.NotaPendent())
            return false;
    }
    // Deleting is let through because deleteEntries() deals with a half-typed row itself.
    if (command != Command::DeleteEntry && !m_list->commitRow())
        return false;

    // Done last, when nothing can stop the command any more: the gaps are closed before the order
    // of passage is shown or printed, and the ranks worked out before the classification is
    // printed.
    if (command == Command::Passage || command == Command::Print || command == Command::PrintClassification)
        closeGapsInPassage();
    if (command == Command::PrintClassification && ranksAreDue(station().state(), m_options))
        rank();
    return true;
}

// showOrder() runs after a failure too, so that the check marks show the order held in the state
// and not the one just clicked.
void Form2::sort(ListOrder order) {
    if (station().attempt([&] { m_list->sort(order); }))
        m_list->presentCurrent();
    showOrder();
}

void Form2::showOrder() {
    const ListOrder current = station().state().OrdreLlistat;
    for (const ListOrder order : allOrders)
        m_commands->setChecked(sortCommand(order), order == current);
    m_order->setText(m_commands->caption(sortCommand(current)));
}

// Without the fields there is nothing to choose from, so the dialog stays closed when reading them
// fails.
void Form2::chooseCriterion() {
    std::vector<CriterionField> fields;
    if (station().attempt([&] { fields = offeredFields(station().competition(), station().state().Idioma); }))
        Form9(desktop(), std::move(fields)).exec();
}

// Makes the same choice as runTask(), a command before proposed options; the two must be changed
// together.
bool Form2::opensWindow(Task task) const {
    const std::optional<Command> command = commandOf(task);
    return command ? m_commands->isServed(*command) : optionsFor(task).has_value();
}

// The options are opened here directly and not through m_commands, so prepareFor() is called by
// hand; if it refuses, nothing opens.
void Form2::runTask(Task task) {
    constexpr auto source = Commands::Source::Checklist;
    if (const std::optional<Command> command = commandOf(task))
        m_commands->run(*command, source);
    else if (const auto proposed = optionsFor(task); proposed && prepareFor(Command::Options, source))
        openOptions(*proposed);
}

// `proposed` only fills the dialog. It comes into force on OK, and after Cancel the scoreboard is
// left as it was.
void Form2::openOptions(const OrganizerOptions& proposed) {
    // Their OK may have changed what the scoreboard shows.
    if (Restring(desktop(), proposed).exec() == QDialog::Accepted)
        m_scoreboard->VincOpcions();
}

} // namespace brivol::organizer
