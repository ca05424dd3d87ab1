/*
 * Fills a competition with invented gymnasts whose names, clubs, birth dates and marks follow from
 * their index and one fixed random seed, so that two runs give the same data.
 * generateCompetition() goes over the entries twice: first it draws the marks with judge() and
 * stores the entries with their scores, then it stores the sheets of those same exercises in the
 * order of passage. The two passes meet in one vector, by entry and then by position in
 * apparatusOf(), which must therefore give the same order both times.
 */
#include "samples/generated_competition.h"

#include "samples/sample_entries.h"

#include <algorithm>
#include <random>

namespace brivol::samples {
namespace {

// A multiple of entriesPerClub, so that a club stays within one category: entries 45 to 49 are
// club 9 of category 0, and entry 50 opens club 10 and category 1.
constexpr int entriesPerCategory = 50;
constexpr int entriesPerClub = 5;
constexpr int exercisesPerEntry = 4;
constexpr int mostSubdivisions = 20;

/// The `index`-th of the blank-separated `words`, going round.
QString pick(const QString& words, int index) {
    const QStringList list = words.split(u' ');
    // `index` must not be negative, since % keeps the sign.
    return list[index % list.size()];
}

QString gymnastName(int index) {
    const QString surnames =
        "Álvarez Bosch Carvalho Domènech Etxeberria Fernández García Hughes Iglesias Jiménez "
        "Kowalska López Muñoz Nascimento O'Neill Puig Queiroz Rodríguez Silva Torrent "
        "Urrutia Vilanova Zamora";
    // 7 shares no factor with the 23 surnames, so 23 gymnasts in a row differ in the first one,
    // and index / 23 then shifts the second. Index 24 takes surnames 7 and 2, from 168 % 23 and 25
    // % 23.
    return pick(surnames, index * 7) + u' ' + pick(surnames, index / 23 + index) + ", " +
           pick("Aina Beatriz Carla Daniela Elena Fàtima Gemma Inês Júlia Laia Montserrat Núria Paula",
                index);
}

QString clubName(int club) {
    const QString name =
        pick("C.G.R. Club Rítmica Gimnàstic A.E.", club) + u' ' +
        pick("Girona Lleida Mataró Sabadell València Zaragoza Sevilla Porto Lisboa Vigo Oviedo "
             "Bilbao Málaga Palma Reus Braga Leeds L'Escala Córdoba Ávila Santos",
             club);
    // 5 and 21 share no factor, so the pairs repeat only after 105 clubs; club 105 is the first to
    // get a 2 behind its name.
    constexpr int differentNames = 5 * 21;
    return club < differentNames ? name : name + u' ' + QString::number(club / differentNames + 1);
}

QString categoryName(int category) {
    // Category 7 is "Infantil 2": word 7 % 5, number 7 / 5 + 1.
    return pick("Benjamí Aleví Infantil Junior Senior", category) + u' ' + QString::number(category / 5 + 1);
}

std::vector<Apparatus> apparatusOf(int category) {
    std::vector<Apparatus> apparatus;
    for (int exercise = 0; exercise < exercisesPerEntry; ++exercise)
        apparatus.push_back(allApparatus[(category + exercise) % allApparatus.size()]);
    std::ranges::sort(apparatus);
    return apparatus;
}

struct Exercise {
    Fields sheet;
    Score score;
};

/// Marks around a gymnast's `level`, in tenths, as judges give them.
Exercise judge(std::mt19937& random, int level) {
    Exercise exercise;
    for (const Jury jury : allJuries) {
        // The standard fixes the numbers of mt19937 but not those of its distributions, hence the
        // plain %. At level 60 a D jury centres on 45 to 53 tenths, another on 60 to 68.
        const int around = level + int(random() % 9) - (jury == Jury::D ? 15 : 0);
        std::array<Score, seatsPerJury> marks;
        for (int seat = 0; seat < seatsPerJury; ++seat) {
            marks[seat] = Score::fromThousandths(100 * (around + int(random() % 3)));
            exercise.sheet.push_back({markField(jury, seat + 1), marks[seat].apparatusText()});
        }
        Score result;
        if (jury == Jury::D) {
            const Score first = (marks[0] + marks[1]).dividedBy(2);
            const Score second = (marks[2] + marks[3]).dividedBy(2);
            exercise.sheet.push_back({"TOTALD1", first.partialText()});
            exercise.sheet.push_back({"TOTALD2", second.partialText()});
            result = (first + second).dividedBy(2);
        } else {
            // The sheet already has the marks by seat, so they can be reordered here. The lowest
            // and the highest drop out: 6.1, 6.3, 6.1 and 6.2 give 6.15.
            std::ranges::sort(marks);
            result = (marks[1] + marks[2]).dividedBy(2);
        }
        exercise.sheet.push_back({"TOTAL" + QString(letterOf(jury)), result.partialText()});
        exercise.score += result;
    }
    if (random() % 10 == 0) {
        const Score penalty = Score::fromThousandths(200);
        exercise.sheet.push_back({"PANALL", penalty.penaltyText()});
        exercise.sheet.push_back({"PANAL", penalty.penaltyText()});
        exercise.score = exercise.score - penalty;
    }
    exercise.sheet.push_back({"TOTAL", exercise.score.apparatusText()});
    return exercise;
}

} // namespace

void generateCompetition(Database& competition, int entries) {
    std::mt19937 random(2026);
    const int categories = (entries + entriesPerCategory - 1) / entriesPerCategory;
    // Rounded up, as the categories are: 21 categories make (21 + 19) / 20 = 2 per subdivision,
    // hence 11 subdivisions.
    const int categoriesPerSubdivision = (categories + mostSubdivisions - 1) / mostSubdivisions;
    const int entriesPerSubdivision = categoriesPerSubdivision * entriesPerCategory;

    Transaction write(competition);
    competition.updateOnlyRow(
        "Dades",
        {{"NumGm", entriesPerClub}, {"NumPar", entriesPerClub}, {"Desempat", true}, {"Qualificacio", true}});
    addJudges(competition, seatsPerJury, seatsPerJury, seatsPerJury);
    for (int category = 0; category < categories; ++category)
        addCategory(competition, categoryName(category), apparatusOf(category));

    std::vector<std::vector<Exercise>> exercises(entries);
    for (int index = 0; index < entries; ++index) {
        const int category = index / entriesPerCategory;
        const int club = index / entriesPerClub;
        Entry entry{gymnastName(index), categoryName(category), clubName(club)};
        // The federation goes by club, so that clubmates share it.
        entry.more = {{"Licencia", 1000 + index},
                      {"Fed", pick("ESP POR AND GBR BRA ARG FRA", club)},
                      {"Dataneix", QDate(2017 - 2 * (category % 5), 1, 1).addDays(index * 37 % 700)}};
        const int level = 55 + int(random() % 30);
        for (const Apparatus apparatus : apparatusOf(category))
            entry.scores[apparatus] =
                exercises[index].emplace_back(judge(random, level)).score.apparatusText();
        addEntry(competition, entry);
    }

    int accepted = 0;
    for (int first = 0; first < entries; first += entriesPerSubdivision) {
        // addSheet() numbers the order of passage as it is called, so these loops decide it: a
        // whole subdivision passes once before its first gymnast returns.
        for (int rotation = 0; rotation < exercisesPerEntry; ++rotation) {
            for (int index = first; index < std::min(entries, first + entriesPerSubdivision); ++index) {
                Fields& sheet = exercises[index][rotation].sheet;
                sheet.insert(sheet.end(), {{"Subdivisio", first / entriesPerSubdivision + 1},
                                           {"Control", 1},
                                           {"NumCon", ++accepted}});
                // In an empty competition addEntry() numbers from 1, so this is the number it
                // gave.
                addSheet(competition, index + 1, apparatusOf(index / entriesPerCategory)[rotation], sheet);
            }
        }
    }
    write.commit();
}

} // namespace brivol::samples
