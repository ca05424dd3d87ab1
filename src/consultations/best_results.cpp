#include "consultations/build.h"

namespace brivol::consultations {

bool SeleccionarMillorsNotesOPunts(Database&, Database&, const ConsultationOptions&, int, const Progress&) {
    throw DatabaseError(DatabaseError::Kind::Other, "the best results are not built yet", {});
}

} // namespace brivol::consultations
