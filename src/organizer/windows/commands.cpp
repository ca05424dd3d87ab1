/*
 * Builds the menus and the toolbar from two tables and ties both to one record per command, which
 * holds the handler, the availability and the checked state. Whatever changes that record ends in
 * showState(), which copies it to the menu entry and the tool button, so the two can't drift
 * apart. A click goes through run(), which checks that the command is enabled and asks
 * beforeCommand before it calls the handler. An event filter on the focused control keeps the menu
 * shortcuts working while someone types.
 */
#include "organizer/windows/commands.h"

#include "common/text.h"
#include "ui/icons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

namespace brivol::organizer {
namespace {

using enum Command;

// An empty shortcut makes an empty QKeySequence, which leaves the entry without keys.
struct MenuEntry {
    Command command;
    const char* name;
    QString caption;
    const char* shortcut = "";
};

struct Menu {
    const char* name;
    Text caption;
    std::vector<std::vector<MenuEntry>> sections;
};

// The captions are made in the station's language at the time of the call. An '&' marks the access
// key, and it is put in front here where the entry is composed from plain texts.
std::vector<Menu> menus(const Workstation& station) {
    const auto text = [&](Text id) { return station.text(id); };
    return {
        {"MnuFitxer",
         Text::FileMenu,
         {{{Coaches, "MnuFitxerEntrena", text(Text::CoachesCommand)},
           {Judges, "MnuFitxerJutges", '&' + text(Text::Judges)},
           {Passage, "MnuFitxerRotacio", text(Text::PassageOrderCommand)},
           {Groups, "MnuFitxerGrups", text(Text::GroupsCommand)},
           {Penalties, "MnuFitxerPenal", text(Text::PenalizeTeamsCommand)}},
          {{Verify, "MnuFitxerVeri", '&' + text(Text::VerifyResults), "Ctrl+V"}},
          {{Print, "MnuFitxerImprimir", text(Text::PrintCommand)}},
          {{Import, "MnuFitxerImportar", withAccessKey(text(Text::Import), 1) + ' ' + text(Text::Gymnasts)}},
          {{Exit, "MnuFitxerSortir", text(Text::ExitCommand), "Ctrl+S"}}}},
        {"MnuEditar",
         Text::EditMenu,
         {{{AddEntry, "MnuEditarAfegir", text(Text::NewGymnastCommand), "Ctrl+A"},
           {EditEntry, "MnuEditarEditar", '&' + text(Text::Modify) + ' ' + text(Text::Gymnast), "Ctrl+M"},
           {DeleteEntry, "MnuEditarEsborrar", text(Text::DeleteGymnastCommand), "Ctrl+E"}},
          {{Renumber, "MnuEditarRenumerar", text(Text::RenumberCommand), "Ctrl+R"}}}},
        {"MnuOpcions",
         Text::ViewMenu,
         {{{Columns, "MnuOpcionsCol", text(Text::ColumnsCommand), "Ctrl+C"}},
          {{SortByName, "MnuOpcionsOrdre(1)", text(Text::SortedByName), "Ctrl+N"},
           {SortByNumber, "MnuOpcionsOrdre(2)", text(Text::SortedByNumber), "Ctrl+D"},
           {SortByCategory, "MnuOpcionsOrdre(3)", text(Text::SortedByCategory), "Ctrl+G"},
           {SortByClub, "MnuOpcionsOrdre(4)", text(Text::SortedByTeam), "Ctrl+Q"},
           {SortByGroup, "MnuOpcionsOrdre(5)", text(Text::SortedByGroup), "Ctrl+P"},
           {SortByTotal, "MnuOpcionsOrdre(6)", text(Text::SortedByTotal), "Ctrl+T"}},
          {{Selection, "MnuOpcionsSeleccio", text(Text::SelectByCriterionCommand), "F7"}},
          {{ScoreLayout, "MnuOpcionsLlistat", text(Text::MinimizeListingCommand), "F5"},
           {Locator, "MnuOpcionsNum", text(Text::LocateCommand), "F9"}},
          {{ClassificationTab, "MnuOpcionsClas", '&' + text(Text::Classification)},
           {TasksTab, "MnuOpcionsTasques", text(Text::Tasks)},
           {ScoreboardTab, "MnuOpcionsEditor", text(Text::EditScoreboard)},
           {Scoreboard, "MnuOpcionsMarcador", text(Text::Scoreboard), "F11"},
           {Register, "MnuOpcionsRot",
            '&' + text(Text::Registration) + ' ' + text(Text::Of) + ' ' + text(Text::Results)}},
          {{Options, "MnuOpcionsOcultar", text(Text::OptionsMenu), "F12"}}}},
        {"MnuBloc",
         Text::WithdrawalsMenu,
         {{{Withdraw, "MnuBlocAfegir", text(Text::WithdrawGymnastsCommand), "F8"},
           {Withdrawals, "MnuBlocVisual", text(Text::WithdrawnGymnastsCommand)}}}},
    };
}

struct ToolButton {
    int position;
    Command command;
    const char* icon;
};

// FindSiblings stands here without a menu entry, so its tip can't be taken from one.
constexpr ToolButton toolButtons[] = {
    {1, AddEntry, "list-add-user"},
    {2, EditEntry, "user-properties"},
    {3, DeleteEntry, "list-remove-user"},
    {5, Coaches, "im-user"},
    {6, Judges, "meeting-organizer"},
    {7, Passage, "view-list-details"},
    {8, Groups, "group"},
    {9, Penalties, "flag-red"},
    {11, ScoreLayout, "view-split-top-bottom"},
    {13, Selection, "view-filter"},
    {14, Columns, "view-file-columns"},
    {16, SortByName, "sort-name"},
    {17, SortByNumber, "format-list-ordered"},
    {18, SortByCategory, "tag"},
    {19, SortByClub, "flag"},
    {20, SortByGroup, "object-group"},
    {21, SortByTotal, "games-highscores"},
    {23, Withdraw, "im-kick-user"},
    {24, Withdrawals, "view-history"},
    {26, Print, "document-print"},
    {27, TasksTab, "view-task"},
    {29, Exit, "application-exit"},
    {34, FindSiblings, "edit-find"},
};

// Both tests rely on the order of the enumerators: a command inserted between SortByName and
// SortByTotal, or between ScoreLayout and Register, becomes checkable without further ado.
// Scoreboard lies inside the second range and is taken out by name.
bool hasTwoStates(Command command) {
    return (command >= SortByName && command <= SortByTotal) ||
           (command >= ScoreLayout && command <= Register && command != Scoreboard);
}

} // namespace

Commands::Commands(QMainWindow& window, Workstation& station, const OrganizerOptions& options)
    : QObject(&window), m_options(options) {
    // Commands without a menu entry or button get a record too, because isEnabled(), caption() and
    // others look them up with at(), which throws for a missing key. PrintClassification has to
    // remain the last enumerator for this loop to reach them all.
    for (int command = 0; command <= int(PrintClassification); ++command)
        m_items[Command(command)] = {};
    // The menus must be made before the toolbar, whose tips are read from the menu entries.
    addMenus(window, station);
    addToolBar(window, station);
    applyPermissions();

    // The focused control is the one offered a key first, so the filter has to follow the focus.
    // Installing it again on the same control doesn't double it, as Qt first removes the earlier
    // one.
    connect(qApp, &QApplication::focusChanged, this, [this, &window](QWidget*, QWidget* focused) {
        if (focused && focused->window() == &window)
            focused->installEventFilter(this);
    });
}

void Commands::addMenus(QMainWindow& window, Workstation& station) {
    for (const Menu& described : menus(station)) {
        QMenu* menu = ui::addMenu(window.menuBar(), described.name, station.text(described.caption));
        // beforeMenu is called without a test, so it must be set before a menu can open.
        connect(menu, &QMenu::aboutToShow, this, [this] { beforeMenu(); });
        for (const std::vector<MenuEntry>& section : described.sections) {
            // The separator goes before a section and not after it, which leaves none at the top
            // or bottom of a menu.
            if (!menu->isEmpty())
                menu->addSeparator();
            for (const MenuEntry& entry : section) {
                QAction* action = ui::addCommand(
                    menu, entry.name, entry.caption,
                    [this, command = entry.command] { run(command, Source::Menu); },
                    QKeySequence(entry.shortcut));
                // The layout's entry tells its state by its caption.
                action->setCheckable(hasTwoStates(entry.command) && entry.command != ScoreLayout);
                m_items[entry.command].entry = action;
            }
        }
    }
}

void Commands::addToolBar(QMainWindow& window, Workstation& station) {
    auto* bar = new ui::ToolBar("TbManten");
    window.addToolBar(bar);
    for (const ToolButton& described : toolButtons) {
        const Command command = described.command;
        QString tip = caption(command);
        // The entry's caption would do for most buttons, but these two get a text of their own:
        // EditEntry to have its second word in lower case, FindSiblings because caption() is empty
        // for it.
        if (command == EditEntry)
            tip = station.text(Text::Modify) + ' ' + station.text(Text::Gymnast).toLower();
        else if (command == FindSiblings)
            tip = station.text(Text::Search) + " Brivol";
        QAction* button = bar->addButton(described.position, ui::icon(described.icon), tip,
                                         [this, command] { run(command, Source::ToolButton); });
        button->setCheckable(hasTwoStates(command));
        m_items[command].button = button;
    }
}

void Commands::serve(Command command, ui::Handler handler) {
    // An empty handler takes the command out of service again, since isEnabled() requires one.
    m_items[command].handler = std::move(handler);
    showState(command);
}

void Commands::run(Command command, Source source) {
    // A click has turned the button over; whether it stays so is for the handler to say.
    showState(command);
    // The order matters: beforeCommand isn't asked about a disabled command, and the handler isn't
    // called unless it agrees. beforeCommand must have been set by then.
    if (isEnabled(command) && beforeCommand(command, source))
        m_items[command].handler();
}

bool Commands::isPermitted(Command command) const {
    switch (command) {
    case Coaches: return m_options.allows(Permission::Coaches);
    case Judges: return m_options.allows(Permission::Judges);
    case Passage: return m_options.allows(Permission::Passage);
    case Groups: return m_options.allows(Permission::Groups);
    case Penalties: return m_options.allows(Permission::Penalties);
    case Exit: return m_options.allows(Permission::Exit);
    case AddEntry:
    case EditEntry:
    case DeleteEntry:
    case Renumber:
    case Withdraw:
    case Withdrawals:
    case Import: return m_options.managesEntries();
    // Verifying takes two things: the permission for the lists, and options that don't forbid
    // changing marks.
    case Verify: return m_options.allows(Permission::ListOptions) && !m_options.NoModificarNotes;
    case Locator:
    case ScoreboardTab:
    case Scoreboard:
    case Options:
    case FindSiblings: return true;
    // The sort orders, the columns, printing, most tabs and the commands of the checklist end up
    // here, as would a new command that is given no case.
    default: return m_options.allows(Permission::ListOptions);
    }
}

bool Commands::isEnabled(Command command) const {
    const Item& item = m_items.at(command);
    return item.handler && item.available && isPermitted(command);
}

void Commands::setAvailable(Command command, bool available) {
    m_items[command].available = available;
    showState(command);
}

void Commands::applyPermissions() {
    // The options are held by reference, so isEnabled() sees a change at once, but the menu and
    // toolbar show it after this pass.
    for (const auto& [command, item] : m_items)
        showState(command);
}

void Commands::setChecked(Command command, bool checked) {
    m_items[command].checked = checked;
    showState(command);
}

QString Commands::caption(Command command) const {
    const QAction* entry = m_items.at(command).entry;
    return entry ? withoutAccessKey(entry->text()) : QString();
}

void Commands::setCaption(Command command, const QString& caption) {
    const Item& item = m_items.at(command);
    // The command must have a menu entry, as it is used without a test. The tool button is
    // optional, and its tip goes without the access key.
    item.entry->setText(caption);
    if (item.button)
        item.button->setToolTip(withoutAccessKey(caption));
}

void Commands::showState(Command command) {
    const Item& item = m_items.at(command);
    for (QAction* action : {item.entry, item.button}) {
        if (!action)
            continue;
        // Both actions take their state from the record, which undoes the flip that Qt makes by
        // itself when a checkable action is clicked.
        action->setEnabled(isEnabled(command));
        action->setChecked(item.checked);
    }
}

/// A text box would keep Ctrl+A, Ctrl+C, Ctrl+D and Ctrl+E for itself. Pasting stays with a control that
/// takes it, since Verify results, on the same keys, rewrites scores.
bool Commands::eventFilter(QObject*, QEvent* event) {
    // Qt sends this event before it looks for a shortcut. A control that accepts it gets the key
    // as ordinary typing, and the shortcut doesn't fire.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste))
        return false;
    const QKeySequence pressed(key->keyCombination());
    // Disabled entries don't count: while DeleteEntry is disabled, Ctrl+E is left to the text box.
    const bool ours = std::ranges::any_of(m_items, [&](const auto& item) {
        const QAction* entry = item.second.entry;
        return entry && entry->isEnabled() && entry->shortcut() == pressed;
    });
    // Returning true keeps the event from the control, and ignoring it tells Qt that nobody
    // claimed the key, so the menu entry gets it.
    if (ours)
        event->ignore();
    return ours;
}

} // namespace brivol::organizer
