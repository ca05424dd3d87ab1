/*
 * Leads the operator through an import in a fixed order: choose the file, confirm the change,
 * inspect the store, ask about media, import. Each refusal before the import returns nothing, and
 * a `DatabaseError` from inspecting or importing goes to `reportImportFailure`, so the caller gets
 * a value only after a finished import.
 */
#include "scoreboard/windows/layout_importing.h"

#include "common/text.h"
#include "scoreboard/layout_import.h"

namespace brivol::scoreboard {
namespace {

QString importTitle(const Workstation& station) {
    return station.text(Text::Control) + ' ' + station.text(Text::Import);
}

} // namespace

void reportImportFailure(const Workstation& station, const DatabaseError& error) {
    station.prompts().show({importTitle(station),
                            station.text(Text::ScreenImportFailed) + "\n\n" + station.explanation(error),
                            Severity::Critical});
}

std::optional<ImportDone> importLayoutStore(Workstation& station) {
    Prompts& prompts = station.prompts();
    const QString chosen =
        prompts.fileToOpen({.title = station.text(Text::Import) + ' ' + station.text(Text::Format),
                            .description = station.text(Text::Files) + " Brivol",
                            .extension = "mdb",
                            .name = "RScreen.mdb",
                            .onlyName = true});
    if (chosen.isEmpty() || !isImportable(chosen, station.folder()))
        return std::nullopt;
    if (prompts.show({importTitle(station), station.text(Text::ChangeScreenSettingsQuestion),
                      Severity::Warning, Buttons::YesNo, Answer::No}) != Answer::Yes)
        return std::nullopt;
    try {
        // Inspecting comes before the media question, which depends on the number of resources
        // found. With none, the question is skipped and `media` is false. Answering No to it still
        // imports the store, only without media, and the source is handed over by move and must
        // not be used afterwards.
        ImportSource source = inspectStore(chosen, station.access());
        const bool media =
            source.resources > 0 &&
            prompts.show({importTitle(station), station.text(Text::ImportResourceFilesQuestion),
                          Severity::Information, Buttons::YesNo}) == Answer::Yes;
        importStore(std::move(source), station.folder(), media);
        return ImportDone{media};
    } catch (const DatabaseError& error) {
        reportImportFailure(station, error);
        return std::nullopt;
    }
}

} // namespace brivol::scoreboard
