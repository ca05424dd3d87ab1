/*
 * Enrols the persons chosen in a master list into a competition file. The constructor shows the
 * open competition as target, or none, and `examine` can replace it; both go through `showTarget`,
 * which decides whether enrolling is possible. For gymnasts `loadOptions` works out the common
 * club and restores the stored options, and `activated` fills the team list each time it runs.
 * `enrolClicked` turns the controls into a request, checks it, composes the names, writes to the
 * target, reports and closes the window.
 */
#include "masterdata/windows/enrolment_window.h"

#include "common/text.h"
#include "masterdata/windows/name_format_window.h"
#include "masterdata/windows/surname_chooser.h"
#include "ui/controls.h"
#include "ui/icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brivol::masterdata {
namespace {

using enum Text;

// The handler of `CbClub` recognises the separator by this text, so the list has to be filled with
// the same constant.
constexpr auto separatorItem = "______________________________________";
const QColor differentClubs(0, 0, 192);

// Puts the options of this window under one settings group: `key("Conjunt")` gives
// "Preferencies/Conjunt".
QString key(const char* name) {
    return QString("Preferencies/") + name;
}

QFrame* line(const QString& name) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

Text kindText(PersonList list) {
    switch (list) {
    case PersonList::Gymnasts: return Gymnasts;
    case PersonList::Judges: return Judges;
    case PersonList::Coaches: return Coaches;
    }
    // Reached only by a value outside the enumeration; it gives the function a result on every
    // path.
    return Gymnasts;
}

} // namespace

// The gymnast options are built for judges and coaches too and merely hidden, so the pointers to
// those controls are valid for each list. Their stored values are loaded for gymnasts alone.
IncriureGim::IncriureGim(ui::Desktop& desktop, Setting setting)
    : Window(desktop, "IncriureGim"), m_setting(std::move(setting)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(m_setting.caption);
    const GIM11& state = station().state();

    Label1 = ui::makeLabel("Label1", text(Competition) + " :");
    LbCompe = ui::makeLabel("LbCompe");
    LbPath = ui::makeLabel("LbPath");
    // Plain text keeps a title or path that happens to look like rich text from being interpreted
    // as markup.
    LbCompe->setTextFormat(Qt::PlainText);
    LbPath->setTextFormat(Qt::PlainText);
    QFont bold = LbCompe->font();
    bold.setBold(true);
    LbCompe->setFont(bold);
    const QString kind = text(kindText(m_setting.list)).toLower();
    LbContador = ui::makeLabel("LbContador", text(SelectedCountPrefix) + ' ' +
                                                 QString::number(m_setting.chosen.size()) + ' ' + kind + '.');
    BtInscriure = ui::makeButton("BtInscriure", '&' + text(Inscribe), [this] { enrolClicked(); });
    BtExaminar = ui::makeButton("BtExaminar", '&' + text(Examine), [this] { examine(); });
    BtAnular = ui::makeButton("BtAnular", text(CancelButton), [this] { reject(); });
    // Each enrolment reads the format afresh, so a change made here counts at once.
    BtOpcions =
        ui::makeButton("BtOpcions", text(OptionsMenu), [this] { InscriureOpcions(this->desktop()).exec(); });
    setEscapeButton(BtAnular);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(LbCompe);
    left->addWidget(LbPath);
    m_gymnastOptions = makeGymnastOptions();
    left->addWidget(m_gymnastOptions);
    left->addWidget(line("Line4"));
    left->addWidget(LbContador);
    left->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BtInscriure, BtExaminar, BtAnular, BtOpcions})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    m_gymnastOptions->setVisible(gymnasts());
    // Judges and coaches leave the window narrow, and their title would be cut.
    setMinimumWidth(ui::titleBarWidth(*this));
    // Needs the labels and `BtInscriure` to exist already, since `showTarget` writes to them. A
    // competition open in `ModeConsulta` is not taken as target; the path then stays empty and
    // enrolling is disabled until a file is chosen.
    if (!state.TitolCompeticio.isEmpty() && !state.ModeConsulta)
        showTarget(state.TitolCompeticio, state.NomBaseDades);
    else
        showTarget(text(NoCompetitionSelected), {});
    if (gymnasts())
        loadOptions();
}

// Creates the controls with provisional states and returns the panel that holds them.
// `loadOptions` and `showKind` set the states that depend on the persons and the stored options,
// so they may run only after this.
QWidget* IncriureGim::makeGymnastOptions() {
    // English puts the kind before the noun, the other languages after it.
    const bool english = station().state().Idioma == Language::English;
    const auto joined = [&](Text kind) {
        return english ? text(kind) + ' ' + text(Competition) : text(Competition) + ' ' + text(kind);
    };
    OpCon[0] =
        ui::makeOption(ui::indexedName("OpCon", 0), joined(Individual), [this] { groupChosen(false); });
    OpCon[1] = ui::makeOption(ui::indexedName("OpCon", 1), joined(Ensembles), [this] { groupChosen(true); });
    for (QRadioButton* option : OpCon) {
        QFont font = option->font();
        font.setBold(true);
        option->setFont(font);
    }
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(OpCon[0]);
    kinds->addWidget(OpCon[1]);
    // Radio buttons exclude one another among those of the same parent. The group box keeps this
    // pair apart from the `OpCate` pair on the panel, so that each pair has its own choice.
    QGroupBox* FrCon = ui::makeGroup("FrCon", {}, kinds);

    ChPas = ui::makeCheckBox("ChPas", text(OrderOfPassage), [this] { passageClicked(); });
    ChPas->setChecked(true);
    LbApa = ui::makeLabel("LbApa", text(Select) + ' ' + text(Apparatuses) + ':');
    TbGim = new ui::ToolBar("TbGim");
    for (const brivol::Apparatus apparatus : allApparatus) {
        // Buttons sit at odd positions: apparatus 1 at 1, 2 at 3, 3 at 5. `apparatusClicked`
        // reverses this with (position + 1) / 2, so 5 gives 3 again; the two formulas have to
        // change together.
        const int position = 2 * int(apparatus) - 1;
        TbGim->addCheckButton(position, ui::apparatusIcon(apparatus), text(namesOf(apparatus).name),
                              [this, position] { apparatusClicked(position); });
    }
    ChCate =
        ui::makeCheckBox("ChCate", text(Apparatuses) + ' ' + text(Category), [this] { byCategoryClicked(); });
    ChCate->setChecked(true);
    Label2 = ui::makeLabel("Label2");
    Label2->setTextFormat(Qt::PlainText);
    CbClub = new QComboBox;
    CbClub->setObjectName("CbClub");
    // The separator is an ordinary item that can be picked, so picking it falls back to the club
    // at index 0. `activated` comes from the user's choice only, so setting the index here does
    // not call the handler again.
    connect(CbClub, &QComboBox::activated, this, [this](int item) {
        if (item == 1 && CbClub->itemText(1) == separatorItem)
            CbClub->setCurrentIndex(0);
    });
    // `m_VarCodi` is the code found by the latest `activated`, which is also what enables this
    // button.
    BtEquip = ui::makeButton("BtEquip", text(Teams), [this] {
        if (m_setting.openTeams && m_ClubComu)
            m_setting.openTeams(m_VarCodi, *m_ClubComu);
    });
    ChEquip = ui::makeCheckBox("ChEquip", text(EnrolOutsideTeamOption));
    OpCate[0] = ui::makeOption(ui::indexedName("OpCate", 0), text(EnrolFirstCategoryOption));
    OpCate[1] = ui::makeOption(ui::indexedName("OpCate", 1), text(EnrolSecondCategoryOption));
    OpCate[0]->setChecked(true);
    LbCat = ui::makeLabel("LbCat", text(Select) + ' ' + text(Category) + ':');
    CbCate = new QComboBox;
    CbCate->setObjectName("CbCate");

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line("Line1"));
    layout->addWidget(FrCon);
    layout->addWidget(ChPas);
    layout->addWidget(LbApa);
    layout->addWidget(TbGim);
    layout->addWidget(ChCate);
    layout->addWidget(line("Line3"));
    auto* club = new QHBoxLayout;
    club->addWidget(CbClub, 1);
    club->addWidget(BtEquip);
    layout->addWidget(Label2);
    layout->addLayout(club);
    layout->addWidget(line("Line2"));
    layout->addWidget(ChEquip);
    layout->addWidget(line("Line5"));
    layout->addWidget(OpCate[0]);
    layout->addWidget(OpCate[1]);
    auto* category = new QHBoxLayout;
    category->addWidget(LbCat);
    category->addWidget(CbCate, 1);
    layout->addLayout(category);
    LbCat->hide();
    CbCate->hide();
    return panel;
}

// The common club comes first because it decides whether a group entry is possible; the stored
// choice of kind is then checked against that.
void IncriureGim::loadOptions() {
    std::vector<Person> persons;
    station().attempt([&] { persons = readPersons(station().general(), m_setting.list, m_setting.chosen); });
    // Every gymnast is compared with the first: one without a club differs from one of a club. None at
    // all have no club, rather than different ones.
    m_ClubComu = persons.empty() ? QString() : persons.front().Club;
    for (const Person& person : persons)
        if (person.Club != *m_ClubComu) {
            m_ClubComu.reset();
            break;
        }
    // Collects each category once, in order of first appearance: A, B, A gives A, B. Gymnasts
    // without a category add nothing, so the list can stay empty.
    for (const Person& person : persons)
        if (!person.Categoria.isEmpty() && CbCate->findText(person.Categoria, Qt::MatchExactly) < 0)
            CbCate->addItem(person.Categoria);
    if (CbCate->count() > 0)
        CbCate->setCurrentIndex(0);
    if (m_ClubComu) {
        Label2->setText(text(Team) + ": " + *m_ClubComu);
    } else {
        Label2->setText(text(GymnastsOfDifferentTeams));
        QPalette palette = Label2->palette();
        palette.setColor(QPalette::WindowText, differentClubs);
        Label2->setPalette(palette);
        CbClub->setEnabled(false);
        OpCon[1]->setEnabled(false);
    }
    // Stays disabled until `activated` has found the club in the database.
    BtEquip->setEnabled(false);

    Settings& settings = station().settings();
    const bool group = settings.number(key("Conjunt")) == 1 && OpCon[1]->isEnabled();
    // A stored group choice that cannot apply now is kept for the next enrolment.
    OpCon[group ? 1 : 0]->setChecked(true);
    showKind(group);
    for (const brivol::Apparatus apparatus : allApparatus)
        TbGim->button(2 * int(apparatus) - 1)
            ->setChecked(settings.number(key("APA%1").arg(int(apparatus)).toUtf8()) == 1);
    // An empty text means that the option was never stored; it then counts as on and is written as
    // such before being read below.
    if (settings.text(key("AltaOrdrePas")).isEmpty())
        settings.setFlagText(key("AltaOrdrePas"), true);
    if (settings.text(key("CateApa")).isEmpty())
        settings.setFlagText(key("CateApa"), true);
    ChCate->setChecked(settings.flag(key("CateApa"), true));
    ChPas->setChecked(settings.flag(key("AltaOrdrePas"), true));
    // Sets the enabled states of `ChCate` and `TbGim`, and also stores the state of `ChPas`. It
    // has to follow the two lines above: called earlier, it would overwrite the stored option with
    // the box's initial tick.
    passageClicked();
}

// The label gets native separators, while `m_target` keeps the path as given, for opening and
// comparing. Enrolling needs both a path and at least one chosen person.
void IncriureGim::showTarget(const QString& title, const QString& path) {
    LbCompe->setText(title);
    LbPath->setText(QDir::toNativeSeparators(path));
    m_target = path;
    BtInscriure->setEnabled(!path.isEmpty() && !m_setting.chosen.empty());
}

// Refills the team list from the database and selects a team, so a choice made earlier in the list
// does not survive a new activation.
void IncriureGim::activated() {
    if (!BtInscriure->isEnabled())
        BtExaminar->setFocus();
    // A missing value means different clubs, an empty string no club at all. Neither has teams to
    // offer.
    if (!gymnasts() || !m_ClubComu || m_ClubComu->isEmpty())
        return;
    // The teams may have changed in the teams window.
    CbClub->clear();
    CbClub->addItem(*m_ClubComu);
    // Reset before the read, so that a failed attempt leaves the club unknown and the teams button
    // disabled.
    m_clubKnown = false;
    Rows teams;
    station().attempt([&] {
        std::optional<ClubTeams> club = readClubTeams(station().general(), *m_ClubComu);
        m_clubKnown = club.has_value();
        m_VarCodi = club ? club->Licencia : 0;
        if (club)
            teams = std::move(club->teams);
    });
    // Teams typed for no club would be stored under no code and never offered.
    BtEquip->setEnabled(m_clubKnown && m_setting.openTeams != nullptr);
    CbClub->setCurrentIndex(0);
    if (teams.empty())
        return;
    CbClub->addItem(separatorItem);
    // The club is at index 0 and the separator at 1, so teams start at 2; a preferred second team
    // selects index 3. With several preferred teams the last one wins, with none the club stays
    // selected.
    for (const Row& team : teams) {
        CbClub->addItem(team["Equip"].toText());
        if (team["Prefe"].toBool())
            CbClub->setCurrentIndex(CbClub->count() - 1);
    }
}

// Storing happens here and not in `showKind`, so that `loadOptions` can show individual entries
// without overwriting a stored group choice.
void IncriureGim::groupChosen(bool group) {
    showKind(group);
    station().settings().set(key("Conjunt"), group ? "1" : "0");
}

// Individual entries choose between first and second category and may enrol outside the team; a
// group entry takes one category from `CbCate` instead. The label changes only with a common club,
// since otherwise it tells that the teams differ.
void IncriureGim::showKind(bool group) {
    OpCate[0]->setVisible(!group);
    OpCate[1]->setVisible(!group);
    ChEquip->setEnabled(!group);
    LbCat->setVisible(group);
    CbCate->setVisible(group);
    if (m_ClubComu)
        Label2->setText(text(group ? Ensemble : Team) + ": " + *m_ClubComu);
    BtEquip->setText(group ? '&' + text(Ensembles) : text(Teams));
}

// The apparatus bar is usable only with the order of passage on and the choice by category off.
// `byCategoryClicked` applies the same condition, so a change to it belongs in both.
void IncriureGim::passageClicked() {
    station().settings().setFlagText(key("AltaOrdrePas"), ChPas->isChecked());
    ChCate->setEnabled(ChPas->isChecked());
    TbGim->setEnabled(ChPas->isChecked() && !ChCate->isChecked());
}

void IncriureGim::byCategoryClicked() {
    station().settings().setFlagText(key("CateApa"), ChCate->isChecked());
    TbGim->setEnabled(ChPas->isChecked() && !ChCate->isChecked());
}

void IncriureGim::apparatusClicked(int position) {
    station().settings().set(key("APA%1").arg((position + 1) / 2).toUtf8(),
                             TbGim->button(position)->isChecked() ? "1" : "0");
}

// An empty path means that no file was taken, and the present target stays as it was.
void IncriureGim::examine() {
    if (!m_setting.chooseFile)
        return;
    const QString path = m_setting.chooseFile();
    if (path.isEmpty())
        return;
    // The file name stands in for the title, in capitals: "open.db" is shown as "OPEN.DB".
    showTarget(QFileInfo(path).fileName().toUpper(), path);
    if (BtInscriure->isEnabled())
        BtInscriure->setFocus();
}

// For judges and coaches only the list and the persons are filled in; the hidden gymnast controls
// are not read and the other members keep their defaults.
Enrolment IncriureGim::request() const {
    Enrolment request{.list = m_setting.list, .persons = m_setting.chosen};
    if (!gymnasts())
        return request;
    request.group = OpCon[1]->isChecked();
    request.secondCategory = OpCate[1]->isChecked();
    // The list is disabled when the gymnasts are of different clubs, and the request then carries
    // no team.
    request.team = CbClub->isEnabled() ? CbClub->currentText() : QString();
    request.groupCategory = CbCate->currentText();
    request.outsideTeam = ChEquip->isChecked();
    request.withPassage = ChPas->isChecked();
    request.byCategory = ChCate->isChecked();
    for (const brivol::Apparatus apparatus : allApparatus)
        request.apparatus[apparatus] = TbGim->button(2 * int(apparatus) - 1)->isChecked();
    return request;
}

// The checks and the names come before the target is touched, so a refusal or a failure up to
// there leaves the file unchanged and the window open.
void IncriureGim::enrolClicked() {
    const Enrolment asked = request();
    // At least one apparatus must be ticked, unless the apparatus go by category.
    if (gymnasts() && !asked.byCategory && std::ranges::none_of(asked.apparatus.values, std::identity())) {
        station().prompts().show(
            {text(Apparatuses), text(Select) + ' ' + text(Apparatuses) + '.', Severity::Warning});
        return;
    }
    if (asked.group && asked.team.isEmpty()) {
        station().prompts().show({text(Control), text(FirstNameRequired), Severity::Warning});
        return;
    }
    std::vector<Person> persons;
    // Handed to `composeNames`, so a surname dialog can open inside the attempt below, while the
    // names are being composed.
    const auto ask = [this](bool first, const QStringList& candidates) {
        BuscarCog dialog(desktop(), first, candidates);
        dialog.exec();
        return dialog.CognomTriat();
    };
    if (!station().attempt([&] {
            Database& general = station().general();
            persons = readPersons(general, asked.list, asked.persons);
            composeNames(general, asked.list, persons, ask);
        }))
        return;

    GIM11& state = station().state();
    // `QFileInfo` compares the files rather than the strings, so another spelling of the same path
    // still counts as the open competition. That one is written through the station's own database
    // instead of being opened a second time.
    const bool open = station().hasOpenFile() && !state.ModeConsulta &&
                      QFileInfo(m_target) == QFileInfo(state.NomBaseDades);
    EnrolmentResult result;
    const bool stored = station().attempt([&] {
        if (open) {
            result = enrol(station().competition(), station().general(), asked, persons);
            return;
        }
        Database target = station().open(m_target);
        result = enrol(target, station().general(), asked, persons);
    });
    // After a failed write the window stays open with its choices, and neither the station's state
    // nor `m_fileWithNewSheets` changes.
    if (!stored)
        return;
    // `Composicio` describes the open competition, so enrolling into another file must leave it
    // alone.
    if (open)
        state.Composicio = compositionAfter(state.Composicio, result);
    if (result.wroteSheets)
        m_fileWithNewSheets = m_target;
    report(result, asked.team);
    accept();
}

// A group entry is one yes-or-no result named by its team; other entries are counted. With 3 added
// and 2 present the message has two parts, one for the 3 registered and one for the 2 already
// enrolled; with 0 present the second is left out.
void IncriureGim::report(const EnrolmentResult& result, const QString& team) {
    const QString title = text(Control) + ' ' + text(Inscribe) + ' ' + text(Competition);
    QString message;
    if (gymnasts() && OpCon[1]->isChecked()) {
        message = result.addedGroup ? text(RegisteredPrefix) + ' ' + text(Ensemble) + ' ' + team + '.'
                                    : text(NotRegisteredPrefix) + ' ' + text(Ensemble).toLower() + ' ' +
                                          team + ' ' + text(AlreadyEnrolledSuffix) + '.';
    } else {
        const QString kind = text(kindText(m_setting.list)).toLower();
        message = text(RegisteredPrefix) + ' ' + QString::number(result.added) + ' ' + kind + ".\t\n";
        if (result.present != 0)
            message += text(NotRegisteredPrefix) + ' ' + QString::number(result.present) + ' ' + kind + ' ' +
                       text(AlreadyEnrolledSuffix);
    }
    station().prompts().show({title, message, Severity::Information});
}

} // namespace brivol::masterdata
