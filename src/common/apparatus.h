#pragma once

#include "common/language.h"

#include <array>
#include <optional>

namespace brivol {

/// Rope, hoop, ball, clubs, ribbon and free hands, by the numbers that the files store.
enum class Apparatus { Corda = 1, Aro = 2, Pilota = 3, Masses = 4, Cinta = 5, Mans = 6 };

inline constexpr std::array allApparatus{Apparatus::Corda,  Apparatus::Aro,   Apparatus::Pilota,
                                         Apparatus::Masses, Apparatus::Cinta, Apparatus::Mans};

/// The apparatus stored as `number`; none outside 1 to 6.
std::optional<Apparatus> apparatusFromNumber(int number);

/// Everything that is called differently from one apparatus to the next.
struct ApparatusNames {
    Text name;
    QString suffix;          ///< `Cor`, from which the other tables' field names are made.
    QString scoreField;      ///< `gim.Corda`
    QString rankField;       ///< `gim.RanCor`
    QString teamField;       ///< `gim.EquipCor`
    QString finalsField;     ///< `gim.QCor`
    QString groupField;      ///< `AparellsConjunts.DesCor`
    QString individualField; ///< `AparellsConjunts.DesCorI`
    QString memberField;     ///< `Conjunts.ApaCor`
    QString servedSetting;   ///< `LlistatCompe/OcultarCorda`
};

const ApparatusNames& namesOf(Apparatus apparatus);

/// One value for each apparatus.
template <typename T>
struct PerApparatus {
    std::array<T, allApparatus.size()> values{};

    T& operator[](Apparatus apparatus) { return values[int(apparatus) - 1]; }
    const T& operator[](Apparatus apparatus) const { return values[int(apparatus) - 1]; }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    bool operator==(const PerApparatus&) const = default;
};

/// The difficulty, artistry and execution juries, by the numbers of `Jutges.TipusCom`.
enum class Jury { D = 1, A = 2, E = 3 };

inline constexpr std::array allJuries{Jury::D, Jury::A, Jury::E};
inline constexpr int seatsPerJury = 4;

/// The letter that begins a jury's seat codes ("D-1") and mark fields (`D1`).
QChar letterOf(Jury jury);
std::optional<Jury> juryFromLetter(QChar letter);

/// The field of `Rot` that holds the mark of a jury's seat 1 to 4.
QString markField(Jury jury, int seat);

/// One value for each jury.
template <typename T>
struct PerJury {
    std::array<T, allJuries.size()> values{};

    T& operator[](Jury jury) { return values[int(jury) - 1]; }
    const T& operator[](Jury jury) const { return values[int(jury) - 1]; }
    bool operator==(const PerJury&) const = default;
};

} // namespace brivol
