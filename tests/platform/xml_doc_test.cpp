/*
 * Tests that XmlDoc loads a GBK-declared file and reads it back through XmlElement handles: the
 * root, direct children looked up by exact name, attribute values with their bytes as stored in
 * the file and entities decoded, and the child elements in document order. A handle for an absent
 * element is falsy and answers every lookup with nothing. A load that fails leaves no root behind,
 * even after an earlier good load.
 */
#include "platform/xml_doc.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture files in a folder of their own.
class XmlDocTest : public ::testing::Test {
protected:
    // Writes the bytes unchanged under the temporary folder and returns the full path; a failed
    // open is recorded as a test failure, but the path is still returned so that the load under
    // test then fails.
    std::string Put(const std::string& name, const std::string& bytes) const {
        const QString path = dir.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }

    QTemporaryDir dir;
    // One document shared by each load in a test, so later loads must replace or clear what
    // earlier ones kept.
    XmlDoc doc;
};

// GBK texts, among them characters whose second byte is "\", "|" or "]".
const std::string kCigarette = "\xCF\xE3\xD1\xCC";
const std::string kTrailBytes = "\xD5\x5C\xB1\x7C\xCC\x5D";
// CRLF line ends, an empty attribute and escaped entities, so the reader must handle all of them
// within one file.
const std::string kList = "<?xml version=\"1.0\" encoding=\"GBK\"?>\r\n"
                          "<list>\r\n"
                          "  <item n=\"2\">\r\n"
                          "    <g1 id=\"3\" na=\"" + kCigarette + "\" des=\"\" un=\"" + kTrailBytes + "\"/>\r\n"
                          "  </item>\r\n"
                          "  <matchinfo n=\"1\"><m1 pz=\"1;g:1000;1:2|2;3:5\" des=\"a &amp; &lt;b&gt;\"/></matchinfo>\r\n"
                          "</list>\r\n";

TEST_F(XmlDocTest, ReadsElementsByNameAndAttributesAsTheFileHoldsThem) {
    ASSERT_TRUE(doc.Load(Put("m2.xml", kList)));
    const XmlElement root = doc.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.Name(), "list");

    const XmlElement item = root.Child("item");
    EXPECT_EQ(item.Attribute("n"), "2");
    const XmlElement g1 = item.Child("g1");
    ASSERT_TRUE(g1);
    EXPECT_EQ(g1.Attribute("na"), kCigarette);
    EXPECT_EQ(g1.Attribute("un"), kTrailBytes);
    EXPECT_EQ(g1.Attribute("des"), "");
    // An attribute that is absent gives nullopt, unlike des, which is present and empty.
    EXPECT_EQ(g1.Attribute("pricenorth"), std::nullopt);
    EXPECT_EQ(root.Child("matchinfo").Child("m1").Attribute("pz"), "1;g:1000;1:2|2;3:5");
    EXPECT_EQ(root.Child("matchinfo").Child("m1").Attribute("des"), "a & <b>");

    // Names are exact, and a missing element answers as having nothing.
    EXPECT_FALSE(item.Child("g2"));
    EXPECT_FALSE(item.Child("G1"));
    // Child looks only among direct children: g1 sits under item, not under the root.
    EXPECT_FALSE(root.Child("g1"));
    // A lookup on a missing element gives another empty handle, so chained lookups stay falsy
    // instead of failing.
    EXPECT_FALSE(root.Child("room_chip").Child("roomchipnum1"));
    EXPECT_EQ(root.Child("room_chip").Attribute("n"), std::nullopt);
}

// The children in the file's order, elements only: text between them is
// passed over.
TEST_F(XmlDocTest, WalksTheChildElementsInOrder) {
    ASSERT_TRUE(doc.Load(Put("rows.xml", "<r>text<b2/><a1>inner<c/></a1> more <b2 x=\"2\"/></r>")));
    std::vector<std::string> names;
    for (XmlElement child = doc.Root().FirstChild(); child; child = child.NextSibling())
        names.emplace_back(child.NameView());
    EXPECT_EQ(names, (std::vector<std::string>{"b2", "a1", "b2"}));
    // c is the only element inside a1; the text around it does not count as a sibling.
    EXPECT_FALSE(doc.Root().Child("a1").FirstChild().NextSibling());
    EXPECT_FALSE(XmlElement().FirstChild());
}

// The good file is loaded first, so each failed load must also drop the root it had kept.
TEST_F(XmlDocTest, FilesThatAreNotWellFormedHaveNoRoot) {
    ASSERT_TRUE(doc.Load(Put("good.xml", kList)));
    const std::string damaged[] = {
        "",
        "plain text",
        kList.substr(0, kList.size() / 2),
        "<a></b>",
        "<a n=1/>",
        "<a n=\"1/>",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // The same file name is rewritten for every case, so each load sees only that case's
        // bytes.
        EXPECT_FALSE(doc.Load(Put("damaged.xml", bytes)));
        EXPECT_FALSE(doc.Root());
    }
    EXPECT_FALSE(doc.Load(dir.filePath("missing.xml").toStdString()));
    EXPECT_FALSE(doc.Root());
}

}  // namespace
