#include "computer_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace brivol::rehearsal {

bool isLongRound() {
    return qEnvironmentVariable("BRIVOL_ROUND") == "long";
}

unsigned roundSeed() {
    return qEnvironmentVariableIntValue("BRIVOL_SEED");
}

ComputerProcess::ComputerProcess(QString home) : m_home(std::move(home)) {
    QDir().mkpath(m_home);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyRead, [this] { readReports(); });
    QObject::connect(&m_process, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
        readReports();
        onEnd(status == QProcess::NormalExit && code == 0);
    });
}

ComputerProcess::~ComputerProcess() {
    m_process.disconnect();
    m_process.close();
}

void ComputerProcess::installLike(const ComputerProcess& other) {
    std::filesystem::copy(other.m_home.toStdU16String(), m_home.toStdU16String(),
                          std::filesystem::copy_options::recursive);
}

void ComputerProcess::start(const QString& file, const QStringList& role) {
    m_output.clear();
    m_process.start(QCoreApplication::applicationDirPath() + "/brivol-computer",
                    QStringList{m_home, file} + role);
    EXPECT_TRUE(m_process.waitForStarted(-1)) << qPrintable(m_process.errorString());
}

void ComputerProcess::tell(const QString& line) {
    if (isRunning())
        m_process.write((line + u'\n').toUtf8());
}

void ComputerProcess::readReports() {
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine();
        if (!line.startsWith("This plugin does not support"))
            m_output += line;
        const QString words = QString::fromUtf8(line).trimmed();
        onReport(words.section(u' ', 0, 0), words.section(u' ', 1));
    }
}

void runUntilAllHaveEnded(const std::vector<ComputerProcess*>& computers) {
    QEventLoop loop;
    QTimer silence;
    QObject::connect(&silence, &QTimer::timeout, [&] {
        for (ComputerProcess* computer : computers) {
            computer->m_output += "It hangs.\n";
            computer->m_process.kill();
        }
    });
    for (ComputerProcess* computer : computers)
        QObject::connect(&computer->m_process, &QProcess::readyRead, &silence, qOverload<>(&QTimer::start));
    silence.start(std::chrono::seconds(100));
    while (std::ranges::any_of(computers, &ComputerProcess::isRunning))
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace brivol::rehearsal
