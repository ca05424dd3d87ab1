// Which parts of the organizer are shown, and which has the focus.

#include "common/text.h"
#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"
#include "scoring/acceptance.h"
#include "scoring/windows/classification_tab.h"

namespace brivol::organizer {
namespace {

constexpr auto locatorKey = "LlistatCompe/Localitzar";

/// A part that the user shows or hides, and that this computer remembers.
struct View {
    Command command;
    const char* key;
    std::optional<SideTab> tab; ///< Nothing for the register.
    bool isListOption = true;   ///< A computer denied the list options closes it for good.
};

constexpr View views[] = {
    {Command::ClassificationTab, "LlistatCompe/Classificacions", SideTab::Classification},
    {Command::TasksTab, "LlistatCompe/ControlTareas", SideTab::Tasks},
    {Command::ScoreboardTab, "LlistatCompe/Editor", SideTab::Scoreboard, false},
    {Command::Register, "LlistatCompe/RegistreNotes", std::nullopt}};

} // namespace

bool Form2::takesMarks() const {
    return scoring::takesMarks(station().state());
}

void Form2::chooseLayout() {
    m_commands->setAvailable(Command::ScoreLayout, takesMarks());
    m_commands->setAvailable(Command::Register, takesMarks());
    const bool wanted = m_commands->isChecked(Command::ScoreLayout) ||
                        station().state().PeticioOrganitzador == OrganizerRequest::ShowScores ||
                        !m_options.allows(Permission::ListOptions);
    setScoreLayout(takesMarks() && wanted);
}

void Form2::setScoreLayout(bool on) {
    m_commands->setChecked(Command::ScoreLayout, on);
    m_commands->setCaption(Command::ScoreLayout,
                           text(on ? Text::MaximizeListingCommand : Text::MinimizeListingCommand));
    m_list->setScoreLayout(on);
    m_area->setShown(WorkArea::Part::Desk, on);
    showViews();
}

void Form2::toggleLocator() {
    station().settings().setFlagText(locatorKey, takesMarks() || !m_commands->isChecked(Command::Locator));
    showViews();
    focusEntry();
}

void Form2::toggleView(Command view) {
    const View& toggled = *std::ranges::find(views, view, &View::command);
    station().settings().setFlagText(toggled.key, !m_commands->isChecked(view));
    showViews();
    if (toggled.tab)
        m_area->selectTab(*toggled.tab);
    focusEntry();
}

void Form2::showViews() {
    Settings& settings = station().settings();
    const bool locator = takesMarks() || settings.flag(locatorKey, true);
    m_commands->setChecked(Command::Locator, locator);
    m_area->setShown(WorkArea::Part::Locator, locator);

    for (const View& view : views) {
        if (view.isListOption && !m_options.allows(Permission::ListOptions) && settings.flag(view.key))
            settings.setFlagText(view.key, false);
        // A scoreboard given a screen of its own brings its tab until the user closes it.
        const bool byDefault = view.command == Command::ScoreboardTab && m_options.Monitor;
        const bool shown = m_commands->isEnabled(view.command) && settings.flag(view.key, byDefault);
        m_commands->setChecked(view.command, shown);
        // The classification tab lists the categories once, when it is first shown: until then nothing reads
        // them.
        if (shown && view.command == Command::ClassificationTab &&
            !std::exchange(m_classificationFilled, true))
            m_classification->OmplirCategories();
        if (view.tab)
            m_area->setTabShown(*view.tab, shown);
        else
            m_area->setShown(WorkArea::Part::Register, shown);
    }
}

/// Leaving a cell or a mark box would store or accept it, so the focus stays with whoever is typing.
void Form2::focusEntry() {
    if (m_list->isRowChanged() || m_desk.NotaPendent())
        return;
    // While there is nobody to locate, the first thing to type is a name.
    if (m_list->recordCount() == 0 || !m_desk.focusNumberBox())
        m_list->takeFocus();
}

} // namespace brivol::organizer
