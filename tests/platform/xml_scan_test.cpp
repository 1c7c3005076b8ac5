// The one-pass scan against the full parser on the same files: where the
// scan vouches for a file, the parser loads it and keeps the same elements,
// names and attribute texts; where the parser refuses a file, so does the
// scan.
#include "list_file_texts.h"
#include "platform/xml_doc.h"
#include "platform/xml_scan.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Depth of elements kept by the scan, and the depth to which both trees are printed for
// comparison.
constexpr int kLevels = 3;

class XmlScanTest : public ::testing::Test {
protected:
    // Each call truncates one fixed file. The binary mode keeps carriage returns unchanged, and
    // writing a std::string keeps any null bytes it holds.
    std::string Put(const std::string& bytes) const {
        const std::string path = dir.filePath("list.xml").toStdString();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }

    QTemporaryDir dir;
    XmlScan scan;
    XmlDoc doc;
};

// An Outcome fixes both the scan's result and the parser's result for one case.
enum Outcome {
    Scanned,     // the scan vouches, the parser agrees
    ParserOnly,  // the scan leaves it to the parser, which loads it
    Refused,     // neither loads it
};

struct Case {
    const char* what;
    std::string xml;
    Outcome outcome;
};

using namespace std::string_literals;

// The cases with an s suffix build std::string literals, so the null bytes inside them stay in the
// file; a plain literal would stop at the first null.
const Case kCases[] = {
    // Files the scan reads itself.
    {"a declaration and a list", "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n<l>\n <s n=\"1\">\n  <r1 a=\"x\"/>\n </s>\n</l>\n", Scanned},
    {"a UTF-8 byte order mark", "\xef\xbb\xbf<l><s n='1'/></l>", Scanned},
    {"other byte order marks are text before the root", "\xff\xfe<l a='1'/>", Scanned},
    {"both quotes, each inside the other", "<l a='x\"y' b=\"p'q\" c=''/>", Scanned},
    {"named entities", "<l a=\"&amp;&lt;&gt;&quot;&apos;\" b='&amp;amp;'/>", Scanned},
    {"character references", "<l a='&#65;&#x42;&#x4e2d;&#20013;&#128512;&#x1F600;&#xaB;'/>", Scanned},
    {"references past Unicode and 32 bits", "<l a='&#x110000;&#xFFFFFFFF;&#4294967361;&#99999999999999;'/>", Scanned},
    {"a null character ends the text", "<l a='x&#0;y' b='z'/>", Scanned},
    {"references that are not", "<l a='&#;&#x;&#xZ;&#12a;&#X41;&foo;&am;&amp&&;&#x41&lt' b='&'/>", Scanned},
    {"references run into the quote", "<l a='&#x4' b='&am' c='&#'/>", Scanned},
    {"tabs and line ends in texts", "<l a='\t1\n2\r3\r\n4\r\r\n5\n\r6  7 ' b='\r'/>", Scanned},
    {"references to tabs and line ends stay", "<l a='&#9;&#10;&#13;&#13;&#10;'/>", Scanned},
    {"spaces around the equals and between", "<l\n a \t=\r\n 'x'\n\tb=\"y\"   >\n</l  \n>", Scanned},
    {"names of every kind", "<_l:x a.b-c='1' \xb5\xc0\xbe\xdf='2' :z9='3'><r.1/><\xc3\xfb/></_l:x>", Scanned},
    {"repeated names", "<l a='1' a='2'><s/><s x='1'/><s x='2' x='3'/></l>", Scanned},
    {"comments anywhere", "<!--a--><l><!-- - -- b --><s><!----><r/></s><!--x--></l><!-- end -->", Scanned},
    {"processing instructions anywhere", "<?a b?><l><?xml-stylesheet href='x'?><s><?p?></s></l><?z ?>", Scanned},
    {"text anywhere", "before<l>one<s>two &amp; &bad; <r/>three</s>four</l>after", Scanned},
    {"elements after the root", "<l a='1'/><m b='2'><n/></m>", Scanned},
    {"elements below the levels kept", "<l><s><r><d a='&#1;'><e/></d>text</r></s></l>", Scanned},
    {"a null byte after the root ends the file", "<l a='1'/>\0<broken"s, Scanned},
    // Files the scan leaves to the parser, which loads them.
    {"a document type", "<!DOCTYPE l [<!ENTITY e 'x'>]><l a='1'/>", ParserOnly},
    {"a CDATA section", "<l><s><![CDATA[<r>]]></s></l>", ParserOnly},
    // Files neither loads.
    {"an empty file", "", Refused},
    {"no element", "text <!-- only -->", Refused},
    {"an unclosed root", "<l><s/>", Refused},
    {"an end tag of another name", "<l><s></r></l>", Refused},
    {"an end tag of a longer name", "<l><s></ss></l>", Refused},
    {"an end tag of a shorter name", "<l><ss></s></l>", Refused},
    {"an end tag without a start", "</l>", Refused},
    {"an end tag after the root", "<l/></l>", Refused},
    {"text in an end tag", "<l></l x>", Refused},
    {"an unquoted text", "<l a=1/>", Refused},
    {"an attribute without a text", "<l a/>", Refused},
    {"attributes without a space", "<l a='1'b='2'/>", Refused},
    {"an unended text", "<l a='1/>", Refused},
    {"a null byte in a text", "<l a='1\0'/>"s, Refused},
    {"a null byte in an element", "<l>\0</l>"s, Refused},
    {"a space in an empty tag", "<l / >", Refused},
    {"a name that starts with a digit", "<1l/>", Refused},
    {"a lone '<' at the end", "<l/><", Refused},
    {"an unended comment", "<l><!-- x </l>", Refused},
    {"a comment with one dash", "<!-x--><l/>", Refused},
    {"an unended instruction", "<l><?p </l>", Refused},
    {"an instruction without a target", "<? x?><l/>", Refused},
    {"an unended tag", "<l a='1'", Refused},
};

TEST_F(XmlScanTest, AgreesWithTheFullParser) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string path = Put(c.xml);
        const bool scanned = scan.Load(path, kLevels);
        // A load counts as parsed only if it also leaves a root, so a load that succeeds without a
        // root element counts as refused.
        const bool parsed = doc.Load(path) && doc.Root();
        EXPECT_EQ(scanned, c.outcome == Scanned);
        EXPECT_EQ(parsed, c.outcome != Refused);
        if (scanned) {
            // When the scan vouches for a file, its tree must print the same as the parser's down
            // to kLevels, which checks names, order and attribute texts together.
            EXPECT_EQ(TreeText(scan.Root(), kLevels), TreeText(doc.Root(), kLevels));
        } else {
            // A refused scan must not keep the root of a file it loaded earlier.
            EXPECT_FALSE(scan.Root());
        }
    }
}

TEST_F(XmlScanTest, KeepsTheLevelsAskedFor) {
    const std::string path = Put("<l><s a='1'><r b='2'/></s><t/></l>");
    // With two levels, the scan keeps the root and its children but drops r, a grandchild.
    ASSERT_TRUE(scan.Load(path, 2));
    const XmlScanElement s = scan.Root().Child("s");
    EXPECT_EQ(TreeText(s, 1), "<1:s 1:a=1:1></>");
    // s has children in the file, but none were kept at this depth.
    EXPECT_FALSE(s.FirstChild());
    EXPECT_EQ(s.NextSibling().NameView(), "t");
    // r exists in the file but sits below the root's children, so a direct lookup on the root
    // finds nothing.
    EXPECT_FALSE(scan.Root().Child("r"));
    // Zero levels keep no root at all, so the load fails.
    EXPECT_FALSE(scan.Load(path, 0));
    // No element answers as having nothing.
    EXPECT_EQ(TreeText(XmlScanElement().Child("s"), 2), "-");
    EXPECT_FALSE(XmlScanElement().FirstChild().NextSibling());
    EXPECT_EQ(XmlScanElement().NameView(), "");
}

TEST_F(XmlScanTest, FilesItCannotReadAreLeftToTheParser) {
    // The good load comes first, so the failed load after it must clear the root.
    ASSERT_TRUE(scan.Load(Put("<l/>"), kLevels));
    EXPECT_FALSE(scan.Load(dir.filePath("missing.xml").toStdString(), kLevels));
    EXPECT_FALSE(scan.Root());
    // A folder that carries a file's name cannot be read as a file, and the scan refuses it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.xml"));
    EXPECT_FALSE(scan.Load(dir.filePath("folder.xml").toStdString(), kLevels));
}

}  // namespace
