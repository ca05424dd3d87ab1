#include "scoring/file_watch.h"

#include <QFileInfo>

namespace brivol::scoring {

void FileWatch::start() {
    m_state = State::Waiting;
    m_DataFitxer = fileTime();
    m_PassadesBuides = 0;
}

void FileWatch::wake() {
    m_state = State::Looking;
    m_PassadesBuides = 0;
}

bool FileWatch::isDue() const {
    return m_state == State::Looking || (m_state == State::Waiting && fileTime() != m_DataFitxer);
}

void FileWatch::pass(const std::function<bool()>& look) {
    const QDateTime before = fileTime();
    if (look()) {
        wake();
    } else if (m_PassadesBuides >= extraPasses && fileTime() == before) {
        start();
        m_DataFitxer = before;
    } else {
        m_state = State::Looking;
        ++m_PassadesBuides;
    }
}

QDateTime FileWatch::fileTime() const {
    return QFileInfo(m_path).lastModified();
}

} // namespace brivol::scoring
