/*
 * Moves the options between the value that the window holds and the `Dades` row of a saved
 * consultation. optionsOf() lays a row over the current options, and optionFields() gives the
 * fields for a save. The thresholds change form on the way: a number in the row, a text with "%"
 * in the box.
 */
#include "consultations/options.h"

#include "common/score.h"

namespace brivol::consultations {
namespace {

/// A stored flag: ticked when the field is true, and when the file lacks the field.
bool flagOf(const Row& Dades, QAnyStringView field) {
    return !Dades.has(field) || Dades[field].toBool();
}

/// A stored threshold as its box shows it; nothing when the field is missing or empty.
std::optional<QString> thresholdOf(const Row& Dades, QAnyStringView field) {
    const Value& value = Dades.valueOrNull(field);
    if (value.isEmpty())
        return std::nullopt;
    // Fifteen significant digits drop the binary noise of a double: 79 shows as "79%" and 79.5 as
    // "79.5%".
    return QString::number(value.toDouble(), 'g', 15) + u'%';
}

/// The number at the start of a threshold's box ("79%" holds 79); nothing when it starts with none.
std::optional<double> leadingNumber(const QString& box) {
    // A sign, a blank or a point in front counts as no number, so such a box is not saved.
    if (box.isEmpty() || !box.front().isDigit())
        return std::nullopt;
    // The qualified name is needed: unqualified, the call would find this function itself and
    // recurse.
    return brivol::leadingNumber(box);
}

} // namespace

int ConsultationOptions::N() const {
    // A text that is not a whole number gives 0 as well.
    return TxNum.toInt();
}

ConsultationOptions optionsOf(const Row& Dades, ConsultationOptions current) {
    ConsultationOptions options = std::move(current);
    // Only 1 ticks this box, whereas `OpNotes` below takes any value but 0 as the choice by
    // apparatus.
    options.ChPunts = !Dades.has("SiNoPunts") || Dades["SiNoPunts"].toInt() == 1;
    options.ChPuntsCate = flagOf(Dades, "SiPuntsCate");
    options.ChPuntsApa = flagOf(Dades, "SiPuntsApa");
    options.ChExclou = flagOf(Dades, "ChExclou");
    options.ChValor = flagOf(Dades, "ChValor");
    options.ChDuplicar = flagOf(Dades, "Duplicar");
    options.ChMarcar = flagOf(Dades, "MarcarExcloses");
    options.ChPercent = flagOf(Dades, "PerPercent");
    options.ChPerMillor = flagOf(Dades, "PerMillor");
    options.byApparatus = Dades.has("OpNotes") && Dades["OpNotes"].toInt() != 0;
    options.subTeams = flagOf(Dades, "SiEquip");
    // From here on an absent value leaves the current one, unlike the flags above, which are
    // overwritten in every case.
    if (const Value& number = Dades.valueOrNull("TxNum"); !number.isEmpty())
        options.TxNum = number.toText().trimmed();
    if (const std::optional<QString> threshold = thresholdOf(Dades, "PerMin"))
        options.TxPerMin = *threshold;
    if (const std::optional<QString> threshold = thresholdOf(Dades, "PerMax"))
        options.TxPerMax = *threshold;
    return options;
}

Fields optionFields(const ConsultationOptions& options) {
    Fields fields{
        {"SiNoPunts", options.ChPunts ? 1 : 0},
        {"SiPuntsCate", options.ChPuntsCate},
        {"SiPuntsApa", options.ChPuntsApa},
        {"OpNotes", options.byApparatus ? 1 : 0},
        {"TxNum", Value(options.TxNum).orNull()},
        {"ChExclou", options.ChExclou},
        {"ChValor", options.ChValor},
        {"Duplicar", options.ChDuplicar},
        {"MarcarExcloses", options.ChMarcar},
        {"SiEquip", options.subTeams},
        {"PerPercent", options.ChPercent},
        {"PerMillor", options.ChPerMillor},
    };
    if (const std::optional<double> number = leadingNumber(options.TxPerMin))
        fields.push_back({"PerMin", *number});
    if (const std::optional<double> number = leadingNumber(options.TxPerMax))
        fields.push_back({"PerMax", *number});
    return fields;
}

} // namespace brivol::consultations
