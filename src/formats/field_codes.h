#pragma once

// The field codes that come in families. They are stored in the formats, and never change.

#include "common/apparatus.h"

#include <QStringList>

namespace brivol::formats {

/// A page has room for four apparatus, those of its category.
inline constexpr std::array allSlots{1, 2, 3, 4};

/// The code of one value for an apparatus.
using ApparatusCode = QString (*)(Apparatus);

QString scoreCode(Apparatus apparatus);   ///< "Masses"
QString resultCode(Apparatus apparatus);  ///< The same in a consultation's results, where clubs are "Salt".
QString rankCode(Apparatus apparatus);    ///< "RanMas"
QString pointsCode(Apparatus apparatus);  ///< "PuntMas"
QString countedCode(Apparatus apparatus); ///< "EquipMas": the score as it counts for the team.
QString teamPointsCode(Apparatus apparatus); ///< "PuntEquipMas"
QString teamSumCode(Apparatus apparatus);    ///< "@EquipMas@PuntEquipMas"
QString combinedCode(Apparatus apparatus);   ///< "@Sal": score, rank or points, as the print dialog says.
QString difficultyCode(Apparatus apparatus); ///< "DMasses"
QString percentageCode(Apparatus apparatus); ///< "PerMasses"
QString passageCode(Apparatus apparatus);    ///< "&4/Masses": a cross when the passage is with it.

/// The six codes of a value, in the order of the apparatus.
QStringList codesOf(ApparatusCode code);

/// "[2Apa" and `ending`: a value of the apparatus in a slot. "Cat" is its picture.
QString slotCode(int slot, const QString& ending = {});
/// "[2/Apa": a cross when the passage is with the apparatus in that slot.
QString slotPassageCode(int slot);
/// "$2/E3": a column of the score sheet of the apparatus in a slot.
QString markCode(int slot, const QString& column);

/// "D-1"
QString seatName(Jury jury, int seat);
/// "$1D-1Nom": a column of the judge who has that seat.
QString seatCode(Apparatus apparatus, Jury jury, int seat, const QString& column);

} // namespace brivol::formats
