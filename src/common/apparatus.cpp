/*
 * Turns stored numbers and letters into apparatus and juries, and builds the field names that
 * belong to each. The names of an apparatus come from one stem, and are made once, on first use.
 */
#include "common/apparatus.h"

#include "common/text.h"

namespace brivol {
namespace {

ApparatusNames makeNames(Text name, const QString& stem, const QString& settingStem) {
    // "Masses" gives "Mas", and so "RanMas" and "DesMasI". Only the setting is spelt with another
    // stem, "Maces".
    const QString suffix = stem.first(3);
    return {.name = name,
            .suffix = suffix,
            .scoreField = stem,
            .rankField = "Ran" + suffix,
            .teamField = "Equip" + suffix,
            .finalsField = "Q" + suffix,
            .groupField = "Des" + suffix,
            .individualField = "Des" + suffix + "I",
            .memberField = "Apa" + suffix,
            .servedSetting = "LlistatCompe/Ocultar" + settingStem};
}

} // namespace

std::optional<Apparatus> apparatusFromNumber(int number) {
    if (number < 1 || number > int(allApparatus.size()))
        return std::nullopt;
    return Apparatus(number);
}

const ApparatusNames& namesOf(Apparatus apparatus) {
    // The order must follow the numbers of Apparatus, since PerApparatus finds a value by its
    // number less one.
    static const PerApparatus<ApparatusNames> names{{
        makeNames(Text::Rope, "Corda", "Corda"),
        makeNames(Text::Hoop, "Aro", "Aro"),
        makeNames(Text::Ball, "Pilota", "Pilota"),
        makeNames(Text::Clubs, "Masses", "Maces"),
        makeNames(Text::Ribbon, "Cinta", "Cinta"),
        makeNames(Text::FreeHands, "Mans", "Mans"),
    }};
    return names[apparatus];
}

QChar letterOf(Jury jury) {
    // The letters stand in the order of the jury numbers: A is 2 and so has index 1.
    return QStringView(u"DAE")[int(jury) - 1];
}

std::optional<Jury> juryFromLetter(QChar letter) {
    for (const Jury jury : allJuries) {
        // Case counts: "d" finds no jury.
        if (letterOf(jury) == letter)
            return jury;
    }
    return std::nullopt;
}

QString markField(Jury jury, int seat) {
    return letterOf(jury) + QString::number(seat);
}

} // namespace brivol
