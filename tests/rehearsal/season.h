#pragma once

// The season that season_test.cpp plays: competitions of the same eight gymnasts, two clubs of four, in two
// categories, and of a group, Reus A, of Reus's two juniors. Every figure is worked out by hand: when the
// program disagrees, do the sum again before changing it.

#include "common/apparatus.h"
#include "rehearsal/shown_lines.h"

#include <vector>

namespace brivol::rehearsal::season {

struct Person {
    QString name;
    QString surname;
    QString club;
    QString category;
};

/// Reus's gymnasts come from the general lists, through their record cards, with the codes 1 to 4; the
/// federation's list brings Vic's with its own codes, 11 to 14, and they stay out of the general lists.
inline const Person reus[] = {{"Ana", "Puig", "Reus", "Junior"},
                              {"Berta", "Roca", "Reus", "Junior"},
                              {"Elna", "Sala", "Reus", "Senior"},
                              {"Fina", "Vila", "Reus", "Senior"}};
inline const Person vic[] = {{"Carla", "Mas", "Vic", "Junior"},
                             {"Dana", "Riu", "Vic", "Junior"},
                             {"Gala", "Pons", "Vic", "Senior"},
                             {"Hana", "Coll", "Vic", "Senior"}};
inline const Person judges[] = {{"Marta", "Gil", "", ""}, {"Neus", "Ros", "", ""}, {"Olga", "Soler", "", ""}};
inline const Person coaches[] = {{"Pere", "Font", "Reus", ""}, {"Quim", "Prat", "Vic", ""}};

/// What the judges hand in for one exercise: one D mark, and the A and E marks as deductions from 10.
/// The score is D + (10 - A) + (10 - E).
struct Slip {
    QString gymnast;
    Apparatus apparatus;
    QString D, A, E;
    QString score;
};

struct Competition {
    QString title;
    std::vector<Slip> slips;
    /// The all-around and team classification windows.
    Lines allAround;
    Lines teams;
    /// The all-around and team classifications on paper.
    Lines printedAllAround;
    Lines printedTeams;
    /// The totals of the workbook's team sheet, a team's and then its gymnasts'. The export makes a team of
    /// the juniors' group, Reus A, whose hoop and ball count both: 23 + 22.7.
    Lines workbookTeams;
    /// The senior podium and teams, as the hall's scoreboard lists them.
    Lines seniorPodium;
    Lines seniorTeamsOnTheHallsScreen;
    /// The first name under which the federation's list brings Dana, which the identity check corrects.
    QString danaAs = "Dana";
};

// clang-format off
inline const std::vector<Slip> firstSlips{
    //                                  D      A      E                D     A     E
    {"Ana",   Apparatus::Aro,    "5",   "1",   "1.5", "22.500"},  // 5   + 9   + 8.5
    {"Ana",   Apparatus::Pilota, "4.8", "1.2", "1.6", "22.000"},  // 4.8 + 8.8 + 8.4
    {"Berta", Apparatus::Aro,    "4.5", "1.5", "2",   "21.000"},  // 4.5 + 8.5 + 8
    {"Berta", Apparatus::Pilota, "4.6", "1.4", "1.8", "21.400"},  // 4.6 + 8.6 + 8.2
    {"Carla", Apparatus::Aro,    "5.2", "1.1", "1.7", "22.400"},  // 5.2 + 8.9 + 8.3
    {"Carla", Apparatus::Pilota, "5",   "1",   "1.4", "22.600"},  // 5   + 9   + 8.6
    {"Dana",  Apparatus::Aro,    "4",   "2",   "2.2", "19.800"},  // 4   + 8   + 7.8
    {"Dana",  Apparatus::Pilota, "4.2", "1.8", "2.4", "20.000"},  // 4.2 + 8.2 + 7.6
    {"Elna",  Apparatus::Aro,    "6",   "1",   "1.2", "23.800"},  // 6   + 9   + 8.8
    {"Elna",  Apparatus::Pilota, "5.8", "1.2", "1",   "23.600"},  // 5.8 + 8.8 + 9
    {"Fina",  Apparatus::Aro,    "5.5", "1.5", "1.5", "22.500"},  // 5.5 + 8.5 + 8.5
    {"Fina",  Apparatus::Pilota, "5.4", "1.6", "1.4", "22.400"},  // 5.4 + 8.4 + 8.6
    {"Gala",  Apparatus::Aro,    "6.2", "1.2", "1",   "24.000"},  // 6.2 + 8.8 + 9
    {"Gala",  Apparatus::Pilota, "6",   "1",   "1.3", "23.700"},  // 6   + 9   + 8.7
    {"Hana",  Apparatus::Aro,    "5",   "1.8", "2",   "21.200"},  // 5   + 8.2 + 8
    {"Hana",  Apparatus::Pilota, "5.1", "1.9", "1.9", "21.300"},  // 5.1 + 8.1 + 8.1
    {"Reus A", Apparatus::Aro,    "5",   "1",   "1",   "23.000"},  // 5   + 9   + 9
    {"Reus A", Apparatus::Pilota, "5.2", "1",   "1.5", "22.700"},  // 5.2 + 9   + 8.5
};
// clang-format on

// clang-format off
// The live windows rank everybody together; the printout ranks each category on its own.
// Place, name, number, category, hoop, ball, total, distance from the first.
inline const Lines firstAllAround{
    "1.- Pons, Gala 12 Senior 24.000 23.700 47.700 0",
    "2.- Sala, Elna 16 Senior 23.800 23.600 47.400 -0.300",
    "3.- Mas, Carla 11 Junior 22.400 22.600 45.000 -2.700",
    "4.- Vila, Fina 17 Senior 22.500 22.400 44.900 -2.800",
    "5.- Puig, Ana 14 Junior 22.500 22.000 44.500 -3.200",
    "6.- Coll, Hana 10 Senior 21.200 21.300 42.500 -5.200",
    "7.- Roca, Berta 15 Junior 21.000 21.400 42.400 -5.300",
    "8.- Riu, Dana 13 Junior 19.800 20.000 39.800 -7.900",
};

// The best two scores of a club count on each apparatus. Ana and Fina tie on hoop for Reus's second.
inline const Lines firstTeams{
    "1.- Vic 46.400 46.300 92.700 0",                      // (24 + 22.4) + (23.7 + 22.6)
    "Pons, Gala 24.000 23.700 47.700 0",
    "Mas, Carla 22.400 22.600 45.000 -2.700",
    "Coll, Hana 21.200 21.300 0",
    "Riu, Dana 19.800 20.000 0",
    "2.- Reus 46.300 46.000 92.300 -0.400",                // (23.8 + 22.5) + (23.6 + 22.4)
    "Sala, Elna 23.800 23.600 47.400 0",
    "Vila, Fina 22.500 22.400 44.900 -2.500",
    "Puig, Ana 22.500 22.000 0",
    "Roca, Berta 21.000 21.400 0",
};

// Place, number, name, hoop (its place), ball (its place), total, distance; under each the D, A and E of
// her slips.
inline const Lines firstPrintedAllAround{
    "1 11 Mas, Carla 22.400 (2) 22.600 (1) 45.000 0",      "Vic 5.200 8.900 8.300 5.000 9.000 8.600",
    "2 14 Puig, Ana 22.500 (1) 22.000 (2) 44.500 -0.500",  "Reus 5.000 9.000 8.500 4.800 8.800 8.400",
    "3 15 Roca, Berta 21.000 (3) 21.400 (3) 42.400 -2.600", "Reus 4.500 8.500 8.000 4.600 8.600 8.200",
    "4 13 Riu, Dana 19.800 (4) 20.000 (4) 39.800 -5.200",  "Vic 4.000 8.000 7.800 4.200 8.200 7.600",
    "1 12 Pons, Gala 24.000 (1) 23.700 (1) 47.700 0",      "Vic 6.200 8.800 9.000 6.000 9.000 8.700",
    "2 16 Sala, Elna 23.800 (2) 23.600 (2) 47.400 -0.300", "Reus 6.000 9.000 8.800 5.800 8.800 9.000",
    "3 17 Vila, Fina 22.500 (3) 22.400 (3) 44.900 -2.800", "Reus 5.500 8.500 8.500 5.400 8.400 8.600",
    "4 10 Coll, Hana 21.200 (4) 21.300 (4) 42.500 -5.200", "Vic 5.000 8.200 8.000 5.100 8.100 8.100",
};

// Each category's teams: its two gymnasts of a club, both counting.
inline const Lines firstPrintedTeams{
    "1 Reus 43.500 43.400 86.900 0",                       // (22.5 + 21) + (22 + 21.4)
    "14 Puig, Ana 22.500 22.000 44.500",
    "15 Roca, Berta 21.000 21.400 42.400",
    "2 Vic 42.200 42.600 84.800 -2.100",                   // (22.4 + 19.8) + (22.6 + 20)
    "11 Mas, Carla 22.400 22.600 45.000",
    "13 Riu, Dana 19.800 20.000 39.800",
    "1 Reus 46.300 46.000 92.300 0",                       // (23.8 + 22.5) + (23.6 + 22.4)
    "16 Sala, Elna 23.800 23.600 47.400",
    "17 Vila, Fina 22.500 22.400 44.900",
    "2 Vic 45.200 45.000 90.200 -2.100",                   // (24 + 21.2) + (23.7 + 21.3)
    "12 Pons, Gala 24.000 23.700 47.700",
    "10 Coll, Hana 21.200 21.300 42.500",
};
// clang-format on

inline const Lines firstWorkbookTeams{
    "REUS 86.900",       "Puig, Ana 44.500", "Roca, Berta 42.400", "VIC 84.800",       "Mas, Carla 45.000",
    "Riu, Dana 39.800",  "REUS A 45.700",    "Reus A 45.700",      "REUS 92.300",      "Sala, Elna 47.400",
    "Vila, Fina 44.900", "VIC 90.200",       "Pons, Gala 47.700",  "Coll, Hana 42.500"};

// clang-format off
// Ana, Dana, Fina and Hana gain on D: 0.6, 1, 0.3 and 0.6. The others do as in the first.
inline const std::vector<Slip> secondSlips{
    {"Ana",   Apparatus::Aro,    "5.6", "1",   "1.5", "23.100"},  // 5.6 + 9   + 8.5
    {"Ana",   Apparatus::Pilota, "5.4", "1.2", "1.6", "22.600"},  // 5.4 + 8.8 + 8.4
    {"Berta", Apparatus::Aro,    "4.5", "1.5", "2",   "21.000"},
    {"Berta", Apparatus::Pilota, "4.6", "1.4", "1.8", "21.400"},
    {"Carla", Apparatus::Aro,    "5.2", "1.1", "1.7", "22.400"},
    {"Carla", Apparatus::Pilota, "5",   "1",   "1.4", "22.600"},
    {"Dana",  Apparatus::Aro,    "5",   "2",   "2.2", "20.800"},  // 5   + 8   + 7.8
    {"Dana",  Apparatus::Pilota, "5.2", "1.8", "2.4", "21.000"},  // 5.2 + 8.2 + 7.6
    {"Elna",  Apparatus::Aro,    "6",   "1",   "1.2", "23.800"},
    {"Elna",  Apparatus::Pilota, "5.8", "1.2", "1",   "23.600"},
    {"Fina",  Apparatus::Aro,    "5.8", "1.5", "1.5", "22.800"},  // 5.8 + 8.5 + 8.5
    {"Fina",  Apparatus::Pilota, "5.7", "1.6", "1.4", "22.700"},  // 5.7 + 8.4 + 8.6
    {"Gala",  Apparatus::Aro,    "6.2", "1.2", "1",   "24.000"},
    {"Gala",  Apparatus::Pilota, "6",   "1",   "1.3", "23.700"},
    {"Hana",  Apparatus::Aro,    "5.6", "1.8", "2",   "21.800"},  // 5.6 + 8.2 + 8
    {"Hana",  Apparatus::Pilota, "5.7", "1.9", "1.9", "21.900"},  // 5.7 + 8.1 + 8.1
    {"Reus A", Apparatus::Aro,    "5",   "1",   "1",   "23.000"},  // 5   + 9   + 9
    {"Reus A", Apparatus::Pilota, "5.2", "1",   "1.5", "22.700"},  // 5.2 + 9   + 8.5
};

inline const Lines secondAllAround{
    "1.- Pons, Gala 12 Senior 24.000 23.700 47.700 0",
    "2.- Sala, Elna 16 Senior 23.800 23.600 47.400 -0.300",
    "3.- Puig, Ana 14 Junior 23.100 22.600 45.700 -2.000",
    "4.- Vila, Fina 17 Senior 22.800 22.700 45.500 -2.200",
    "5.- Mas, Carla 11 Junior 22.400 22.600 45.000 -2.700",
    "6.- Coll, Hana 10 Senior 21.800 21.900 43.700 -4.000",
    "7.- Roca, Berta 15 Junior 21.000 21.400 42.400 -5.300",
    "8.- Riu, Dana 13 Junior 20.800 21.000 41.800 -5.900",
};

// Reus's second hoop is now Ana's, and its second ball Fina's.
inline const Lines secondTeams{
    "1.- Reus 46.900 46.300 93.200 0",                     // (23.8 + 23.1) + (23.6 + 22.7)
    "Sala, Elna 23.800 23.600 47.400 0",
    "Puig, Ana 23.100 22.600 23.100 -24.300",
    "Vila, Fina 22.800 22.700 22.700 -24.700",
    "Roca, Berta 21.000 21.400 0",
    "2.- Vic 46.400 46.300 92.700 -0.500",                 // (24 + 22.4) + (23.7 + 22.6)
    "Pons, Gala 24.000 23.700 47.700 0",
    "Mas, Carla 22.400 22.600 45.000 -2.700",
    "Coll, Hana 21.800 21.900 0",
    "Riu, Dana 20.800 21.000 0",
};

// Ana and Carla tie on ball, and Carla's execution, 8.6 to 8.4, puts her first.
inline const Lines secondPrintedAllAround{
    "1 14 Puig, Ana 23.100 (1) 22.600 (2) 45.700 0",       "Reus 5.600 9.000 8.500 5.400 8.800 8.400",
    "2 11 Mas, Carla 22.400 (2) 22.600 (1) 45.000 -0.700", "Vic 5.200 8.900 8.300 5.000 9.000 8.600",
    "3 15 Roca, Berta 21.000 (3) 21.400 (3) 42.400 -3.300", "Reus 4.500 8.500 8.000 4.600 8.600 8.200",
    "4 13 Riu, Dana 20.800 (4) 21.000 (4) 41.800 -3.900",  "Vic 5.000 8.000 7.800 5.200 8.200 7.600",
    "1 12 Pons, Gala 24.000 (1) 23.700 (1) 47.700 0",      "Vic 6.200 8.800 9.000 6.000 9.000 8.700",
    "2 16 Sala, Elna 23.800 (2) 23.600 (2) 47.400 -0.300", "Reus 6.000 9.000 8.800 5.800 8.800 9.000",
    "3 17 Vila, Fina 22.800 (3) 22.700 (3) 45.500 -2.200", "Reus 5.800 8.500 8.500 5.700 8.400 8.600",
    "4 10 Coll, Hana 21.800 (4) 21.900 (4) 43.700 -4.000", "Vic 5.600 8.200 8.000 5.700 8.100 8.100",
};

inline const Lines secondPrintedTeams{
    "1 Reus 44.100 44.000 88.100 0",                       // (23.1 + 21) + (22.6 + 21.4)
    "14 Puig, Ana 23.100 22.600 45.700",
    "15 Roca, Berta 21.000 21.400 42.400",
    "2 Vic 43.200 43.600 86.800 -1.300",                   // (22.4 + 20.8) + (22.6 + 21)
    "11 Mas, Carla 22.400 22.600 45.000",
    "13 Riu, Dana 20.800 21.000 41.800",
    "1 Reus 46.600 46.300 92.900 0",                       // (23.8 + 22.8) + (23.6 + 22.7)
    "16 Sala, Elna 23.800 23.600 47.400",
    "17 Vila, Fina 22.800 22.700 45.500",
    "2 Vic 45.800 45.600 91.400 -1.500",                   // (24 + 21.8) + (23.7 + 21.9)
    "12 Pons, Gala 24.000 23.700 47.700",
    "10 Coll, Hana 21.800 21.900 43.700",
};

// Berta and Gala gain on D, 0.7 and 0.2; Carla and Elna lose 0.4 and 1. The federation's list misspells Dana.
inline const std::vector<Slip> thirdSlips{
    {"Ana",   Apparatus::Aro,    "5",   "1",   "1.5", "22.500"},
    {"Ana",   Apparatus::Pilota, "4.8", "1.2", "1.6", "22.000"},
    {"Berta", Apparatus::Aro,    "5.2", "1.5", "2",   "21.700"},  // 5.2 + 8.5 + 8
    {"Berta", Apparatus::Pilota, "5.3", "1.4", "1.8", "22.100"},  // 5.3 + 8.6 + 8.2
    {"Carla", Apparatus::Aro,    "4.8", "1.1", "1.7", "22.000"},  // 4.8 + 8.9 + 8.3
    {"Carla", Apparatus::Pilota, "4.6", "1",   "1.4", "22.200"},  // 4.6 + 9   + 8.6
    {"Dani",  Apparatus::Aro,    "4",   "2",   "2.2", "19.800"},
    {"Dani",  Apparatus::Pilota, "4.2", "1.8", "2.4", "20.000"},
    {"Elna",  Apparatus::Aro,    "5",   "1",   "1.2", "22.800"},  // 5   + 9   + 8.8
    {"Elna",  Apparatus::Pilota, "4.8", "1.2", "1",   "22.600"},  // 4.8 + 8.8 + 9
    {"Fina",  Apparatus::Aro,    "5.5", "1.5", "1.5", "22.500"},
    {"Fina",  Apparatus::Pilota, "5.4", "1.6", "1.4", "22.400"},
    {"Gala",  Apparatus::Aro,    "6.4", "1.2", "1",   "24.200"},  // 6.4 + 8.8 + 9
    {"Gala",  Apparatus::Pilota, "6.2", "1",   "1.3", "23.900"},  // 6.2 + 9   + 8.7
    {"Hana",  Apparatus::Aro,    "5",   "1.8", "2",   "21.200"},
    {"Hana",  Apparatus::Pilota, "5.1", "1.9", "1.9", "21.300"},
    {"Reus A", Apparatus::Aro,    "5",   "1",   "1",   "23.000"},  // 5   + 9   + 9
    {"Reus A", Apparatus::Pilota, "5.2", "1",   "1.5", "22.700"},  // 5.2 + 9   + 8.5
};

inline const Lines thirdAllAround{
    "1.- Pons, Gala 12 Senior 24.200 23.900 48.100 0",
    "2.- Sala, Elna 16 Senior 22.800 22.600 45.400 -2.700",
    "3.- Vila, Fina 17 Senior 22.500 22.400 44.900 -3.200",
    "4.- Puig, Ana 14 Junior 22.500 22.000 44.500 -3.600",
    "5.- Mas, Carla 11 Junior 22.000 22.200 44.200 -3.900",
    "6.- Roca, Berta 15 Junior 21.700 22.100 43.800 -4.300",
    "7.- Coll, Hana 10 Senior 21.200 21.300 42.500 -5.600",
    "8.- Riu, Dani 13 Junior 19.800 20.000 39.800 -8.300",
};

inline const Lines thirdTeams{
    "1.- Vic 46.200 46.100 92.300 0",                      // (24.2 + 22) + (23.9 + 22.2)
    "Pons, Gala 24.200 23.900 48.100 0",
    "Mas, Carla 22.000 22.200 44.200 -3.900",
    "Coll, Hana 21.200 21.300 0",
    "Riu, Dani 19.800 20.000 0",
    "2.- Reus 45.300 45.000 90.300 -2.000",                // (22.8 + 22.5) + (22.6 + 22.4)
    "Sala, Elna 22.800 22.600 45.400 0",
    "Vila, Fina 22.500 22.400 44.900 -0.500",
    "Puig, Ana 22.500 22.000 0",
    "Roca, Berta 21.700 22.100 0",
};

inline const Lines thirdPrintedAllAround{
    "1 14 Puig, Ana 22.500 (1) 22.000 (3) 44.500 0",       "Reus 5.000 9.000 8.500 4.800 8.800 8.400",
    "2 11 Mas, Carla 22.000 (2) 22.200 (1) 44.200 -0.300", "Vic 4.800 8.900 8.300 4.600 9.000 8.600",
    "3 15 Roca, Berta 21.700 (3) 22.100 (2) 43.800 -0.700", "Reus 5.200 8.500 8.000 5.300 8.600 8.200",
    "4 13 Riu, Dani 19.800 (4) 20.000 (4) 39.800 -4.700",  "Vic 4.000 8.000 7.800 4.200 8.200 7.600",
    "1 12 Pons, Gala 24.200 (1) 23.900 (1) 48.100 0",      "Vic 6.400 8.800 9.000 6.200 9.000 8.700",
    "2 16 Sala, Elna 22.800 (2) 22.600 (2) 45.400 -2.700", "Reus 5.000 9.000 8.800 4.800 8.800 9.000",
    "3 17 Vila, Fina 22.500 (3) 22.400 (3) 44.900 -3.200", "Reus 5.500 8.500 8.500 5.400 8.400 8.600",
    "4 10 Coll, Hana 21.200 (4) 21.300 (4) 42.500 -5.600", "Vic 5.000 8.200 8.000 5.100 8.100 8.100",
};

// Vic's seniors now come first.
inline const Lines thirdPrintedTeams{
    "1 Reus 44.200 44.100 88.300 0",                       // (22.5 + 21.7) + (22 + 22.1)
    "14 Puig, Ana 22.500 22.000 44.500",
    "15 Roca, Berta 21.700 22.100 43.800",
    "2 Vic 41.800 42.200 84.000 -4.300",                   // (22 + 19.8) + (22.2 + 20)
    "11 Mas, Carla 22.000 22.200 44.200",
    "13 Riu, Dani 19.800 20.000 39.800",
    "1 Vic 45.400 45.200 90.600 0",                        // (24.2 + 21.2) + (23.9 + 21.3)
    "12 Pons, Gala 24.200 23.900 48.100",
    "10 Coll, Hana 21.200 21.300 42.500",
    "2 Reus 45.300 45.000 90.300 -0.300",                  // (22.8 + 22.5) + (22.6 + 22.4)
    "16 Sala, Elna 22.800 22.600 45.400",
    "17 Vila, Fina 22.500 22.400 44.900",
};
// clang-format on

// The seniors' podium is the same throughout: Gala, Elna and Fina.
inline const Lines seniorPodium{"1.- Pons, Gala", "2.- Sala, Elna", "3.- Vila, Fina"};

inline const Competition competitions[] = {
    {"Autumn Trophy",
     firstSlips,
     firstAllAround,
     firstTeams,
     firstPrintedAllAround,
     firstPrintedTeams,
     firstWorkbookTeams,
     seniorPodium,
     {"1.- Reus", "2.- Vic"}},
    {"Winter Trophy",
     secondSlips,
     secondAllAround,
     secondTeams,
     secondPrintedAllAround,
     secondPrintedTeams,
     {"REUS 88.100", "Puig, Ana 45.700", "Roca, Berta 42.400", "VIC 86.800", "Mas, Carla 45.000",
      "Riu, Dana 41.800", "REUS A 45.700", "Reus A 45.700", "REUS 92.900", "Sala, Elna 47.400",
      "Vila, Fina 45.500", "VIC 91.400", "Pons, Gala 47.700", "Coll, Hana 43.700"},
     seniorPodium,
     {"1.- Reus", "2.- Vic"}},
    {"Spring Trophy",
     thirdSlips,
     thirdAllAround,
     thirdTeams,
     thirdPrintedAllAround,
     thirdPrintedTeams,
     {"REUS 88.300", "Puig, Ana 44.500", "Roca, Berta 43.800", "VIC 84.000", "Mas, Carla 44.200",
      "Riu, Dani 39.800", "REUS A 45.700", "Reus A 45.700", "VIC 90.600", "Pons, Gala 48.100",
      "Coll, Hana 42.500", "REUS 90.300", "Sala, Elna 45.400", "Vila, Fina 44.900"},
     seniorPodium,
     {"1.- Vic", "2.- Reus"},
     "Dani"},
};

// clang-format off
// The consultation over the three, once Dana is one gymnast; it ranks every row as a gymnast, the group too.
// Place, name, results, category, hoop, ball, total, distance from the first: each one's two best totals, and
// the means of their scores. Ties by stored order: Gala's second best is the first competition's.
inline const Lines meanOfTheBestTwo{
    "1.- Pons, Gala 3 Senior 24.100 23.800 47.900 0",       // 48.1 and 47.7
    "2.- Sala, Elna 3 Senior 23.800 23.600 47.400 -0.500",  // 47.4 twice
    "3.- Reus A 3 Junior 23.000 22.700 45.700 -2.200",      // 45.7 throughout
    "4.- Vila, Fina 3 Senior 22.650 22.550 45.200 -2.700",  // 45.5 and 44.9
    "5.- Puig, Ana 3 Junior 22.800 22.300 45.100 -2.800",   // 45.7 and 44.5
    "6.- Mas, Carla 3 Junior 22.400 22.600 45.000 -2.900",  // 45 twice
    "7.- Coll, Hana 3 Senior 21.500 21.600 43.100 -4.800",  // 43.7 and 42.5
    "Roca, Berta 3 Junior 21.350 21.750 43.100 -4.800",     // 43.8 and 42.4
    "9.- Riu, Dana 3 Junior 20.300 20.500 40.800 -7.100",   // 41.8 and 39.8
};

// By points, every result counting: the criterion's 50, 45, 40 and 36 for the first four places of a category
// on an apparatus. The scores are the means of the three, and the total their sum.
inline const Lines byPoints{
    "1.- Pons, Gala 3 Senior 24.067 23.767 47.834 0 300",          // first on both, three times
    "Reus A 3 Junior 23.000 22.700 45.700 0 300",                  // the first group on both, three times
    "3.- Mas, Carla 3 Junior 22.267 22.467 44.734 -15 285",        // second on hoop, first on ball
    "4.- Puig, Ana 3 Junior 22.700 22.200 44.900 -20 280",         // 95, 95, and 50 + 40
    "5.- Sala, Elna 3 Senior 23.467 23.267 46.734 -30 270",        // second on both
    "6.- Roca, Berta 3 Junior 21.233 21.633 42.866 -55 245",       // 80, 80, and 40 + 45
    "7.- Vila, Fina 3 Senior 22.600 22.500 45.100 -60 240",        // third on both
    "8.- Coll, Hana 3 Senior 21.400 21.500 42.900 -84 216",        // fourth on both
    "Riu, Dana 3 Junior 20.133 20.333 40.466 -84 216",             // fourth on both
};

// On paper, by points and each category on its own; the distances are in points.
inline const Lines printedByPoints{
    "1 Reus A Junior 3 23.000 22.700 45.700 0",        // 300
    "2 Mas, Carla Junior 3 22.267 22.467 44.734 -15",  // 285
    "3 Puig, Ana Junior 3 22.700 22.200 44.900 -20",   // 280
    "4 Roca, Berta Junior 3 21.233 21.633 42.866 -55", // 245
    "5 Riu, Dana Junior 3 20.133 20.333 40.466 -84",   // 216
    "1 Pons, Gala Senior 3 24.067 23.767 47.834 0",    // 300
    "2 Sala, Elna Senior 3 23.467 23.267 46.734 -30",  // 270
    "3 Vila, Fina Senior 3 22.600 22.500 45.100 -60",  // 240
    "4 Coll, Hana Senior 3 21.400 21.500 42.900 -84",  // 216
};
// clang-format on

} // namespace brivol::rehearsal::season
