#include "data/access_header.h"

#include <gtest/gtest.h>

namespace brivol {
namespace {

TEST(AccessHeader, TellsAnAccessFileAndWhetherItHasAPassword) {
    for (const int version : {0, 1, 3}) {
        SCOPED_TRACE(version);
        EXPECT_FALSE(accessHeaderOf(accessHeaderBytes(version, ""))->hasPassword);
        EXPECT_TRUE(accessHeaderOf(accessHeaderBytes(version, "a"))->hasPassword);
        EXPECT_TRUE(accessHeaderOf(accessHeaderBytes(version, QString(20, u'z')))->hasPassword);
        EXPECT_EQ(accessHeaderOf(accessHeaderBytes(version, "clau", 36526.25))->version, version);
    }
    const QByteArray header = accessHeaderBytes(1, "");
    for (const QByteArray& other :
         {QByteArray(), header.left(100), QByteArray("SQLite format 3\0", 16) + header.mid(16),
          QByteArray("\0\1\0\0Standard Jet DX", 19) + header.mid(19)})
        EXPECT_FALSE(accessHeaderOf(other));
    EXPECT_FALSE(readAccessHeader("/no/such/file.mdb"));
}

} // namespace
} // namespace brivol
