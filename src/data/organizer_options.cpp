/*
 * Carries OrganizerOptions to and from the settings, with the same keys and tables serving both
 * directions. Reading starts from the struct's initial values and replaces what the settings
 * supply; writing stores every option. The role is spread over two keys, the refresh and the
 * terminal, which have to be read together.
 */
#include "data/organizer_options.h"

#include "common/score.h"

namespace brivol {
namespace {

constexpr auto refreshKey = "LlistatCompe/Actualitzar";
constexpr auto intervalKey = "LlistatCompe/ActualitzarIntervar";
constexpr auto roleKey = "LlistatCompe/Terminal";

// Pairs a key with a pointer to member, so that one loop in read and one in write serve every
// switch in the table.
struct Switch {
    const char* key;
    bool OrganizerOptions::*value;
};

constexpr Switch switches[] = {
    {"LlistatCompe/NoModificarNotes", &OrganizerOptions::NoModificarNotes},
    {"LlistatCompe/ConvertDeduccio", &OrganizerOptions::ConvertDeduccio},
    {"LlistatCompe/SumarNotesArtistic", &OrganizerOptions::SumarNotesArtistic},
    {"LlistatCompe/SumarNotesExecucio", &OrganizerOptions::SumarNotesExecucio},
    {"LlistatCompe/Solicitar", &OrganizerOptions::Solicitar},
    {"LlistatCompe/PasarOrdrePas", &OrganizerOptions::PasarOrdrePas},
    {"LlistatCompe/Panel", &OrganizerOptions::MostrarPanel},
    {"LlistatCompe/Monitor", &OrganizerOptions::Monitor},
    {"LlistatCompe/OcultarAparells", &OrganizerOptions::OcultarAparells},
};

QString keyOf(Permission permission) {
    // Endings stand in the order of Permission, whose number picks one: Groups is 4 and gives
    // `LlistatCompe/OcultarGrup`. Reordering either alone would attach stored permissions to the
    // wrong functions.
    constexpr std::array<const char*, allPermissions.size()> endings{"",     "Entrena", "Jut",   "Rotacio",
                                                                     "Grup", "Penal",   "Sortir"};
    return QString("LlistatCompe/Ocultar") + endings.at(int(permission));
}

/// Despite their names, these keys grant: 0, or any text that is no number, denies.
bool denies(const Settings& settings, const QString& key) {
    return leadingInteger(settings.text(key, "1")) == 0;
}

} // namespace

OrganizerOptions OrganizerOptions::read(const Settings& settings, const OrganizerOptions& previous) {
    OrganizerOptions options;
    // Unless the refresh is 1, the stored role is ignored and the computer stands alone. With it,
    // a role of 2 or more is Apparatus and anything lower is Control.
    if (settings.number(refreshKey) == 1)
        options.Terminal = settings.number(roleKey) > 1 ? TerminalRole::Apparatus : TerminalRole::Control;
    // Zero or a negative number leaves the initial 5 seconds, not the previous interval.
    if (const int seconds = settings.number(intervalKey); seconds > 0)
        options.ActualitzarIntervar = seconds;
    for (const auto& [key, value] : switches) {
        // An empty text leaves the initial value, not the one in `previous`: ConvertDeduccio then
        // stays true.
        if (!settings.text(key).isEmpty())
            options.*value = settings.flag(key, previous.*value);
    }
    for (const Permission permission : allPermissions) {
        if (denies(settings, keyOf(permission)))
            options.denied.insert(permission);
    }
    for (const Apparatus apparatus : allApparatus)
        options.SenseAcces[apparatus] = denies(settings, namesOf(apparatus).servedSetting);
    return options;
}

void OrganizerOptions::write(Settings& settings) const {
    settings.set(refreshKey, int(Actualitzar()));
    // StandAlone is stored as role 1 with the refresh at 0, which reads back as StandAlone.
    settings.set(roleKey, int(std::max(Terminal, TerminalRole::Control)));
    settings.set(intervalKey, ActualitzarIntervar);
    for (const auto& [key, value] : switches)
        settings.set(key, int(this->*value));
    // Stored in the granting sense that denies() expects: 1 allows, 0 denies.
    for (const Permission permission : allPermissions)
        settings.set(keyOf(permission), int(allows(permission)));
    for (const Apparatus apparatus : allApparatus)
        settings.set(namesOf(apparatus).servedSetting, int(serves(apparatus)));
}

} // namespace brivol
