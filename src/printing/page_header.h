#pragma once

#include "printing/job.h"

namespace brivol::printing {

/// Draws the page elements of the job's format on the current page.
void FORMATDOCUMENT(Job& job);

} // namespace brivol::printing
