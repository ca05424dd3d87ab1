#pragma once

// The competition that competition_day_test.cpp plays. Every figure is worked out by hand: when the program
// disagrees, do the sum again before changing it.

#include "common/apparatus.h"
#include "rehearsal/shown_lines.h"

namespace brivol::rehearsal::spring_cup {

struct Gymnast {
    QString name;
    QString club;
};

/// They get the numbers from 10 on.
inline const Gymnast gymnasts[] = {{"Ana", "Girona"}, {"Berta", "Girona"}, {"Carla", "Girona"},
                                   {"Dana", "Reus"},  {"Eva", "Reus"},     {"Flora", "Vic"}};

/// What the judges hand in for one exercise, and its score: D + A + E - penalty.
/// D is the mean of two marks. A and E come as deductions from 10; of the four E, the middle two are
/// averaged.
struct Slip {
    QString gymnast;
    Apparatus apparatus;
    QString D, A, E, penalty;
    QString score;
};

// clang-format off
inline const Slip slips[] = {
    //                            D            A      E                  penalty           D       A     E
    {"Ana",   Apparatus::Aro,    "6.2 6.4",   "1.5", "1.2 1.4 1 2",     "",    "23.500"}, // 6.3   + 8.5 + 8.7
    {"Berta", Apparatus::Aro,    "5.8 6",     "1.7", "1.5 1.5 1.3 1.9", "",    "22.700"}, // 5.9   + 8.3 + 8.5
    {"Carla", Apparatus::Aro,    "5.5 5.6",   "1.8", "1.6 1.8 2.1 1.5", ".3",  "21.750"}, // 5.55  + 8.2 + 8.3 - 0.3
    {"Dana",  Apparatus::Aro,    "6.8 7",     "1.2", "1 1.1 .9 1.3",    "",    "24.650"}, // 6.9   + 8.8 + 8.95
    {"Eva",   Apparatus::Aro,    "6 6",       "2",   "2 2.2 1.8 2.5",   "",    "21.900"}, // 6     + 8   + 7.9
    {"Flora", Apparatus::Aro,    "5.2 5.4",   "1.8", "1.5 1.7 1.4 1.8", "",    "21.900"}, // 5.3   + 8.2 + 8.4
    // Ana's D is 6.1625, and a half goes up.
    {"Ana",   Apparatus::Pilota, "6.125 6.2", "1.6", "1.3 1.5 1.2 1.6", "",    "23.163"}, // 6.163 + 8.4 + 8.6
    {"Berta", Apparatus::Pilota, "5.4 5.4",   "1.9", "1.8 2 1.7 2.4",   "",    "21.600"}, // 5.4   + 8.1 + 8.1
    {"Carla", Apparatus::Pilota, "6.3 6.5",   "1.5", "1.4 1.4 1.4 1.4", "",    "23.500"}, // 6.4   + 8.5 + 8.6
    {"Dana",  Apparatus::Pilota, "6.6 6.6",   "1.3", "1.1 1.3 1 1.5",   "",    "24.100"}, // 6.6   + 8.7 + 8.8
    {"Eva",   Apparatus::Pilota, "5.4 5.6",   "2.1", "1.6 1.8 1.5 2.2", "",    "21.700"}, // 5.5   + 7.9 + 8.3
    {"Flora", Apparatus::Pilota, "5.4 5.6",   "1.9", "1.7 1.9 1.6 2",   "0.1", "21.700"}, // 5.5   + 8.1 + 8.2 - 0.1
};

// Eva and Flora tie throughout. Eva comes first by name, by number and by difficulty, but execution decides.

// Place, name, number, category, club, score, distance from the first.
inline const Lines hoop{
    "1.- Dana 13 Junior Reus 24.650 0",
    "2.- Ana 10 Junior Girona 23.500 -1.150",
    "3.- Berta 11 Junior Girona 22.700 -1.950",
    "4.- Flora 15 Junior Vic 21.900 -2.750",  // E 8.4
    "5.- Eva 14 Junior Reus 21.900 -2.750",   // E 7.9
    "6.- Carla 12 Junior Girona 21.750 -2.900",
};
inline const Lines ball{
    "1.- Dana 13 Junior Reus 24.100 0",
    "2.- Carla 12 Junior Girona 23.500 -0.600",
    "3.- Ana 10 Junior Girona 23.163 -0.937",
    "4.- Eva 14 Junior Reus 21.700 -2.400",   // E 8.3
    "5.- Flora 15 Junior Vic 21.700 -2.400",  // E 8.2
    "6.- Berta 11 Junior Girona 21.600 -2.500",
};

// Hoop + ball = total. The two best scores of the tied pair add up alike, so their E are added.
inline const Lines allAround{
    "1.- Dana 13 Junior 24.650 24.100 48.750 0",
    "2.- Ana 10 Junior 23.500 23.163 46.663 -2.087",
    "3.- Carla 12 Junior 21.750 23.500 45.250 -3.500",
    "4.- Berta 11 Junior 22.700 21.600 44.300 -4.450",
    "5.- Flora 15 Junior 21.900 21.700 43.600 -5.150",  // 8.4 + 8.2 = 16.6
    "6.- Eva 14 Junior 21.900 21.700 43.600 -5.150",    // 7.9 + 8.3 = 16.2
};

// The best two scores of a club count on each apparatus. Girona's penalty of 0.6 costs it the first place.
inline const Lines teams{
    "1.- Reus 46.550 45.800 92.350 0",               // (24.65 + 21.9) + (24.1 + 21.7)
    "Dana 24.650 24.100 48.750 0",
    "Eva 21.900 21.700 43.600 -5.150",
    "2.- Girona 46.200 46.663 92.263 0.600 -0.087",  // (23.5 + 22.7) + (23.5 + 23.163) = 92.863, less 0.6
    "Ana 23.500 23.163 46.663 0",
    "Carla 21.750 23.500 23.500 -23.163",            // only her ball counts
    "Berta 22.700 21.600 22.700 -23.963",            // only her hoop counts
    "3.- Vic 21.900 21.700 43.600 -48.750",
    "Flora 21.900 21.700 43.600 0",
};

// Four qualify (Q) and one is the reserve (R), but at most two of a club. Berta is Girona's third, so the
// tie-break decides the last place in the final. Under each gymnast are the D, A, E and penalty of her slips.
inline const Lines printedAllAround{
    "Q 1 13 Dana 24.650 (1) 24.100 (1) 48.750 0",       "Reus 6.900 8.800 8.950 6.600 8.700 8.800",
    "Q 2 10 Ana 23.500 (2) 23.163 (3) 46.663 -2.087",   "Girona 6.300 8.500 8.700 6.163 8.400 8.600",
    "Q 3 12 Carla 21.750 (6) 23.500 (2) 45.250 -3.500", "Girona 5.550 8.200 8.300 0.30 6.400 8.500 8.600",
    "4 11 Berta 22.700 (3) 21.600 (6) 44.300 -4.450",   "Girona 5.900 8.300 8.500 5.400 8.100 8.100",
    "Q 5 15 Flora 21.900 (4) 21.700 (5) 43.600 -5.150", "Vic 5.300 8.200 8.400 5.500 8.100 8.200 0.10",
    "R 6 14 Eva 21.900 (5) 21.700 (4) 43.600 -5.150",   "Reus 6.000 8.000 7.900 5.500 7.900 8.300",
};

// Two teams qualify.
inline const Lines printedTeams{
    "Q 1 Reus 46.550 45.800 92.350 0",
    "13 Dana 24.650 24.100 48.750",
    "14 Eva 21.900 21.700 43.600",
    "Q 2 Girona 46.200 46.663 0.6 92.263 -0.087",
    "10 Ana 23.500 23.163 46.663",
    "12 Carla 21.750 23.500 23.500",
    "11 Berta 22.700 21.600 22.700",
    "3 Vic 21.900 21.700 43.600 -48.750",
    "15 Flora 21.900 21.700 43.600",
};

// The finalists get the same marks again, and Girona's penalty stays behind.
inline const Lines teamsInTheFinal{
    "1.- Girona 45.250 46.663 91.913 0",     // (23.5 + 21.75) + (23.5 + 23.163)
    "Ana 23.500 23.163 46.663 0",
    "Carla 21.750 23.500 45.250 -1.413",
    "2.- Reus 24.650 24.100 48.750 -43.163",
    "Dana 24.650 24.100 48.750 0",
    "3.- Vic 21.900 21.700 43.600 -48.313",
    "Flora 21.900 21.700 43.600 0",
};
// clang-format on

} // namespace brivol::rehearsal::spring_cup
