#pragma once

#include <QCursor>

#include <vector>

namespace brivol::ui {

/// Shows the busy pointer while it lives. Prompts and modal windows opened meanwhile get the normal one.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

/// Suspends every BusyCursor while it lives.
class IdleCursor {
public:
    IdleCursor();
    ~IdleCursor();
    Q_DISABLE_COPY_MOVE(IdleCursor)

private:
    std::vector<QCursor> m_suspended;
};

} // namespace brivol::ui
