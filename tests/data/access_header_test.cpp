#include "data/access_header.h"

#include "support/access_writer.h"

#include <gtest/gtest.h>

namespace brivol {
namespace {

using test::accessHeaderBytes;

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

TEST(AccessHeader, ReadsThePasswordUnderBothMasks) {
    struct Case {
        int version;
        QString password;
        double created;
        QString read;
    };
    const Case cases[] = {
        {0, "brivol", 45000.5, "brivol"},
        {0, QString(20, u'x'), 45000.5, QString(20, u'x')},
        {0, "toolongforjetthree123", 45000.5, "toolongforjetthree12"},
        {1, "brivol", 36526.25, "brivol"},
        {1, "Clau\u00e9\u0141", 45000.5, "Clau\u00e9\u0141"},
        {1, QString(20, u'z'), 1.0, QString(20, u'z')},
        {1, "", 45000.5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        const std::optional<AccessHeader> header =
            accessHeaderOf(accessHeaderBytes(c.version, c.password, c.created));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->password, c.read);
        EXPECT_EQ(header->hasPassword, !c.read.isEmpty());
    }
}

} // namespace
} // namespace brivol
