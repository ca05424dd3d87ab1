#pragma once

// A season played through the real windows and keys, against the figures of season.h: the general lists,
// and then each competition from the wizard to its export. The fixture plays it and hands back its files, for
// tests that compare what each of them holds.

#include "rehearsal/rehearsal_fixture.h"
#include "rehearsal/season.h"
#include "support/workbook_reader.h"

namespace brivol::rehearsal {

/// The computer's decimal separator, which its operator types too, and the language of the program.
struct SeasonSetting {
    char separator = '.';
    Language language = Language::English;
};

/// As the test's name gives it.
std::string nameOf(const SeasonSetting& setting);
inline void PrintTo(const SeasonSetting& setting, std::ostream* out) {
    *out << nameOf(setting);
}

/// What a season leaves behind, by path.
struct SeasonFiles {
    struct Competition {
        QString file;         ///< The competition.
        QString allAroundPdf; ///< Its all-around classification, printed to PDF.
        QString teamsPdf;     ///< Its team classification, printed to PDF.
        QString copy;         ///< The unprotected copy of its export.
        QString workbook;     ///< The workbook of its export.
    };
    std::vector<Competition> competitions;
    QString consultation;    ///< The consultation over them, as saved and ranked by points.
    QString consultationPdf; ///< Its all-around classification, printed to PDF.
};

class SeasonFixture : public RehearsalFixture {
protected:
    explicit SeasonFixture(SeasonSetting setting);

    /// Plays the whole season, checking each step against season.h, and returns its files. Call it once.
    SeasonFiles playSeason();

    /// The general lists get their clubs, teams, gymnasts, judges and coaches through the record cards.
    void fillTheGeneralLists();
    /// One competition from the wizard to its export.
    SeasonFiles::Competition playCompetition(const season::Competition& competition);

    /// The three competitions gathered, checked, saved, reopened, ranked by points and printed.
    void gatherTheSeason(SeasonFiles& files);
    /// The identity check finds Dana's code under the name that the third competition gave her, and
    /// corrects it there too.
    void correctDana(QWidget& check);

    void drawTheJudges();
    /// Returns the slips in the order drawn.
    std::vector<season::Slip> drawTheOrderOfPassage(const std::vector<season::Slip>& slips);
    void putTheScoreboardOnTheHallsScreen();
    /// From the first gymnast on, the minus key accepts a slip and calls the next in the order drawn.
    void takeTheMarks(const std::vector<season::Slip>& drawn);

    /// Brings the organizer's Panel tab forward, as a click on it does.
    void showThePanelTab();
    /// The Panel tab shows the seniors' podium and teams on the hall's scoreboard.
    void showThePodiumAndTheTeams(const season::Competition& competition);
    /// The scoreboard's media, kept the first time through the layout editor's resources: a picture under P
    /// and a short video under V.
    void keepTheMedia();
    /// Shows on the hall's screen the resource of the key letter `key`, chosen on the Panel tab.
    void callByKey(QChar key);
    /// The hall's screen shows the picture, and then the scores again.
    void callThePicture();
    /// The video plays to its end on the hall's screen while the organizer waits, and the hall's screen shows
    /// the scores again.
    void playTheVideo();
    /// The Panel tab's first button puts the score pane back on the hall's screen.
    void showTheScores();
    /// Leaves Gala's stored ball, total and place behind her sheet in `file`, and Elna's place.
    void spoilGalasBall(const QString& file);
    /// Verify Results finds nobody missing, and corrects `file`'s stored results when they were `spoilt`.
    void verifyTheResults(const QString& file, bool spoilt);
    /// `teamTotals` are those of the workbook's team sheet.
    void exportTheResults(const SeasonFiles::Competition& files, const Lines& teamTotals);
    /// The unprotected copy opens without a password, and holds the entries, the exercises, the judges' seats
    /// and the coaches, under names in the language in use.
    void checkTheCopy(const QString& path);
    /// Every sum of the workbook comes to the result stored with it, and the teams' to `teamTotals`.
    void checkTheSums(const test::ReadWorkbook& workbook, const Lines& teamTotals);
    /// The list that the scoreboard shows, a line for each row: its place and name.
    static Lines scoreboardLines();

    /// The scoreboard, when it is shown.
    static QWidget* scoreboard();
    QString text(Text name) const;
};

} // namespace brivol::rehearsal
