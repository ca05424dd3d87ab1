#pragma once

#include "organizer/windows/entry_list.h"
#include "organizer/windows/organizer_window.h"
#include "scoring/windows/judging_desk.h"
#include "support/windows/window_test.h"

#include <QLabel>

namespace brivol::test {

/// An organizer over a small competition with two D and two E judges. Ana (1) and Bea (2) are juniors and
/// Carla (3) is a senior; all three perform with the hoop, and then with the ball.
class DeskTest : public WindowTest {
protected:
    explicit DeskTest(const ComputerOptions& options = {}) : WindowTest(options) {
        samples::addJudges(file, 2, 0, 2);
        samples::addEntry(file, {"Ana", "Junior", "Girona"});
        samples::addEntry(file, {"Bea", "Junior", "Reus"});
        samples::addEntry(file, {"Carla", "Senior", "Reus"});
        for (const Apparatus apparatus : {Apparatus::Aro, Apparatus::Pilota}) {
            for (const int Num : {1, 2, 3})
                samples::addSheet(file, Num, apparatus, {{"Subdivisio", 1}});
        }
    }

    /// Opens the organizer with these settings of section `LlistatCompe`.
    organizer::Form2& open(const std::map<QString, int>& settings = {}) {
        for (const auto& [key, value] : settings)
            pc.settings.set("LlistatCompe/" + key, value);
        pc.reload();
        window.emplace(desktop).show();
        processEvents();
        return *window;
    }

    void keys(const QString& characters) { type(*window, characters); }
    /// The text of a box or a label.
    QString shown(const QString& name) { return find(*window, name).property("text").toString(); }
    /// "2 Pilota": the sheet on the desk.
    QString onDesk() {
        const scoring::ScoreSheet* sheet = window->judgingDesk().sheet();
        return sheet ? shown("LbNom").section(u' ', 0, 0) + u' ' + namesOf(sheet->apparatus()).scoreField
                     : "";
    }
    /// The first column of a query, with blanks between its rows and "-" for Null.
    QString stored(const QString& sql) {
        QStringList texts = pc.station.competition().queryTexts(sql);
        std::ranges::replace(texts, QString(), QString("-"));
        return texts.join(u' ');
    }

    Database& file = pc.newCompetition();
    std::optional<organizer::Form2> window;
};

} // namespace brivol::test
