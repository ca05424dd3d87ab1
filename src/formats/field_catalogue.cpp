/*
 * Decides which fields an element may hold, by document kind, section and audience, and translates
 * a field's label into its code. Two lists serve two ends. `offeredFields` is the choice put
 * forward, mostly picked code by code from the groups, in the order in which `OmplirCbTipus`
 * returns the labels. `ValorsVariables` joins whole groups and serves to recognise a label; there
 * the first match wins, so the order in which groups are added decides between equal labels.
 */
#include "formats/field_catalogue.h"

#include "formats/field_codes.h"
#include "formats/field_groups.h"

namespace brivol::formats {

FieldEntries& operator+=(FieldEntries& entries, const FieldEntries& more) {
    // `more` must be a different list from `entries`, as a vector may not be given a range of its
    // own elements to insert.
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

namespace {

using enum DocumentKind;

bool isOneOf(DocumentKind kind, std::initializer_list<DocumentKind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool isBodyOf(const FieldContext& context, DocumentKind kind) {
    return context.kind == kind && context.section == Section::Body;
}

/// The entries of `group` that have these codes, in the order of the codes.
FieldEntries pick(const FieldEntries& group, const QStringList& codes) {
    FieldEntries picked;
    for (const QString& code : codes) {
        // Each code must be in the group, which only a build with assertions checks. Where a group
        // holds a code twice, its first entry is taken.
        const auto found = std::ranges::find(group, code, &FieldEntry::code);
        Q_ASSERT(found != group.end());
        picked.push_back(*found);
    }
    return picked;
}

QStringList slotCodes(const QString& ending) {
    QStringList codes;
    for (const int slot : allSlots)
        codes << slotCode(slot, ending);
    return codes;
}

/// The six codes of a value and the code of their total.
QStringList withTotal(ApparatusCode code, const QString& total) {
    return codesOf(code) << total;
}

QStringList personCodes() {
    return {"Cognoms", "Dataneix", "$Any", "Licencia", "Categoria"};
}

QStringList entryCodes() {
    return personCodes() + QStringList{"Club", "Fed", "Dorsal", "Grup"};
}

/// What the row of an individual or apparatus classification begins with.
QStringList classifiedCodes(const FieldContext& context) {
    // A consultation leaves out `Fed`, `Dorsal` and `Grup`: 5 + 1 + 1 = 7 codes, against 9 + 1 =
    // 10 in a competition.
    return (context.consultation ? personCodes() << "Club" : entryCodes()) << "$Classificacio";
}

FieldEntries generalPageOffers(DocumentKind kind) {
    FieldEntries offers = groups::generalPage();
    if (!isOneOf(kind, {GeneralGim, GeneralEquip, GeneralJutges, GeneralEntrena}))
        std::erase_if(offers, [](const FieldEntry& entry) {
            return entry.code == "$LlistatGeneralOrdre" || entry.code == "$LlistatGeneralSelec";
        });
    const FieldEntries clock = groups::clock();
    // The clock goes in after the first entry, whichever that is, so the list must not be empty at
    // this point.
    offers.insert(offers.begin() + 1, clock.begin(), clock.end());
    return offers;
}

QStringList optionCodes() {
    return {"1", "2", "3", "4", "5", "6"};
}

// The order here becomes the order of the offers, since `pick` follows the codes. A code added
// here must be in one of the three groups that `pageOffers` joins.
QStringList consultationPageCodes(DocumentKind kind) {
    QStringList codes{"Titol", "Concurs", "DATA ACTUAL", "HORA ACTUAL"};
    codes << optionCodes() << "ORDRE";
    if (kind != Aparells)
        codes << "VALOR";
    return codes + QStringList{"ConsultaCompeticio", "ConsultaLloc", "ConsultaDate"};
}

QStringList competitionPageCodes(DocumentKind kind) {
    QStringList codes = kind == LlistatPas ? slotCodes("Cat") : QStringList();
    codes << "Titol";
    if (isOneOf(kind, {Individual, Aparells, Equips}))
        codes << "SUBDIVISIO";
    codes += QStringList{"Concurs", "DATA ACTUAL", "Data", "HORA ACTUAL", "Lloc"};
    if (isOneOf(kind, {Individual, Aparells, Equips, Jutgesses, LlistatGim, LlistatBaixes}))
        codes << "$nBaixes";
    if (isOneOf(kind, {LlistatPas, LlistatPaper}))
        codes += QStringList{"$Subdivisio", "$HCompeticio"};
    codes << optionCodes();
    if (kind == Jutgesses)
        codes << "ORDRE";
    if (isOneOf(kind, {Individual, Equips}))
        codes << "VALOR" << slotCodes("Cat");
    return codes;
}

FieldEntries pageOffers(const FieldContext& context) {
    if (tablesOf(context.kind).family == DocumentFamily::GeneralListing)
        return generalPageOffers(context.kind);

    FieldEntries offers;
    // For these same two kinds the page frame draws the apparatus picture beside the title. It
    // comes first among the page's own offers.
    if (isOneOf(context.kind, {Aparells, LlistatPaper}))
        offers = pick(groups::apparatusClassification(context), {codeOf(ElementKind::ApparatusPicture)});
    FieldEntries page = groups::competitionPage(context);
    page += groups::clock();
    page += groups::slotPictures();
    return offers += pick(page, context.consultation ? consultationPageCodes(context.kind)
                                                     : competitionPageCodes(context.kind));
}

FieldEntries individualOffers(const FieldContext& context) {
    const FieldEntries entry = groups::entry(context);
    // Two values with six codes and a total each make 14 codes. A competition offers them after
    // the slots' results; a consultation puts `NumCom` before them and the points and combined
    // codes after.
    const QStringList results = withTotal(scoreCode, "Total") + withTotal(rankCode, "RanTot");
    FieldEntries offers = pick(entry, classifiedCodes(context));
    if (!context.consultation) {
        offers += groups::slotResults();
        return offers += pick(entry, results + QStringList{"$Diferencial"});
    }
    offers += pick(entry, QStringList{"NumCom"} << results << withTotal(pointsCode, "PuntTot")
                                                << codesOf(combinedCode) << "$Diferencial");
    return offers += groups::difficulties();
}

FieldEntries apparatusOffers(const FieldContext& context) {
    // The row mixes codes from both groups, so they are joined before picking; for a code in both,
    // the entry's version wins.
    FieldEntries entries = groups::entry(context);
    entries += groups::apparatusClassification(context);
    const QStringList values = context.consultation
                                   ? QStringList{"NUM NOTES", "NOTES APARELLS", "PUNTS APARELLS"}
                                   : QStringList{"NOTES APARELLS", "[NotaD", "[NotaA", "[NotaE", "[Penal"};
    FieldEntries offers =
        pick(entries, classifiedCodes(context) + values + QStringList{"RanTot", "$Diferencial"});
    if (context.consultation)
        offers += groups::apparatusDifficulties();
    return offers;
}

FieldEntries teamOffers(const FieldContext& context) {
    // Both audiences start with the same three codes and name the gymnast's own only after the
    // team's sums. `$Diferencial` closes either list; `pick` compares whole codes, so it is not
    // confused with `$Diferencial Equip`.
    QStringList codes{"$Classificacio", "Club", "Fed"};
    if (context.consultation) {
        codes << codesOf(teamSumCode) << QStringList{"Clasmillor", "PuntEquipTotal", "$Diferencial Equip"};
        codes << personCodes() << "NumCom" << withTotal(scoreCode, "Total");
        codes << withTotal(countedCode, "EquipTot") << withTotal(rankCode, "RanTot");
        codes << withTotal(pointsCode, "PuntTot") << withTotal(teamPointsCode, "PuntEquipTot");
        codes << codesOf(combinedCode);
    } else {
        codes << slotCodes("") << codesOf(teamSumCode);
        codes << QStringList{"PenEquip", "Clasmillor", "$Diferencial Equip"};
        codes << personCodes() << QStringList{"Dorsal", "Grup"} << slotCodes("Agr");
        codes << withTotal(scoreCode, "Total") << codesOf(countedCode) << withTotal(rankCode, "RanTot");
        codes << codesOf(combinedCode) << "EquipTot";
    }
    FieldEntries entries = groups::entry(context);
    entries += groups::teams(context);
    return pick(entries, codes << "$Diferencial");
}

FieldEntries judgesScoresOffers(const FieldContext& context) {
    if (context.consultation) {
        FieldEntries offers = groups::consultationResults();
        offers += groups::difficulties();
        return offers += groups::groupedDifficulties(context);
    }
    const FieldEntries entry = groups::entry(context);
    FieldEntries offers = pick(entry, entryCodes());
    // Goes slot by slot, so that a slot's picture stands right before its marks; the total follows
    // the last slot.
    for (const int slot : allSlots) {
        offers += pick(groups::slotPictures(), {slotCode(slot, "Cat")});
        offers += groups::marksOfSlot(slot);
    }
    return offers += pick(entry, {"Total", "$Diferencial"});
}

FieldEntries valueOffers(const FieldContext& context) {
    switch (context.kind) {
    case Individual: return individualOffers(context);
    case Aparells: return apparatusOffers(context);
    case Equips: return teamOffers(context);
    case Jutgesses: return judgesScoresOffers(context);
    case LlistatGim:
    case LlistatBaixes: return pick(groups::entry(context), entryCodes() << "$NoEquip");
    case LlistatEquip: return pick(groups::entry(context), {"Club", "Fed"});
    case LlistatPaper: return pick(groups::entry(context), {"Dorsal", "Cognoms", "Categoria", "Club"});
    case LlistatEntrena: return groups::coaches();
    case LlistatJut: return groups::judges();
    case LlistatGrup: return groups::entryGroups();
    case LlistatPenal: return groups::penalties();
    case LlistatPas: return groups::passage();
    // Kinds without a case, such as `GeneralGim`, end here. Because of the `default`, compilers do
    // not usually warn of a missing case, so a new kind with fields of its own needs a line above.
    default: return groups::generalRecord(context.kind);
    }
}

FieldEntries bodyOffers(const FieldContext& context) {
    FieldEntries offers;
    // Flags open the list: the whole group for `GeneralEquip`, none for the six kinds named below,
    // and the code of `Flag` alone for the others.
    if (context.kind == GeneralEquip)
        offers = groups::flags();
    else if (!isOneOf(context.kind,
                      {GeneralCateGim, GeneralCateJut, GeneralCateEnt, LlistatGrup, LlistatPenal, Timing}))
        offers = pick(groups::flags(), {codeOf(ElementKind::Flag)});
    offers += valueOffers(context);
    if (context.kind == LlistatJut)
        offers += groups::judgeSeats();
    if (context.kind == GeneralCateGim)
        offers += groups::categoryDifficulties();
    return offers;
}

/// Where two labels are the same, the group of the narrower use comes first, and wins.
FieldEntries competitionEntries(const FieldContext& context) {
    FieldEntries entries = groups::competitionPage(context);
    // Added for this body alone, and early, so that its labels win over equal ones in the groups
    // below without changing how other documents are read.
    if (isBodyOf(context, LlistatPas))
        entries += groups::passage();
    for (const auto group :
         {groups::penalties, groups::entryGroups, groups::judges, groups::judgeSeats, groups::coaches})
        entries += group();
    for (const int slot : allSlots)
        entries += groups::marksOfSlot(slot);
    entries += groups::teams(context);
    entries += groups::apparatusClassification(context);
    if (context.consultation) {
        if (context.kind == Jutgesses)
            entries += groups::consultationResults();
        entries += groups::difficulties();
        entries += groups::groupedDifficulties(context);
        entries += groups::apparatusDifficulties();
    }
    // The entry's group goes last, so an equal label in any group above is found before it.
    return entries += groups::entry(context);
}

} // namespace

FieldEntries ValorsVariables(const FieldContext& context) {
    // Element kinds, flags, clock and slot pictures come before the document's own groups, so they
    // win where labels are equal.
    FieldEntries entries = groups::elementKinds(context);
    for (const auto group : {groups::flags, groups::clock, groups::slotPictures})
        entries += group();
    if (tablesOf(context.kind).family != DocumentFamily::GeneralListing)
        return entries += competitionEntries(context);

    // The record comes before the page's fields and wins over them where labels match. It is added
    // whatever the section.
    entries += groups::generalRecord(context.kind);
    if (isBodyOf(context, GeneralCateGim))
        entries += groups::categoryDifficulties();
    return entries += groups::generalPage();
}

FieldEntries offeredFields(const FieldContext& context) {
    FieldEntries offers = groups::elementKinds(context);
    if (context.section == Section::Page)
        return offers += pageOffers(context);
    // A logo is offered on the page only. The filter runs before the body's fields are added, so
    // it touches just the element kinds.
    std::erase_if(offers,
                  [](const FieldEntry& entry) { return kindOfCode(entry.code) == ElementKind::Logo; });
    return offers += bodyOffers(context);
}

QStringList OmplirCbTipus(const FieldContext& context, Language language) {
    QStringList labels;
    for (const FieldEntry& entry : offeredFields(context))
        labels << entry.label.in(language);
    return labels;
}

QString codeOfLabel(const FieldContext& context, Language language, const QString& label,
                    const QString& storedCode) {
    const FieldEntries entries = ValorsVariables(context);
    // A label that matches none, such as one written in another language, leaves the stored code
    // in place, so the element keeps its field. The first match is taken, which is what gives the
    // order of the groups its effect.
    const auto found = std::ranges::find_if(
        entries, [&](const FieldEntry& entry) { return entry.label.in(language) == label; });
    return found == entries.end() ? storedCode : found->code;
}

bool isGroupedLabel(const QString& label, Language language) {
    // The start of the label alone decides, so it has to be in the same `language` as the prefix.
    return label.startsWith(groupPrefix().in(language));
}

std::optional<ChosenField> AssignarCampsALesVariables(const FieldContext& context, Language language,
                                                      const QString& label, const QString& typedText,
                                                      const QString& pictureName, const QString& storedCode) {
    const QString code = codeOfLabel(context, language, label, storedCode);
    // The code decides which text goes with it: the typed words, the picture's name or, for other
    // kinds, the label itself. An empty picture name gives no field at all, while an empty typed
    // text is accepted.
    switch (kindOfCode(code)) {
    case ElementKind::FixedText: return ChosenField{code, typedText};
    case ElementKind::PictureFile:
        return pictureName.isEmpty() ? std::nullopt : std::optional(ChosenField{code, pictureName});
    default: return ChosenField{code, label};
    }
}

} // namespace brivol::formats
