/*
 * Builds the menus and the toolbar from one constant table, so that a command's menu item and
 * button share their caption, enabled state and tick. The constructor creates the actions without
 * captions; `setCaptions` and `showRecentFiles` fill these in, and can be called again when the
 * language, the mode or the list changes. Triggering a menu item or its button ends in `chosen`
 * with the command, while a recent file reports only its position. Later lookups go through the
 * map of menu actions and the button positions in the table.
 */
#include "app/windows/command_bars.h"

#include "common/text.h"
#include "ui/icons.h"

#include <QMainWindow>
#include <QMenuBar>

namespace brivol::app {
namespace {

struct MenuTitle {
    const char* name;
    Text caption;
};

constexpr MenuTitle menuTitles[] = {{"MnuFitxer", Text::FileMenu},
                                    {"MnuEditar", Text::CompetitionMenu},
                                    {"MnuResultat", Text::ClassificationMenu},
                                    {"MnuOpcions", Text::OptionsMenu}};

// The values index `m_menus`, which is filled in the order of `menuTitles`, so both must keep the
// same order: `Classification` is 2 and finds `MnuResultat`.
enum Menu { File, Competition, Classification, Options };

// A command may have one row only, since `m_items` keeps a single menu action for it. Button
// positions above 0 must be unique too, or a later row would replace an earlier one in the
// toolbar.
struct Item {
    Command command;
    Menu menu;
    const char* name;
    Text caption;
    const char* shortcut = "";
    int button = 0;                  ///< Its position in the toolbar; 0 for none.
    const char* icon = "";           ///< None for an apparatus, which has its own picture.
    const char* separator = nullptr; ///< The name of the separator above it.
};

using enum Command;

// clang-format off
constexpr Item items[] = {
    {NewCompetition, File, "MnuFitxerCrear", Text::NewCompetitionCommand, "", 1, "document-new"},
    {Open, File, "MnuFitxerObrir", Text::OpenCompetitionCommand, "", 2, "document-open-folder"},
    {GeneralLists, File, "MnuFitxerFitxer", Text::GeneralListingsCommand, "", 3, "address-book-new"},
    {Preferences, File, "MnuFitxerPrefe", Text::PreferencesCommand, "", 0, "preferences-other", "Sep1"},
    {Print, File, "MnuFitxerImprimir", Text::PrintCommand, "", 20, "document-print"},
    {Export, File, "MnuFitxerExportar", Text::Export, "", 0, "document-export"},
    {Exit, File, "MnuFitxerSortir", Text::ExitBrivolCommand, "", 23, "application-exit", "sep3"},
    {Organizer, Competition, "MnuEditarDades", Text::OrganizerCommand, "F8", 5, "view-list-details"},
    {CompetitionData, Competition, "MnuEditarTitol", Text::CompetitionDataCommand, "", 0, "document-edit"},
    {RopeClassification, Classification, "MnuClassificacioTerra", Text::RopeClassificationCommand, "Ctrl+T", 7},
    {HoopClassification, Classification, "MnuClassificacioCaball", Text::HoopClassificationCommand, "Ctrl+C", 8},
    {BallClassification, Classification, "MnuClassificacioAnelles", Text::BallClassificationCommand, "Ctrl+A", 9},
    {ClubsClassification, Classification, "MnuClassificacioSalt", Text::ClubsClassificationCommand, "Ctrl+S", 10},
    {RibbonClassification, Classification, "MnuClassificacioParal", Text::RibbonClassificationCommand,
     "Ctrl+P", 11},
    {FreeHandsClassification, Classification, "MnuClassificacioBarra", Text::FreeHandsClassificationCommand,
     "Ctrl+B", 12},
    {IndividualClassification, Classification, "MnuClassificacioRanquin", Text::IndividualClassificationCommand,
     "Ctrl+I", 14, "im-user", "sep4"},
    {TeamClassification, Classification, "MnuClassificacioClubs", Text::TeamClassificationCommand,
     "Ctrl+E", 15, "group"},
    {Queries, Classification, "MnuClassificacioConsul", Text::QueriesCommand, "", 17, "edit-find", "Sep5"},
    {Cascade, Options, "MnuOpcionsCascada", Text::CascadeWindowsCommand, "F5"},
    {ArrangeIcons, Options, "MnuOpcionsIcono", Text::ArrangeIconsCommand, "F6"},
    {ClassificationOptions, Options, "MnuOpcionsClassi", Text::ClassificationOptionsCommand,
     "F4", 19, "configure", "Sep6"},
};
// clang-format on

QIcon iconOf(const Item& item) {
    // The apparatus rows name no icon, so their picture is looked up by command first. Another row
    // without a name, such as `Cascade`, ends with an empty icon.
    for (const Apparatus apparatus : allApparatus) {
        if (item.command == classificationCommand(apparatus))
            return ui::apparatusIcon(apparatus);
    }
    return *item.icon ? ui::icon(item.icon) : QIcon();
}

QString captionOf(const Item& item, const GIM11& state) {
    if (item.command == CompetitionData && state.ModeConsulta)
        return text(state.Idioma, Text::QueryDataCommand);
    // Export alone gets a `&` put in front, which makes the first character of its text the access
    // key.
    return (item.command == Export ? "&" : "") + text(state.Idioma, item.caption);
}

QAction* addSeparator(QMenu& menu, const QString& name) {
    QAction* separator = menu.addSeparator();
    separator->setObjectName(name);
    return separator;
}

} // namespace

CommandBars::CommandBars(QMainWindow& window) : TbGim(new ui::ToolBar("TbGim")) {
    for (const MenuTitle& title : menuTitles)
        m_menus.push_back(ui::addMenu(window.menuBar(), title.name, {}));

    // Sorts the buttons by position, because the table follows the menus: Exit has button 23 but
    // stands before Organizer with button 5.
    std::map<int, const Item*> buttons;
    for (const Item& item : items) {
        QMenu& menu = *m_menus[item.menu];
        // Runs before Exit's own separator and action are added, so the menu ends with `sep2`, the
        // recent files, `sep3` and Exit.
        if (item.command == Exit)
            addRecentFiles(menu);
        if (item.separator)
            addSeparator(menu, item.separator);
        QAction* action = m_items[item.command] =
            ui::addCommand(&menu, item.name, {}, {}, QKeySequence(item.shortcut));
        // A picture would take the place of the tick.
        if (!isSwitch(item.command))
            action->setIcon(iconOf(item));
        watch(item.command, action);
        if (item.button > 0)
            buttons[item.button] = &item;
    }

    TbGim->setIconSize({32, 32});
    for (const auto& [position, item] : buttons)
        watch(item->command, TbGim->addButton(position, iconOf(*item), {}));
    window.addToolBar(TbGim);
}

std::vector<Command> CommandBars::allCommands() {
    std::vector<Command> commands;
    for (const Item& item : items)
        commands.push_back(item.command);
    return commands;
}

void CommandBars::setCaptions(const GIM11& state) {
    for (std::size_t menu = 0; menu < m_menus.size(); ++menu)
        m_menus[menu]->setTitle(text(state.Idioma, menuTitles[menu].caption));
    for (const Item& item : items) {
        const QString caption = captionOf(item, state);
        m_items.at(item.command)->setText(caption);
        if (item.button > 0)
            TbGim->setTip(item.button, caption);
    }
}

// The slots all exist from the start, and those past the end of the list are hidden. With two
// paths, positions 2 and 3 disappear; `value` gives an empty string for them where indexing would
// run out of range.
void CommandBars::showRecentFiles(const QStringList& paths) {
    sep2->setVisible(!paths.isEmpty());
    for (int position = 0; position < RecentFiles::capacity; ++position) {
        MnuFitxerInsert[position]->setVisible(position < paths.size());
        MnuFitxerInsert[position]->setText(RecentFiles::prefix(position) +
                                           ui::literalCaption(paths.value(position)));
    }
}

void CommandBars::setEnabled(Command command, bool enabled) {
    for (QAction* action : actionsOf(command))
        action->setEnabled(enabled);
}

void CommandBars::setTicked(Command command, bool ticked) {
    for (QAction* action : actionsOf(command))
        action->setChecked(ticked);
}

// The signal carries the position and not the path, so a listener must look it up in the same list
// that was last shown.
void CommandBars::addRecentFiles(QMenu& menu) {
    sep2 = addSeparator(menu, "sep2");
    for (int position = 0; position < RecentFiles::capacity; ++position)
        MnuFitxerInsert[position] = ui::addCommand(&menu, ui::indexedName("MnuFitxerInsert", position), {},
                                                   [this, position] { emit recentFileChosen(position); });
}

// Qt toggles a checkable action before it reports the trigger, so the one clicked already has its
// new state. Copying that state to the command's other action makes menu and button agree before
// listeners hear of the choice. `setChecked` does not trigger an action, so no second `chosen`
// follows.
void CommandBars::watch(Command command, QAction* action) {
    action->setCheckable(isSwitch(command));
    ui::onValidatedTrigger(action, [this, command, action] {
        setTicked(command, action->isChecked());
        emit chosen(command);
    });
}

std::vector<QAction*> CommandBars::actionsOf(Command command) const {
    std::vector<QAction*> actions{m_items.at(command)};
    // The `at` above throws for a command that has no row, so this search finds one and its result
    // can be dereferenced.
    if (const int button = std::ranges::find(items, command, &Item::command)->button; button > 0)
        actions.push_back(TbGim->button(button));
    return actions;
}

} // namespace brivol::app
