#include "data/locked_files.h"
#include "data/program_folder.h"
#include "support/test_computer.h"

#include <QTimeZone>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace brivol::test {
namespace {

using enum DatabaseError::Kind;
using namespace std::chrono_literals;

/// One computer as the lock files see it, with a clock that moves only when told.
class Site : public LockSite {
public:
    explicit Site(QString host, qint64 process = 100) : m_self{std::move(host), process, "boot/1"} {}

    LockHolder self() const override { return m_self; }
    bool isRunning(const LockHolder& holder) const override { return running.contains(holder.process); }
    std::chrono::steady_clock::time_point now() const override { return time; }
    QDateTime timeOfDay() const override { return day; }
    int createNew(const QByteArray& path) const override {
        if (beforeCreate)
            beforeCreate(path);
        return LockSite::createNew(path);
    }

    std::set<qint64> running{100};
    /// What other computers do just before this one makes a file.
    std::function<void(const QByteArray&)> beforeCreate;
    std::chrono::steady_clock::time_point time{};
    QDateTime day{QDate(2026, 3, 14), QTime(10, 42, 5), QTimeZone::utc()};

private:
    LockHolder m_self;
};

/// A computer on a share that speaks SFTP version 3, which has no status for a file that is there: a create
/// that meets one fails with EPERM.
class SftpSite : public Site {
public:
    using Site::Site;

    int createNew(const QByteArray& path) const override {
        if (!refusesAll && !QFile::exists(path))
            return Site::createNew(path);
        if (releasedMeanwhile)
            QFile::remove(path);
        errno = EPERM;
        return -1;
    }

    bool releasedMeanwhile = false; ///< The lock file goes just after a create has met it.
    bool refusesAll = false;        ///< No file can be made in the folder.
};

/// A computer on a share that does not keep the lock files that it makes.
class DroppingSite : public Site {
public:
    using Site::Site;

    int createNew(const QByteArray& path) const override {
        const int file = Site::createNew(path);
        if (file >= 0 && path.endsWith(lockFileSuffix.toLatin1()))
            ::unlink(path.constData());
        return file;
    }
};

class LockFileTest : public testing::Test {
protected:
    /// A computer that does not wait: a lock is reported at once.
    Database computer(const std::shared_ptr<Site>& site) {
        return Database::open(file.path(), {pc.station.access().password, 0ms, site});
    }
    QString lockPath() const { return file.path() + lockFileSuffix.toString(); }
    static void leaveFile(const QString& path, const QByteArray& content) {
        QFile lock(path);
        ASSERT_TRUE(lock.open(QFile::WriteOnly | QFile::NewOnly));
        lock.write(content);
    }
    void leaveLockFile(const QByteArray& content) const { leaveFile(lockPath(), content); }
    /// What opening the file and reading it throws, with the engine's description.
    std::pair<std::optional<DatabaseError::Kind>, QString> outcome(const std::shared_ptr<Site>& site) {
        try {
            computer(site).queryValue("SELECT count(*) FROM gim");
            return {};
        } catch (const DatabaseError& error) {
            return {error.kind(), error.description()};
        }
    }

    /// Looks at the file every second for `time`, as the follow-up does, finding it locked each time.
    void keepLooking(const std::shared_ptr<Site>& site, std::chrono::seconds time) {
        for (auto looked = 0s; looked < time; looked += 1s) {
            site->time += 1s;
            ASSERT_EQ(outcome(site).first, Locked) << "after " << looked.count() + 1 << " s";
        }
    }

    /// Expects the lock file to be waited for, the wait saying `said`, until this computer has seen it for
    /// `after`, and then broken.
    void expectBrokenAfter(const std::shared_ptr<Site>& site, std::chrono::seconds after,
                           const std::string& said) {
        const auto [kind, description] = outcome(site);
        EXPECT_EQ(kind, Locked);
        EXPECT_THAT(description.toStdString(), testing::HasSubstr(said));
        keepLooking(site, after - 1s);
        site->time += 1s;
        EXPECT_EQ(outcome(site).first, std::nullopt);
        EXPECT_FALSE(QFile::exists(lockPath()));
    }

    /// What the user is told when opening the file and reading it fails.
    QString explained(const std::shared_ptr<Site>& site) {
        try {
            computer(site).queryValue("SELECT count(*) FROM gim");
            return {};
        } catch (const DatabaseError& error) {
            return error.explanation(Language::English);
        }
    }

    TestComputer pc;
    Database& file = pc.newCompetition();
    std::shared_ptr<Site> here = std::make_shared<Site>("hall-1");
    std::shared_ptr<Site> there = std::make_shared<Site>("hall-2");
};

TEST_F(LockFileTest, WhileOneComputerWorksNoOtherReadsAndTheNextSeesItsWrites) {
    Database first = computer(here);
    Database second = computer(there);
    {
        Transaction write(first);
        first.insert("gim", {{"Cognoms", "Ana"}});
        EXPECT_TRUE(QFile::exists(lockPath()));
        const auto [kind, description] = outcome(there);
        EXPECT_EQ(kind, Locked);
        EXPECT_THAT(description.toStdString(), testing::HasSubstr("process 100 of computer hall-1"));
        write.commit();
    }
    EXPECT_FALSE(QFile::exists(lockPath()));
    EXPECT_EQ(second.queryValue("SELECT count(*) FROM gim"), 1);
    EXPECT_FALSE(QFile::exists(lockPath()));
}

TEST_F(LockFileTest, ALockFileOfAProcessThatIsGoneFromThisComputerIsBrokenAtOnceAndOneOfAnotherBootIsAged) {
    const QByteArray gone =
        "Brivol RG lock file\nhost=hall-1\nprocess=55\nstart=boot/1\nholder=x\nrefreshed=0\n";
    leaveLockFile(gone);
    EXPECT_EQ(outcome(here).first, std::nullopt);
    EXPECT_FALSE(QFile::exists(lockPath()));

    // A clone of this computer's name, or this computer before a reboot: its process may be alive there.
    leaveLockFile(QByteArray(gone).replace("boot/1", "boot-2/1"));
    EXPECT_EQ(outcome(here).first, Locked);
    keepLooking(here, LockFile::staleAfter - 1s);
    here->time += 1s;
    EXPECT_EQ(outcome(here).first, std::nullopt);
}

TEST_F(LockFileTest, AnotherHostsLockFileIsWaitedForUntilItHasStayedUnchangedForLong) {
    const QByteArray far = "Brivol RG lock file\nhost=far\nprocess=55\nstart=boot/1\nholder=x\nrefreshed=";
    leaveLockFile(far + "0\n");
    const auto [kind, description] = outcome(here);
    EXPECT_EQ(kind, Locked);
    EXPECT_THAT(description.toStdString(), testing::HasSubstr("process 55 of computer far"));

    // A refresh starts the count again.
    keepLooking(here, LockFile::staleAfter - 1s);
    QFile lock(lockPath());
    ASSERT_TRUE(lock.open(QFile::WriteOnly));
    lock.write(far + "1\n");
    lock.close();
    keepLooking(here, LockFile::staleAfter);
    here->time += 1s;
    EXPECT_EQ(outcome(here).first, std::nullopt);
    EXPECT_FALSE(QFile::exists(lockPath()));

    // An operator who is told of it, waits and tries again: the same take, seen long after, is stale.
    leaveLockFile(far + "2\n");
    EXPECT_EQ(outcome(here).first, Locked);
    here->time += LockFile::staleAfter;
    EXPECT_EQ(outcome(here).first, std::nullopt);
    EXPECT_FALSE(QFile::exists(lockPath()));
}

TEST_F(LockFileTest, ALaterTransactionOfALiveHolderIsNotTakenForTheLockFileSeenBefore) {
    Database holder = computer(here);
    const auto work = [&](const auto& meanwhile) {
        Transaction write(holder);
        holder.insert("gim", {{"Cognoms", "Ana"}});
        meanwhile();
        write.commit();
    };
    // Seen for a long while, then again in the next transaction, a little later.
    work([&] { keepLooking(there, LockFile::staleAfter - 5s); });
    work([&] { keepLooking(there, 10s); });
    // Seen once, then again after a long idle time.
    there->time += LockFile::staleAfter;
    work([&] { EXPECT_EQ(outcome(there).first, Locked); });
    EXPECT_EQ(holder.queryValue("SELECT count(*) FROM gim"), 3);
}

TEST_F(LockFileTest, OnAShareThatSaysNotPermittedForAFileThatIsThereTheLockFileIsStillJudged) {
    const auto sftp = std::make_shared<SftpSite>("hall-1");
    leaveLockFile("Brivol RG lock file\nhost=far\nprocess=55\nstart=boot/1\nholder=x\nrefreshed=0\n");
    expectBrokenAfter(sftp, LockFile::staleAfter, "process 55 of computer far");

    // Released by its holder between the create and the look at it: the folder takes files, so it is tried
    // again.
    leaveLockFile("Brivol RG lock file\nhost=hall-2\nprocess=7\nstart=boot/1\nholder=y\nrefreshed=0\n");
    sftp->releasedMeanwhile = true;
    EXPECT_EQ(outcome(sftp).first, std::nullopt);

    sftp->refusesAll = true;
    const auto [failure, why] = outcome(sftp);
    EXPECT_EQ(failure, CannotWrite);
    EXPECT_THAT(why.toStdString(), testing::HasSubstr("cannot make the lock file"));
    EXPECT_THAT(why.toStdString(), testing::HasSubstr(std::strerror(EPERM)));
    EXPECT_FALSE(QFile::exists(lockPath()));
}

TEST_F(LockFileTest, AStaleLockFileIsDeletedOnlyUnderTheBreakersFileAndOnlyAsItWasJudged) {
    const QByteArray dead =
        "Brivol RG lock file\nhost=hall-1\nprocess=55\nstart=boot/1\nholder=x\nrefreshed=0\n";
    const QString breaker = lockPath() + "-break";

    // Another computer is breaking it: it is waited for, and its breaker's file is broken by the same rules.
    const QByteArray far = "Brivol RG lock file\nhost=far\nprocess=9\nstart=boot/1\nholder=z\nrefreshed=0\n";
    for (const QByteArray& breaking : {far, QByteArray(dead).replace("55", "56")}) {
        leaveLockFile(dead);
        leaveFile(breaker, breaking);
        if (breaking == far)
            expectBrokenAfter(here, LockFile::breakerStaleAfter, "another computer is breaking");
        else
            EXPECT_EQ(outcome(here).first, std::nullopt);
        EXPECT_FALSE(QFile::exists(lockPath()));
        EXPECT_FALSE(QFile::exists(breaker));
    }

    // A slow breaker: by the time it holds the breaker's file, another has broken the stale one and taken
    // the lock.
    leaveLockFile(dead);
    const QByteArray live =
        "Brivol RG lock file\nhost=hall-2\nprocess=7\nstart=boot/1\nholder=y\nrefreshed=0\n";
    bool overtaken = false;
    here->beforeCreate = [&](const QByteArray& path) {
        if (path.endsWith("-break") && !std::exchange(overtaken, true)) {
            QFile::remove(lockPath());
            leaveLockFile(live);
        }
    };
    const auto [kind, description] = outcome(here);
    EXPECT_TRUE(overtaken);
    EXPECT_EQ(kind, Locked);
    EXPECT_THAT(description.toStdString(), testing::HasSubstr("process 7 of computer hall-2"));
    EXPECT_EQ(contentsOf(lockPath()), live);
    EXPECT_FALSE(QFile::exists(breaker));
}

TEST_F(LockFileTest, ALockFileOfNonsenseIsReportedAndBrokenOnlyOnceItHasLongStayedSo) {
    // An empty one was left by a taker killed before it wrote its holder.
    for (const auto& [nonsense, after] :
         {std::pair{QByteArray(), LockFile::emptyStaleAfter},
          {QByteArray("\xff\x00 not a lock", 14), LockFile::staleAfter},
          {QByteArray("Brivol RG lock file\nhost=\nprocess=-3\n"), LockFile::staleAfter}}) {
        SCOPED_TRACE(nonsense.toStdString());
        leaveLockFile(nonsense);
        const auto [kind, description] = outcome(here);
        EXPECT_EQ(kind, Locked);
        EXPECT_THAT(description.toStdString(), testing::HasSubstr("names no holder"));
        // Sightings far apart do not add up: it names no take, so another may have come between them.
        here->time += after + LockSite::sightingGap;
        EXPECT_EQ(outcome(here).first, Locked);
        keepLooking(here, after - 1s);
        here->time += 1s;
        EXPECT_EQ(outcome(here).first, std::nullopt);
    }
}

TEST_F(LockFileTest, AnEmptyLockFileLeftByAKilledTakerGivesWayBeforeTheComputersWaitingForItGiveUp) {
    class RealClock : public Site {
    public:
        using Site::Site;
        std::chrono::steady_clock::time_point now() const override {
            return std::chrono::steady_clock::now();
        }
    };
    const auto clocked = std::make_shared<RealClock>("hall-1");
    Database waiter =
        Database::open(file.path(), {pc.station.access().password, DatabaseAccess().lockWait, clocked});
    // Another computer holds the file; a while into the wait it is done, and the next taker is killed
    // before it writes its holder.
    leaveLockFile("Brivol RG lock file\nhost=hall-2\nprocess=7\nstart=boot/1\nholder=y\nrefreshed=0\n");
    const auto waitBegan = std::chrono::steady_clock::now();
    bool left = false;
    clocked->beforeCreate = [&](const QByteArray&) {
        if (std::chrono::steady_clock::now() - waitBegan >= 500ms && !std::exchange(left, true)) {
            QFile::remove(lockPath());
            leaveLockFile({});
        }
    };
    EXPECT_NO_THROW(Transaction(waiter).commit());
    EXPECT_TRUE(left);
    EXPECT_FALSE(QFile::exists(lockPath()));
}

/// A computer whose share holds up what it writes into a lock file that it has just made, while others act;
/// with `refusesWrites`, it then refuses it, as a share does to a file deleted under an open handle.
class SlowSite : public Site {
public:
    using Site::Site;
    int createNew(const QByteArray& path) const override {
        const int made = Site::createNew(path);
        if (made < 0 || !meanwhile)
            return made;
        const int held = refusesWrites ? ::open(path.constData(), O_RDONLY) : made;
        if (refusesWrites)
            ::close(made);
        std::exchange(meanwhile, {})();
        return held;
    }
    mutable std::function<void()> meanwhile;
    bool refusesWrites = false;
};

/// Has `other` break the empty lock file that `slow` has just made, once it has seen it so long, and take
/// it; and then release it, when told.
void brokenWhileEmpty(SlowSite& slow, Site& other, LockFile& otherLock, bool released = false) {
    slow.meanwhile = [&other, &otherLock, released] {
        EXPECT_EQ(otherLock.take(), LockFile::Outcome::Busy);
        other.time += LockFile::emptyStaleAfter;
        EXPECT_EQ(otherLock.take(), LockFile::Outcome::Taken);
        if (released)
            otherLock.release();
    };
}

TEST_F(LockFileTest, ATakerTooSlowToWriteItsHolderLosesOnlyItsTurnWhenItsEmptyLockFileIsBroken) {
    const auto slow = std::make_shared<SlowSite>("hall-1");
    LockFile slowLock(file.path(), slow);
    LockFile quickLock(file.path(), there);
    brokenWhileEmpty(*slow, *there, quickLock);
    EXPECT_NE(slowLock.take(), LockFile::Outcome::Taken);
    EXPECT_TRUE(quickLock.check());
    EXPECT_EQ(slowLock.take(), LockFile::Outcome::Busy);
    EXPECT_TRUE(quickLock.check());
    quickLock.release();
    EXPECT_EQ(slowLock.take(), LockFile::Outcome::Taken);
    EXPECT_TRUE(slowLock.check());
    slowLock.release();
    EXPECT_FALSE(QFile::exists(lockPath()));

    // The other is done before the slow one looks: the file is free, and its next try takes it.
    there->time += LockSite::sightingGap * 2;
    brokenWhileEmpty(*slow, *there, quickLock, true);
    EXPECT_NE(slowLock.take(), LockFile::Outcome::Taken);
    EXPECT_EQ(slowLock.take(), LockFile::Outcome::Taken);
    EXPECT_TRUE(slowLock.check());
    slowLock.release();
}

TEST_F(LockFileTest, ATakerThatCannotWriteItsHolderDeletesNoLockFileButTheOneItMade) {
    const auto refusing = std::make_shared<SlowSite>("hall-1");
    refusing->refusesWrites = true;
    LockFile refused(file.path(), refusing);
    LockFile holder(file.path(), there);
    brokenWhileEmpty(*refusing, *there, holder);
    EXPECT_EQ(refused.take(), LockFile::Outcome::Failed);
    EXPECT_TRUE(holder.check()) << "The holder's lock file is still there.";
    holder.release();

    // Its own lock file, which it cannot write, it deletes.
    refusing->meanwhile = [] {};
    EXPECT_EQ(refused.take(), LockFile::Outcome::Failed);
    EXPECT_FALSE(QFile::exists(lockPath()));
}

TEST_F(LockFileTest, AHolderThatLosesItsLockFileStoresNothingMore) {
    // However short the transaction: well within the time between two refreshes too.
    for (const auto took : {0s, std::chrono::seconds(LockFile::refreshEvery)}) {
        SCOPED_TRACE(took.count());
        Database writer = computer(here);
        const QByteArray before = contentsOf(file.path());
        EXPECT_EQ(failureOf([&] {
                      Transaction write(writer);
                      writer.insert("gim", {{"Cognoms", "Ana"}});
                      // The share dropped it, and another computer has made its own.
                      QFile::remove(lockPath());
                      leaveLockFile("Brivol RG lock file\nhost=hall-2\nprocess=7\nstart=boot/1\nholder=y\n");
                      here->time += took;
                      write.commit();
                  }),
                  CannotWrite);
        EXPECT_EQ(contentsOf(file.path()), before);
        EXPECT_TRUE(QFile::exists(lockPath())) << "Another's lock file is not deleted.";
        QFile::remove(lockPath());
    }
}

TEST_F(LockFileTest, TheUserIsToldWhatToDoAboutTheLockFile) {
    const std::string lock = QDir::toNativeSeparators(lockPath()).toStdString();
    {
        Database holder = computer(there);
        Transaction write(holder);
        holder.insert("gim", {{"Cognoms", "Ana"}});
        EXPECT_THAT(explained(here).toStdString(),
                    testing::HasSubstr("The file is being used by the computer hall-2 (process 100) since " +
                                       there->day.toLocalTime().toString("HH:mm:ss").toStdString() + '.'));
    }
    // A lock file that does not say when it was taken.
    leaveLockFile("Brivol RG lock file\nhost=far\nprocess=55\nstart=boot/1\nholder=x\nrefreshed=0\n");
    EXPECT_THAT(explained(here).toStdString(),
                testing::HasSubstr("The file is being used by the computer far (process 55).\n"));
    QFile::remove(lockPath());

    EXPECT_THAT(explained(std::make_shared<DroppingSite>("hall-1")).toStdString(),
                testing::HasSubstr("The shared folder does not keep the lock file " + lock + ','));
    const auto refusing = std::make_shared<SftpSite>("hall-1");
    refusing->refusesAll = true;
    EXPECT_THAT(explained(refusing).toStdString(),
                testing::HasSubstr("The lock file " + lock + " cannot be created in the folder."));
}

TEST_F(LockFileTest, ALockFileIsNeverTakenForACompetition) {
    EXPECT_TRUE(ProgramFolder::isReservedName(lockPath()));
    EXPECT_TRUE(ProgramFolder::isReservedName("/x/Copa.MDB-LOCK"));
    EXPECT_FALSE(ProgramFolder::isReservedName("/x/Copa-lock.mdb"));
}

TEST(LockedFilesTest, TheDescriptorKeptForAFileIsItsConnectionsOwn) {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("Copa.mdb"));
    const auto open = [&] {
        sqlite3* connection = nullptr;
        EXPECT_EQ(
            sqlite3_open_v2(path, &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, lockedFilesVfs()),
            SQLITE_OK);
        return connection;
    };
    sqlite3* shorter = open();
    sqlite3* longer = open();
    sqlite3_close(shorter);
    // The shorter connection's number goes to other files.
    std::vector<std::unique_ptr<QFile>> others;
    for (int other = 0; other < 4; ++other) {
        others.push_back(std::make_unique<QFile>(folder.filePath(QString::number(other))));
        ASSERT_TRUE(others.back()->open(QFile::WriteOnly));
    }
    const int descriptor = fileDescriptor(longer);
    struct stat kept {
    }, file{};
    ASSERT_EQ(::fstat(descriptor, &kept), 0);
    ASSERT_EQ(::stat(path, &file), 0);
    EXPECT_EQ(kept.st_ino, file.st_ino);
    sqlite3_close(longer);
}

} // namespace
} // namespace brivol::test
