#include "common/pictures.h"

// Naming the resources keeps the linker from leaving them out. The macro works in no namespace.
static void linkResources() {
    Q_INIT_RESOURCE(brivol);
}

namespace brivol {

QString resourcePath(const QString& name) {
    linkResources();
    return ":/" + name;
}

QString picturePath(Apparatus apparatus) {
    return resourcePath("apparatus/" + namesOf(apparatus).scoreField.toLower() + ".svg");
}

} // namespace brivol
