#include "rehearsal/season_fixture.h"

#include "common/text.h"
#include "exporting/export_request.h"
#include "lists/windows/lists_window.h"
#include "scoreboard/windows/panel.h"
#include "support/access_writer.h"
#include "support/workbook_reader.h"
#include "ui/grid/grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <functional>
#include <numeric>
#include <span>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

/// GLib keeps the first block of its names' table, allocated as it loads, when GStreamer's names outgrow it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n";
}
#endif

namespace brivol::rehearsal {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// While it lives, what this thread allocates is not counted as leaked at the end: Qt Multimedia's video
/// window never frees its backing store, and the sound server's client keeps what GStreamer opens with it.
class SystemVideoLeaks {
public:
    SystemVideoLeaks() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~SystemVideoLeaks() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    SystemVideoLeaks(const SystemVideoLeaks&) = delete;
    SystemVideoLeaks& operator=(const SystemVideoLeaks&) = delete;
};

void showLastTab(QWidget& window) {
    auto& tabs = find<QTabWidget>(window, "TbOpcions");
    tabs.setCurrentIndex(tabs.count() - 1);
}

/// Hoop and ball, for gymnasts and for groups alike.
void giveTheCategoryHoopAndBall(QWidget& dialog) {
    click(dialog, "ChApaI(1)");
    click(dialog, "ChApaI(2)");
    showLastTab(dialog);
    click(dialog, "ChApa(1)");
    click(dialog, "ChApa(2)");
    click(dialog, "BtAcord");
}

/// Types each of `people` into a card of its own, New clearing it for the next; `more` fills the rest of it.
void fillCards(QWidget& card, std::span<const season::Person> people,
               const std::function<void(QWidget&, const season::Person&)>& more = {}) {
    for (const season::Person& person : people) {
        if (&person != people.data())
            click(card, "BtNou");
        type(card, person.name + '\n' + person.surname);
        if (more)
            more(card, person);
        click(card, "BtGravar");
    }
    click(card, "BtDire(4)");
}

} // namespace

std::string nameOf(const SeasonSetting& setting) {
    constexpr std::array languages{"InCatalan", "InSpanish", "InEnglish", "InPortuguese"};
    return std::string(setting.separator == ',' ? "Comma" : "Point") +
           languages.at(int(setting.language) - 1);
}

SeasonFixture::SeasonFixture(SeasonSetting setting) : RehearsalFixture(setting.separator, setting.language) {}

SeasonFiles SeasonFixture::playSeason() {
    SeasonFiles files;
    fillTheGeneralLists();
    for (const season::Competition& competition : season::competitions)
        files.competitions.push_back(playCompetition(competition));
    gatherTheSeason(files);
    return files;
}

void SeasonFixture::fillTheGeneralLists() {
    modals.expect("Form7", [this](QWidget& lists) {
        // The categories, each with its apparatus.
        trigger(lists, "TbLlistat(5)");
        for (const char* category : {"Junior", "Senior"}) {
            trigger(lists, "TbLlistat(10)");
            modals.expect("CatConju", giveTheCategoryHoopAndBall);
            type(lists, QString(category) + "\n");
            press(lists, Qt::Key_Down);
        }
        // The record cards offer the categories that are marked.
        pc.prompts.answer(Answer::Yes);
        trigger(lists, "TbLlistat(16)");
        EXPECT_THAT(linesOf(lists, "SgLlistat"), ElementsAre("Junior", "Senior"));
        // The clubs, each with a team.
        trigger(lists, "TbLlistat(2)");
        for (const char* club : {"Reus", "Vic"}) {
            modals.expect("FitxesClub", [this, club](QWidget& card) {
                type(card, club);
                click(card, "BtGravar");
                modals.expect("FitxesEquips", [club](QWidget& teams) {
                    trigger(teams, "TbGrup(1)");
                    type(teams, QString(club) + " A\n");
                    EXPECT_THAT(linesOf(teams, "SgGrup"), ElementsAre(QString(club) + " A"));
                    trigger(teams, "TbGrup(4)");
                });
                click(card, "BtEquips");
                click(card, "BtDire(4)");
            });
            trigger(lists, "TbLlistat(10)");
        }
        EXPECT_THAT(linesOf(lists, "SgLlistat"), ElementsAre("1 Reus", "2 Vic"));
        // Reus's gymnasts, each with her category and club.
        trigger(lists, "TbLlistat(1)");
        modals.expect("FitxesGim", [](QWidget& card) {
            fillCards(card, season::reus, [](QWidget& same, const season::Person& gymnast) {
                choose(same, "CbCate", gymnast.category);
                choose(same, "CbClub", gymnast.club);
            });
        });
        trigger(lists, "TbLlistat(10)");
        EXPECT_THAT(linesOf(lists, "SgLlistat"),
                    ElementsAre("1 Puig, Ana Junior Reus", "2 Roca, Berta Junior Reus",
                                "3 Sala, Elna Senior Reus", "4 Vila, Fina Senior Reus"));
        trigger(lists, "TbLlistat(3)");
        modals.expect("FitxesJut", [](QWidget& card) { fillCards(card, season::judges); });
        trigger(lists, "TbLlistat(10)");
        EXPECT_THAT(linesOf(lists, "SgLlistat"), ElementsAre("1 Gil, Marta", "2 Ros, Neus", "3 Soler, Olga"));
        trigger(lists, "TbLlistat(4)");
        modals.expect("FitxesEnt", [](QWidget& card) {
            fillCards(card, season::coaches,
                      [](QWidget& same, const season::Person& coach) { choose(same, "CbClub", coach.club); });
        });
        trigger(lists, "TbLlistat(10)");
        EXPECT_THAT(linesOf(lists, "SgLlistat"), ElementsAre("1 Font, Pere Reus", "2 Prat, Quim Vic"));
        lists.close();
    });
    trigger(mainWindow, "MnuFitxerFitxer");
    pc.prompts.take();
}

SeasonFiles::Competition SeasonFixture::playCompetition(const season::Competition& competition) {
    SeasonFiles::Competition files{.file = pc.path(competition.title + ".mdb")};
    modals.expect("Form5", [&](QWidget& wizard) {
        type(wizard, competition.title + '\n');
        pc.prompts.chooseFile(files.file);
        click(wizard, "BtUbicacio");
        type(wizard, "\n");
        // The wizard keeps its switches from one competition to the next.
        if (!find<QCheckBox>(wizard, "ChDesempat").isChecked())
            click(wizard, "ChDesempat");
        fill(wizard, "TxEquipNota", "2\n");
        choose(wizard, "CbExp", "1");
        choose(wizard, "CbJutA", "1");
        choose(wizard, "CbJut", "1");
        click(wizard, "BtAceptar");
        click(wizard, "BtAceptar");
    });
    trigger(mainWindow, "MnuFitxerCrear");
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [" + competition.title.toUpper() + ']');

    // The federation's list brings Vic's gymnasts.
    const QString federationList = pc.path(competition.title + " entries.mdb");
    AccessTable entries{"Import",
                        {{"Code Brivol", AccessType::LongInteger},
                         {"Name", AccessType::Text},
                         {"Surnames", AccessType::Text},
                         {"Team", AccessType::Text},
                         {"Category", AccessType::Text}}};
    qint64 code = 11;
    for (const season::Person& gymnast : season::vic)
        entries.rows.push_back({code++, gymnast.name == "Dana" ? competition.danaAs : gymnast.name,
                                gymnast.surname, gymnast.club, gymnast.category});
    writeAccessFile(federationList, {1, "", {entries}});
    modals.expect("Importar", [&](QWidget& window) {
        pc.prompts.chooseFile(federationList);
        click(window, "BtExaminar");
        // They stay out of the general lists, with the federation's codes.
        pc.prompts.answer(Answer::No);
        click(window, "BtImportar");
        EXPECT_EQ(pc.prompts.take().size(), 2);
        click(window, "BtSortir");
    });
    trigger(organizer(), "MnuFitxerImportar");
    EXPECT_THAT(linesOf(organizer(), "SgGim"), ElementsAre("Coll, Hana 10", "Mas, Carla 11", "Pons, Gala 12",
                                                           "Riu, " + competition.danaAs + " 13"));

    // Reus's gymnasts, the judges and the coaches are enrolled from the lists, and Reus's juniors again as
    // the club's team's group.
    modals.expect("Form7", [this](QWidget& window) {
        auto& lists = static_cast<lists::Form7&>(window);
        for (const char* list : {"TbLlistat(1)", "TbLlistat(3)", "TbLlistat(4)"}) {
            trigger(lists, list);
            std::vector<int> rows(lists.grid().recordCount());
            std::iota(rows.begin(), rows.end(), 0);
            lists.grid().setSelectedRows(rows);
            modals.expect("IncriureGim", [](QWidget& dialog) {
                // The window keeps the last kind chosen, a group's in the last competition.
                if (find(dialog, "OpCon(0)").isVisible())
                    click(dialog, "OpCon(0)");
                click(dialog, "BtInscriure");
            });
            trigger(lists, "MnuEinesGim");
            EXPECT_EQ(pc.prompts.take().size(), 1) << "how many were registered";
        }
        trigger(lists, "TbLlistat(1)");
        lists.grid().setSelectedRows({0, 1}); // Ana and Berta
        ASSERT_EQ(lists.grid().text(0, 1) + " & " + lists.grid().text(1, 1), "Puig, Ana & Roca, Berta");
        modals.expect("IncriureGim", [](QWidget& dialog) {
            click(dialog, "OpCon(1)");
            choose(dialog, "CbClub", "Reus A");
            click(dialog, "BtInscriure");
        });
        trigger(lists, "MnuEinesGim");
        EXPECT_EQ(pc.prompts.takeText(),
                  text(Text::RegisteredPrefix) + ' ' + text(Text::Ensemble) + " Reus A.");
        lists.close();
    });
    trigger(mainWindow, "MnuFitxerFitxer");
    EXPECT_THAT(linesOf(organizer(), "SgGim"),
                ElementsAre("Coll, Hana 10", "Mas, Carla 11", "Pons, Gala 12", "Puig, Ana 14", "Reus A 18",
                            "Riu, " + competition.danaAs + " 13", "Roca, Berta 15", "Sala, Elna 16",
                            "Vila, Fina 17"));

    drawTheJudges();
    const std::vector<season::Slip> drawn = drawTheOrderOfPassage(competition.slips);
    putTheScoreboardOnTheHallsScreen();
    takeTheMarks(drawn);
    // The second competition's stored results are wrong before they are verified, the others' right.
    const auto number = &competition - std::data(season::competitions);
    const bool spoilt = number == 1;
    if (spoilt)
        spoilGalasBall(files.file);
    verifyTheResults(files.file, spoilt);
    // Leaving the organizer ranks the competition, and the organizer is opened again for the hall.
    press(organizer(), Qt::CTRL | Qt::Key_S);
    trigger(mainWindow, "MnuEditarDades");
    showThePodiumAndTheTeams(competition);
    if (number == 0)
        keepTheMedia();
    callThePicture();
    // Once, as the first video is the slow one while GStreamer starts; the scoreboard's own tests stop one
    // with a click.
    if (number == 0)
        playTheVideo();
    press(organizer(), Qt::CTRL | Qt::Key_S);
    EXPECT_THAT(onScreen(Qt::Key_I, "GdRan"), ElementsAreArray(competition.allAround));
    EXPECT_THAT(onScreen(Qt::Key_E, "GdClub"), ElementsAreArray(competition.teams));
    files.allAroundPdf = pc.path(competition.title + " all-around.pdf");
    files.teamsPdf = pc.path(competition.title + " teams.pdf");
    EXPECT_THAT(onPaper("OpClas(0)", files.allAroundPdf), ElementsAreArray(competition.printedAllAround));
    EXPECT_THAT(onPaper("OpClas(2)", files.teamsPdf), ElementsAreArray(competition.printedTeams));
    files.copy = pc.path(competition.title + " copy.mdb");
    files.workbook = pc.path(competition.title + ".xlsx");
    exportTheResults(files, competition.workbookTeams);
    return files;
}

void SeasonFixture::drawTheJudges() {
    modals.expect("Form14", [this](QWidget& judges) {
        modals.expect("Form24", [](QWidget& draw) { click(draw, "BtSorteig"); });
        trigger(judges, "StJutges(4)");
        // The wizard's seats stay; the judges enrolled from the lists are drawn to seats of their own.
        const Lines seated = linesOf(judges, "SgJut");
        EXPECT_EQ(seated.size(), 6);
        for (const season::Person& judge : season::judges)
            EXPECT_EQ(seated.filter(QRegularExpression("^" + judge.surname + ", " + judge.name + " .* J-1$"))
                          .size(),
                      1)
                << qPrintable(seated.join(" | "));
        press(judges, Qt::CTRL | Qt::Key_S);
    });
    trigger(organizer(), "MnuFitxerJutges");
    pc.prompts.take();
}

std::vector<season::Slip> SeasonFixture::drawTheOrderOfPassage(const std::vector<season::Slip>& slips) {
    std::vector<season::Slip> drawn;
    modals.expect("Form25", [](QWidget& draw) { click(draw, "BtSorteig"); });
    modals.expect("Form21", [&](QWidget& order) {
        pc.prompts.answer(Answer::Yes); // Complete the rotations.
        pc.prompts.answer(Answer::Yes); // Keep the order.
        trigger(order, "StFormat(7)");
        const auto& grid = find<ui::Grid>(order, "GdRot");
        constexpr int nameColumn = 2;
        constexpr int columnBeforeApparatus = 5;
        for (int row = 0; row < grid.recordCount(); ++row) {
            std::ranges::copy_if(slips, std::back_inserter(drawn), [&](const season::Slip& slip) {
                const QString name = grid.text(row, nameColumn);
                return (name == slip.gymnast || name.endsWith(", " + slip.gymnast)) &&
                       grid.text(row, columnBeforeApparatus + int(slip.apparatus)) == "X";
            });
        }
        trigger(order, "StFormat(11)");
    });
    trigger(organizer(), "MnuFitxerRotacio");
    pc.prompts.take();
    EXPECT_EQ(drawn.size(), slips.size());
    return drawn;
}

void SeasonFixture::putTheScoreboardOnTheHallsScreen() {
    modals.expect("Restring", [this](QWidget& options) {
        // The computer keeps them from one competition to the next.
        if (!find<QCheckBox>(options, "ChPanel").isChecked())
            click(options, "ChPanel");
        if (!find<QCheckBox>(options, "ChExtens").isChecked()) {
            modals.expect("Monitors", [](QWidget& monitors) { click(monitors, "BtSortir"); });
            click(options, "ChExtens");
        }
        click(options, "BtSortir");
    });
    trigger(organizer(), "MnuOpcionsOcultar");
}

void SeasonFixture::takeTheMarks(const std::vector<season::Slip>& drawn) {
    // Shown since the entries came, the scoreboard has started on a list, which a score leaves in place.
    if (scoreboard()) {
        showThePanelTab();
        click(organizer(), "TbPanelLlist(1)");
    }
    trigger(organizer(), "TbAceptar(1)");
    for (const season::Slip& slip : drawn) {
        EXPECT_TRUE(shown("LbNom").contains(slip.gymnast, Qt::CaseInsensitive)) << qPrintable(slip.gymnast);
        const QStringList boxes{slip.D, slip.A, slip.E};
        type(organizer(), withSeparator(boxes.join(u'\n')) + "\n\n");
        EXPECT_EQ(shown("TxNota"), slip.score) << qPrintable(slip.gymnast);
        type(organizer(), "-");
        auto* hall = dynamic_cast<scoreboard::Panel*>(scoreboard());
        ASSERT_TRUE(hall) << "The scoreboard is shown from the first score on";
        EXPECT_EQ(hall->screen()->name(), "second");
        EXPECT_THAT(hall->caption("LbNom").toStdString(), testing::EndsWith(slip.gymnast.toStdString()));
        EXPECT_EQ(hall->caption("LbPunts"), slip.score);
    }
    EXPECT_EQ(shown("LbSub"), text(Text::CompetitionConcluded));
}

void SeasonFixture::showThePanelTab() {
    // Putting the scoreboard on the hall's screen has shown the tab that drives it, beside the others.
    EXPECT_TRUE(find<QAction>(organizer(), "MnuOpcionsEditor").isChecked());
    auto& tabs = find<QTabWidget>(organizer(), "PnClas");
    const QWidget& buttons = find(organizer(), "TbPanelLlist");
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (tabs.widget(tab)->isAncestorOf(&buttons)) {
            QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(tab).center());
            processEvents();
        }
    }
    ASSERT_TRUE(buttons.isVisible());
}

void SeasonFixture::showThePodiumAndTheTeams(const season::Competition& competition) {
    showThePanelTab();
    choose(organizer(), "CbCatePanel", "Senior");
    click(organizer(), "TbPanelLlist(4)");
    click(organizer(), "TbPanelLlist(17)");
    auto& hall = dynamic_cast<scoreboard::Panel&>(*scoreboard());
    EXPECT_EQ(hall.caption("LbCate"), "Senior");
    EXPECT_THAT(scoreboardLines(), ElementsAreArray(competition.seniorPodium));
    click(organizer(), "TbPanelLlist(17)");
    click(organizer(), "TbPanelLlist(5)");
    EXPECT_THAT(scoreboardLines(), ElementsAreArray(competition.seniorTeamsOnTheHallsScreen));
}

void SeasonFixture::keepTheMedia() {
    // A yellow picture, and a short video of our own: five frames of a blue test picture, made by
    // GStreamer's own tool into a format that its base and good plugins decode.
    const QString picturePath = pc.path("Sponsor.png");
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(picturePath));
    const QString videoPath = pc.path("Opening.webm");
    QProcess maker;
    maker.start("gst-launch-1.0", {"-q", "videotestsrc", "num-buffers=5", "pattern=blue", "!",
                                   "video/x-raw,width=64,height=48,framerate=25/1", "!", "vp8enc", "!",
                                   "webmmux", "!", "filesink", "location=" + videoPath});
    ASSERT_TRUE(maker.waitForFinished(10000) && maker.exitCode() == 0) << qPrintable(maker.errorString());
    // The layout editor, over the scoreboard, leads to the resources, where each is kept under its letter.
    modals.expect("RestringPanel", [&](QWidget& editor) {
        modals.expect("PanelRecurs", [&](QWidget& resources) {
            const auto keep = [&](const QString& kind, const QString& name, const QString& key,
                                  const QString& path) {
                modals.expect("PanelRecurs2", [&](QWidget& resource) {
                    choose(resource, "CbRecurs(0)", kind);
                    fill(resource, "TxRecurs(0)", name);
                    choose(resource, "CbRecurs(1)", key);
                    pc.prompts.chooseFile(path);
                    click(resource, "BtTancar");
                    click(resource, "BtTancar");
                });
                trigger(resources, "TbGrup(1)");
            };
            keep(text(Text::Images), "Sponsor", "P", picturePath);
            keep(text(Text::Video), "Opening", "V", videoPath);
            trigger(resources, "TbGrup(5)");
        });
        find<QTabWidget>(editor, "TbOpcions").setCurrentIndex(0); // General
        click(editor, "BtVideo");
        click(editor, "BtCancelar");
    });
    click(organizer(), "TbPanelLlist(14)");
}

void SeasonFixture::callByKey(QChar key) {
    // The box lists each resource by its name, with its key letter at the end.
    auto& box = find<QComboBox>(organizer(), "CbRecursos");
    QString entry;
    for (int index = 0; index < box.count(); ++index) {
        if (box.itemText(index).simplified().endsWith(QString(' ') + key))
            entry = box.itemText(index);
    }
    ASSERT_FALSE(entry.isEmpty()) << "nothing under " << qPrintable(QString(key));
    choose(organizer(), "CbRecursos", entry);
    click(organizer(), "TbPanelLlist(24)");
}

void SeasonFixture::callThePicture() {
    callByKey(u'P');
    auto& hall = dynamic_cast<scoreboard::Panel&>(*scoreboard());
    EXPECT_EQ(hall.state().shown, scoreboard::Pane::PnVideo);
    EXPECT_TRUE(find(hall, "ImImatge").isVisible()) << "over the whole screen";
    EXPECT_EQ(hall.screen()->name(), "second");
    const QImage shown = hall.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(1920, 1080));
    EXPECT_EQ(shown.pixelColor(shown.rect().center()), QColor(Qt::yellow));
    showTheScores();
}

void SeasonFixture::showTheScores() {
    // The first button of the Panel tab: the score pane of the gymnast at the desk.
    click(organizer(), "TbPanelLlist(1)");
    auto& hall = dynamic_cast<scoreboard::Panel&>(*scoreboard());
    EXPECT_EQ(hall.state().shown, scoreboard::Pane::PnLocal);
    EXPECT_EQ(hall.caption("LbNom").simplified(), shown("LbNom").simplified());
    EXPECT_EQ(hall.caption("LbPunts"), shown("TxNota"));
}

void SeasonFixture::playTheVideo() {
    const SystemVideoLeaks ignored;
    const QWidget* keyboard = organizer().focusWidget();
    callByKey(u'V');
    auto& hall = dynamic_cast<scoreboard::Panel&>(*scoreboard());
    EXPECT_EQ(hall.state().shown, scoreboard::Pane::PnVideo);
    auto& view = find<QVideoWidget>(hall, "AmVideo");
    EXPECT_TRUE(view.isVisible());
    // The times in the video of the frames that its player hands the view.
    std::vector<qint64> frames;
    const QMetaObject::Connection watching =
        QObject::connect(view.videoSink(), &QVideoSink::videoFrameChanged, &view,
                         [&frames](const QVideoFrame& frame) { frames.push_back(frame.startTime()); });
    EXPECT_TRUE(hall.playsVideo());
    EXPECT_FALSE(organizer().isEnabled()) << "The organizer waits while the video plays";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hall.playsVideo(); }, 10000)) << "It ends";
    QObject::disconnect(watching);
    EXPECT_TRUE(frames.size() >= 2 && frames.back() > frames.front()) << "It plays";
    // Ended, and not failed: a video that fails gives the pane shown before back at once.
    EXPECT_EQ(hall.state().shown, scoreboard::Pane::PnVideo);
    EXPECT_TRUE(organizer().isEnabled());
    EXPECT_EQ(organizer().focusWidget(), keyboard) << "The keyboard is the organizer's again";
    showTheScores();
}

Lines SeasonFixture::scoreboardLines() {
    Lines lines;
    if (auto* panel = dynamic_cast<scoreboard::Panel*>(scoreboard())) {
        for (const scoreboard::ListRow& row : panel->listRows())
            lines << (row.label + ' ' + row.name).simplified();
    }
    return lines;
}

void SeasonFixture::spoilGalasBall(const QString& file) {
    // Her entry keeps a ball of 22.700, with its total and both seniors' places, while her sheet
    // holds 23.700: as another computer leaves it that stopped between writing her sheet and her entry.
    Database other = pc.station.open(file);
    Transaction write(other);
    const Params spoilt{Score::parse(u"22.7")->apparatusText(), Score::parse(u"46.7")->totalText()};
    EXPECT_EQ(other.execute("UPDATE gim SET Pilota = ?, Total = ?, RanTot = 2 WHERE Dorsal = 12", spoilt), 1);
    EXPECT_EQ(other.execute("UPDATE gim SET RanTot = 1 WHERE Dorsal = 16"), 1);
    write.commit();
}

void SeasonFixture::verifyTheResults(const QString& file, bool spoilt) {
    const auto corrections = [this] { return pc.settings.text("LlistatCompe/VerificarErrorsTotal").toInt(); };
    const int before = corrections();
    modals.expect("VeriRest", [this](QWidget& check) {
        // Each apparatus says that nobody is missing.
        for (const Apparatus apparatus : allApparatus) {
            const auto& list = find<QListWidget>(check, "List" + QString::number(int(apparatus)));
            ASSERT_EQ(list.count(), 1);
            EXPECT_TRUE(list.item(0)->text().endsWith(" : " + text(Text::NoGymnastMissing)));
        }
        click(check, "BtSortir");
    });
    trigger(organizer(), "MnuFitxerVeri");
    pc.prompts.take();
    EXPECT_EQ(corrections() - before, spoilt ? 2 : 0) << "a ball and a total corrected";
    if (!spoilt)
        return;
    // Her ball and her total follow her sheet again, and the places her total.
    Database stored = pc.station.open(file);
    EXPECT_THAT(stored.queryTexts(
                    "SELECT Pilota || ' ' || trim(Total) || ' ' || RanTot FROM gim WHERE Dorsal IN (12, 16) "
                    "ORDER BY Dorsal"),
                ElementsAre("23.700 47.700 1", "23.600 47.400 2"));
}

void SeasonFixture::exportTheResults(const SeasonFiles::Competition& files, const Lines& teamTotals) {
    modals.expect("Exportar", [&](QWidget& window) {
        // Every list and classification, a sheet each.
        for (int box = 0; box < exporting::boxCount; ++box) {
            if (!find<QCheckBox>(window, QString("ChExel(%1)").arg(box)).isChecked())
                click(window, QString("ChExel(%1)").arg(box));
        }
        pc.prompts.chooseFile(files.workbook);
        click(window, "BtExel");
        pc.prompts.chooseFile(files.copy);
        click(window, "BtAcces");
        click(window, "BtSortir");
    });
    trigger(mainWindow, "MnuFitxerExportar");
    checkTheCopy(files.copy);
    checkTheSums(ReadWorkbook(files.workbook), teamTotals);
}

void SeasonFixture::checkTheCopy(const QString& path) {
    DatabaseAccess keyless = pc.station.access();
    keyless.password.clear();
    keyless.unencrypted = true;
    Database copy = Database::open(path, keyless);
    const auto rows = [&](Text table) {
        return copy.queryValue("SELECT count(*) FROM " + quoted(text(table).replace(u' ', u'_'))).toInt();
    };
    EXPECT_EQ(rows(Text::Classification), 9);
    EXPECT_EQ(rows(Text::OrderOfPassage), 18);
    EXPECT_EQ(rows(Text::Judges), 6);
    EXPECT_EQ(rows(Text::Coaches), 2);
}

void SeasonFixture::checkTheSums(const ReadWorkbook& workbook, const Lines& teamTotals) {
    const QRegularExpression sum(R"(^SUM\(([A-Z]+)(\d+):([A-Z]+)(\d+)\)$)");
    int sums = 0;
    for (const ReadSheet& sheet : workbook.sheets()) {
        for (const auto& [place, cell] : sheet.cells) {
            if (cell.kind != CellKind::Formula)
                continue;
            const QRegularExpressionMatch range = sum.match(cell.formula);
            ASSERT_TRUE(range.hasMatch()) << qPrintable(cell.formula);
            double added = 0;
            for (int row = range.captured(2).toInt(); row <= range.captured(4).toInt(); ++row) {
                for (int column = columnNumber(range.captured(1)); column <= columnNumber(range.captured(3));
                     ++column) {
                    if (const ReadCell* term = sheet.cell(row, column))
                        added += term->number;
                }
            }
            EXPECT_NEAR(cell.number, added, 0.0005) << qPrintable(sheet.name + ' ' + cell.formula);
            ++sums;
        }
    }
    // In each category, the six apparatus and the total of each club, and the total of each of its two; and
    // the same of the juniors' group, which the export makes a team of its own.
    EXPECT_EQ(sums, 2 * 2 * (7 + 2) + 7 + 1);
    // The totals of the teams and of their gymnasts, as printed.
    const ReadSheet& teams = workbook.sheets().at(int(exporting::Box::Teams));
    QStringList totals;
    for (int row = 1; row <= teams.lastRow(); ++row) {
        if (const ReadCell* total = teams.cell(row, 11); total && total->kind == CellKind::Formula)
            totals << teams.text(row, 2) + ' ' + QString::number(total->number, 'f', 3);
    }
    EXPECT_THAT(totals, ElementsAreArray(teamTotals));
}

void SeasonFixture::gatherTheSeason(SeasonFiles& files) {
    files.consultation = pc.path("Season.mdb");
    files.consultationPdf = pc.path("Season.pdf");
    modals.expect("Consulta", [&](QWidget& window) {
        for (const SeasonFiles::Competition& competition : files.competitions) {
            pc.prompts.chooseFile(competition.file);
            click(window, "BtAfegir");
        }
        modals.expect("OpConsul", [](QWidget& options) {
            if (find<QCheckBox>(options, "ChPunts").isChecked())
                click(options, "ChPunts");
            click(options, "VsNumDown");
            click(options, "OpNotesPunts(0)");
            click(options, "BtAcord");
        });
        click(window, "BtOpcions");
        modals.expect("ConsulControl", [this](QWidget& check) { correctDana(check); });
        click(window, "BtCrear");
        pc.prompts.chooseFile(files.consultation);
        click(window, "BtDesar");
        click(window, "BtAnular");
    });
    trigger(mainWindow, "MnuClassificacioConsul");
    EXPECT_EQ(mainWindow.windowTitle(), "Brivol RG - [SEASON]");
    EXPECT_THAT(onScreen(Qt::Key_I, "GdRan"), ElementsAreArray(season::meanOfTheBestTwo));
    // The correction went into the competition too, score sheets and all.
    Database third = pc.station.open(files.competitions.back().file);
    EXPECT_EQ(third.queryTexts("SELECT Cognoms FROM gim WHERE Dorsal = 13"), QStringList{"Riu, Dana"});
    EXPECT_EQ(third.queryTexts("SELECT DISTINCT Nom FROM Rot WHERE Num = 13"), QStringList{"Riu, Dana"});

    // Opened again, it is ranked by the points of every result.
    open(files.competitions.front().file);
    open(files.consultation);
    modals.expect("Consulta", [&](QWidget& window) {
        EXPECT_EQ(find<QListWidget>(window, "LsTitol").count(), 3);
        modals.expect("OpConsul", [](QWidget& options) {
            click(options, "ChPunts");
            if (!find<QCheckBox>(options, "ChPuntsApa").isChecked())
                click(options, "ChPuntsApa");
            click(options, "VsNumUp");
            click(options, "BtAcord");
        });
        click(window, "BtOpcions");
        modals.expect("ConsulControl", [this](QWidget& check) {
            click(check, "BtControl");
            EXPECT_EQ(pc.prompts.takeText(), text(Text::CompetitionsCorrected) + '.');
            click(check, "BtSortir");
        });
        click(window, "BtCrear");
        pc.prompts.chooseFile(files.consultation);
        pc.prompts.answer(Answer::Yes); // Replace the saved one.
        click(window, "BtDesar");
        pc.prompts.take();
        click(window, "BtAnular");
    });
    trigger(mainWindow, "MnuClassificacioConsul");
    EXPECT_THAT(onScreen(Qt::Key_I, "GdRan"), ElementsAreArray(season::byPoints));
    const auto byPoints = [this](QWidget& dialog) { choose(dialog, "CbOrdre", text(Text::Points)); };
    EXPECT_THAT(onPaper("OpClas(0)", files.consultationPdf, byPoints),
                ElementsAreArray(season::printedByPoints));
}

void SeasonFixture::correctDana(QWidget& check) {
    auto& grid = find<ui::Grid>(check, "SgGim");
    ASSERT_EQ(grid.recordCount(), 27) << "eight gymnasts and a group, three times";
    // Code 12 under two names: the search stops at the second, on her name.
    click(check, "BtControl");
    EXPECT_EQ(pc.prompts.takeText(), "");
    EXPECT_EQ(linesOf(check, "SgGim").at(grid.currentRow()), "SPRING TROPHY Riu, Dani 12 Junior Vic");
    pc.prompts.answer(Answer::Ok); // The correction goes into the competitions.
    click(check, "ChDades");
    type(check, "Riu, Dana\n");
    pc.prompts.take();
    click(check, "BtControl");
    EXPECT_EQ(pc.prompts.takeText(), text(Text::CompetitionsCorrected) + '.');
    click(check, "BtSortir");
}

QWidget* SeasonFixture::scoreboard() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "Panel" && window->isVisible())
            return window;
    }
    return nullptr;
}

QString SeasonFixture::text(Text name) const {
    return pc.station.text(name);
}

} // namespace brivol::rehearsal
