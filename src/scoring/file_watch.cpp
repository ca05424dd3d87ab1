/*
 * Decides from the file's modification time when a look at it is due: pass() moves the state
 * between Looking and Waiting, and isDue() asks for the time only while Waiting.
 */
#include "scoring/file_watch.h"

#include <QFileInfo>

namespace brivol::scoring {

void FileWatch::start() {
    m_DataFitxer = fileTime();
    m_seenSince = m_clock();
    m_state = State::Looking;
    // Counts the extra passes as done, so with the time unchanged the first empty pass begun
    // `coarseness` later ends the looking; after wake() it takes at least twelve.
    m_PassadesBuides = extraPasses;
}

void FileWatch::wake() {
    m_state = State::Looking;
    m_PassadesBuides = 0;
}

bool FileWatch::isDue() const {
    return m_state == State::Looking || (m_state == State::Waiting && fileTime() != m_DataFitxer);
}

void FileWatch::pass(const std::function<bool()>& look) {
    const auto began = m_clock();
    const QDateTime before = observe();
    if (look()) {
        wake();
    } else if (m_PassadesBuides >= extraPasses && observe() == before && began - m_seenSince >= coarseness) {
        m_state = State::Waiting;
        m_PassadesBuides = 0;
    } else {
        m_state = State::Looking;
        ++m_PassadesBuides;
    }
}

QDateTime FileWatch::fileTime() const {
    return QFileInfo(m_path).lastModified();
}

QDateTime FileWatch::observe() {
    const QDateTime time = fileTime();
    if (time != m_DataFitxer) {
        m_DataFitxer = time;
        m_seenSince = m_clock();
    }
    return time;
}

} // namespace brivol::scoring
