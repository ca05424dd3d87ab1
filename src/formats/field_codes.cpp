#include "formats/field_codes.h"

namespace brivol::formats {

QString scoreCode(Apparatus apparatus) {
    return namesOf(apparatus).scoreField;
}

QString resultCode(Apparatus apparatus) {
    return apparatus == Apparatus::Masses ? "Salt" : scoreCode(apparatus);
}

QString rankCode(Apparatus apparatus) {
    return namesOf(apparatus).rankField;
}

QString pointsCode(Apparatus apparatus) {
    return "Punt" + namesOf(apparatus).suffix;
}

QString countedCode(Apparatus apparatus) {
    return namesOf(apparatus).teamField;
}

QString teamPointsCode(Apparatus apparatus) {
    return "Punt" + countedCode(apparatus);
}

QString teamSumCode(Apparatus apparatus) {
    return "@" + countedCode(apparatus) + "@" + teamPointsCode(apparatus);
}

QString combinedCode(Apparatus apparatus) {
    constexpr PerApparatus<const char*> codes{{"@Ter", "@Cab", "@Ane", "@Sal", "@Par", "@Bar"}};
    return codes[apparatus];
}

QString difficultyCode(Apparatus apparatus) {
    return "D" + scoreCode(apparatus);
}

QString percentageCode(Apparatus apparatus) {
    return "Per" + scoreCode(apparatus);
}

QString passageCode(Apparatus apparatus) {
    return "&" + QString::number(int(apparatus)) + "/" + scoreCode(apparatus);
}

QStringList codesOf(ApparatusCode code) {
    QStringList codes;
    for (const Apparatus apparatus : allApparatus)
        codes << code(apparatus);
    return codes;
}

QString slotCode(int slot, const QString& ending) {
    return "[" + QString::number(slot) + "Apa" + ending;
}

QString slotPassageCode(int slot) {
    return "[" + QString::number(slot) + "/Apa";
}

QString markCode(int slot, const QString& column) {
    return "$" + QString::number(slot) + "/" + column;
}

QString seatName(Jury jury, int seat) {
    return letterOf(jury) + ("-" + QString::number(seat));
}

QString seatCode(Apparatus apparatus, Jury jury, int seat, const QString& column) {
    return "$" + QString::number(int(apparatus)) + seatName(jury, seat) + column;
}

} // namespace brivol::formats
