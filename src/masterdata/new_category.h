#pragma once

#include "data/category_apparatus.h"

namespace brivol::masterdata {

/// Gives a category that has been typed for an entry its apparatus, in the competition and in the general
/// database, adding its row where there is none. A general row of that name which belongs to another
/// discipline, or names a category group, is left as it is. Throws DatabaseError.
void storeNewCategory(Database& competition, Database& general, const QString& Categoria,
                      const CategoryApparatus& apparatus);

} // namespace brivol::masterdata
