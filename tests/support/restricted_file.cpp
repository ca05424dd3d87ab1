/*
 * Narrows a file's permissions on construction and puts them back once, at release() or at
 * destruction, whichever comes first. For the superuser it also takes two capabilities out of the
 * calling thread's effective set, and returns them before the permissions.
 */
#include "support/restricted_file.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace brivol::test {
namespace {

/// Turns the powers to read and write any file off or back on, for this thread.
void overridePermissions(bool allowed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    ASSERT_EQ(syscall(SYS_capget, &header, data.data()), 0);
    constexpr std::uint32_t powers = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // Only the effective bits change: the permitted ones stay, and from them the powers can be
    // raised again. The other capabilities keep what capget read.
    data[0].effective =
        allowed ? data[0].effective | (data[0].permitted & powers) : data[0].effective & ~powers;
    ASSERT_EQ(syscall(SYS_capset, &header, data.data()), 0);
}

} // namespace

RestrictedFile::RestrictedFile(QString path, QFile::Permissions permissions)
    : m_path(std::move(path)), m_before(QFile::permissions(m_path)) {
    EXPECT_TRUE(QFile::setPermissions(m_path, permissions)) << m_path.toStdString();
    if (geteuid() == 0)
        overridePermissions(false);
}

void RestrictedFile::release() {
    if (!std::exchange(m_held, false))
        return;
    if (geteuid() == 0)
        overridePermissions(true);
    EXPECT_TRUE(QFile::setPermissions(m_path, m_before)) << m_path.toStdString();
}

} // namespace brivol::test
