/*
 * Answers questions about a line of the checklist from its number: its caption, its hint, whether
 * it is on view, whether it is ticked and which options it proposes. The wording comes from one
 * table, whose rows stand in the order of the numbers, so a row that moves changes the meaning of
 * stored ticks and of the `Task` values. Which sections are open is read from and written to the
 * settings of the computer, while the ticks live in a row of the competition's database. Lines
 * without a `Task` name are handled through plain casts from their number.
 */
#include "organizer/tasks.h"

#include "common/text.h"

#include <variant>

namespace brivol::organizer {
namespace {

/// Texts of the catalogue, and what joins them.
using Wording = std::vector<std::variant<Text, const char*>>;

struct TaskLine {
    Wording caption; ///< Empty for the terminal of an apparatus.
    Wording hint;
};

// The row at index n - 1 belongs to line n, so rows can't be dropped or reordered, and the two
// empty ones at the end keep places 24 and 25. A line with a tick needs a column of the same
// number in `Tasques`.
const std::vector<TaskLine>& lines() {
    using enum Text;
    static const std::vector<TaskLine> table{
        {{BeforeCompetitionTitle}, {}},
        {{CompetitionDataCommand}, {CompetitionDataHint}},
        {{TeamClassificationOptionsTask}, {TeamOptionsHint}},
        {{Apparatuses, " ", Categories}, {Apparatuses, " ", Ensembles}},
        {{SelectContestLabel}, {ModifiedContestHint}},
        {{EnterParticipantsTask}, {EnterGymnastsHint}},
        {{JudgesListing}, {SingleJudgeHint}},
        {{CoachesListing}, {CoachCodeHint}},
        {{OrderOfPassage}, {OrderOfPassageHint}},
        {{PrintFormat}, {PrintFormatsHint}},
        {{WithdrawGymnastsCommand},
         {PrintWithdrawalsHint, " : ", PrintScoreSheetsTask, " - ", WithdrawalReversibleHint}},
        {{RemoveFromOrderOfPassageTask}, {RemoveFromOrderOfPassageTask, " - ", CheckOrderOfPassageHint}},
        {{PrintScoreSheetsTask}, {PrintRotationHint}},
        {{AfterCompetitionTitle}, {}},
        {{VerifyResults}, {VerifyResultsHint}},
        {{PrintCommand, " ", ClassificationHeading},
         {ClassificationByCategoryHint, " - ", SelectPrinterHint}},
        {{NetworkTitle}, {}},
        {{ConfigureControlComputerTask}, {ConfigureControlComputerTask, " - ", RefreshIntervalHint}},
        {{ConfigureOtherComputersTask}, {ConfigureOtherComputersTask, " - ", PermissionsHint}},
        {{}, {SharedFileHint}},
        {{}, {ApparatusComputerHint}},
        {{}, {ProtectResultsHint}},
        {{}, {ScoreboardHint}},
        {{}, {}},
        {{}, {}},
    };
    return table;
}

const TaskLine& lineOf(Task task) {
    return lines().at(int(task) - 1);
}

std::vector<Task> allTasks() {
    std::vector<Task> tasks;
    // Numbers such as 10, 11 and 15 have no enumerator, yet the cast is valid because the enum's
    // underlying type is int.
    for (int number = 1; number <= int(lines().size()); ++number)
        tasks.push_back(Task(number));
    return tasks;
}

QString worded(Language language, const Wording& wording) {
    QString joined;
    for (const auto& piece : wording) {
        const Text* id = std::get_if<Text>(&piece);
        joined += id ? withoutAccessKey(text(language, *id)) : QString(std::get<const char*>(piece));
    }
    return joined;
}

std::optional<Apparatus> terminalOf(Task task) {
    return apparatusFromNumber(int(task) - int(Task::OtherComputer));
}

/// Despite its name, the key is "True" while the section is open.
QString sectionKey(Task title) {
    // Whatever is not one of the first two titles falls through to the network section, so pass
    // titles only.
    const char* section = title == Task::BeforeTitle  ? "Abans"
                          : title == Task::AfterTitle ? "Despres"
                                                      : "Xarxa";
    return QString("LlistatCompe/Ocultar%1Compe").arg(section);
}

Row ticksRow(Database& competition) {
    constexpr auto select = "SELECT * FROM Tasques ORDER BY RowKey LIMIT 1";
    if (const std::optional<Row> row = competition.queryRow(select))
        return *row;
    // The condition keeps a second row from being added when one has appeared since the first
    // query. The row is then read again to obtain its key.
    competition.execute("INSERT INTO Tasques ([1]) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM Tasques)");
    return competition.queryRow(select).value();
}

} // namespace

bool isSectionTitle(Task task) {
    return task == Task::BeforeTitle || task == Task::AfterTitle || task == Task::NetworkTitle;
}

QString taskCaption(Language language, Task task) {
    // The terminals come first because their rows in the table have no caption to fall back on.
    if (const std::optional<Apparatus> apparatus = terminalOf(task)) {
        const Text name = apparatus == Apparatus::Aro ? Text::HoopHeading : namesOf(*apparatus).name;
        return worded(language, {Text::ConfigureComputerTask, " ", Text::Of, " "}) +
               text(language, name).toUpper();
    }
    const QString caption = worded(language, lineOf(task).caption);
    return isSectionTitle(task) ? caption.toUpper() : caption;
}

QString taskHint(Language language, Task task, bool opensWindow) {
    const TaskLine& line = lineOf(task);
    QStringList pieces;
    if (opensWindow || isSectionTitle(task))
        pieces << worded(
            language, {Text::DoubleClickHint, " ", isSectionTitle(task) ? Text::Expand : Text::DirectAccess});
    if (!line.hint.empty())
        pieces << worded(language, line.hint);
    return pieces.join(" - ");
}

std::vector<Task> listedTasks(Settings& settings) {
    std::vector<Task> listed;
    // The state of the last title met holds for the lines below it, up to the next title.
    bool open = true;
    for (const Task task : allTasks()) {
        if (isSectionTitle(task)) {
            // A section with no stored state is written down as open, so a first listing shows its
            // lines.
            if (settings.text(sectionKey(task)).isEmpty())
                settings.setFlagText(sectionKey(task), true);
            open = settings.flag(sectionKey(task));
        }
        if (open || isSectionTitle(task))
            listed.push_back(task);
    }
    return listed;
}

void toggleSection(Settings& settings, Task title) {
    // The default of true agrees with listedTasks(): toggling a section that has no stored state
    // closes it.
    settings.setFlagText(sectionKey(title), !settings.flag(sectionKey(title), true));
}

std::set<Task> tickedTasks(Database& competition) {
    const Row ticks = ticksRow(competition);
    std::set<Task> ticked;
    for (const Task task : allTasks()) {
        if (ticks[QString::number(int(task))].toBool())
            ticked.insert(task);
    }
    return ticked;
}

void tickTask(Database& competition, Task task, bool ticked) {
    // The row that ticksRow() may have to add and the tick itself belong to one transaction.
    Transaction write(competition);
    competition.update("Tasques", ticksRow(competition).key(), {{QString::number(int(task)), ticked}});
    write.commit();
}

std::optional<OrganizerOptions> optionsFor(Task task) {
    if (task == Task::ControlComputer)
        return OrganizerOptions{.Terminal = TerminalRole::Control};

    OrganizerOptions options{.Terminal = TerminalRole::Control,
                             .NoModificarNotes = true,
                             .denied = {Permission::Coaches, Permission::Judges, Permission::Passage,
                                        Permission::Groups, Permission::Penalties}};
    if (task == Task::OtherComputer)
        return options;

    const std::optional<Apparatus> served = terminalOf(task);
    if (!served)
        return std::nullopt;
    options.Terminal = TerminalRole::Apparatus;
    options.PasarOrdrePas = options.Solicitar = options.OcultarAparells = true;
    options.denied.insert(Permission::ListOptions);
    for (const Apparatus apparatus : allApparatus)
        options.SenseAcces[apparatus] = apparatus != served;
    return options;
}

} // namespace brivol::organizer
