/*
 * Picks a box's caption in the given language, puts it in capitals and passes it through the
 * workbook's own name check.
 */
#include "common/text.h"
#include "exporting/sheets.h"

namespace brivol::exporting {

QString sheetName(Box box, Language language) {
    // QString::toUpper() ignores the system locale, so the capitals do not vary between machines.
    const auto upper = [language](Text id) { return text(language, id).toUpper(); };
    QString name;
    // There is no default: a value without a case would reach validSheetName() as an empty name.
    switch (box) {
    case Box::Gymnasts: name = upper(Text::Gymnasts); break;
    // The menu's caption, less its access key.
    case Box::Withdrawals: name = upper(Text::WithdrawalsMenu).mid(1); break;
    case Box::Coaches: name = upper(Text::Coaches); break;
    case Box::Judges: name = upper(Text::JudgesLowerCase); break;
    case Box::Passage: name = upper(Text::OrderOfPassage); break;
    case Box::Schedule: name = upper(Text::Schedule); break;
    case Box::Individual: name = upper(Text::Individual); break;
    case Box::Teams: name = upper(Text::Teams); break;
    case Box::Apparatus: name = upper(Text::Apparatuses); break;
    }
    return Workbook::validSheetName(name);
}

} // namespace brivol::exporting
