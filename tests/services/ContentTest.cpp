// The services that read the content folder.
#include <gmock/gmock.h>

#include "host/Diagnostics.h"
#include "host/services/ContentFolder.h"
#include "host/services/Language.h"
#include "host/services/RestrictedWord.h"
#include "host/services/TableReaderManager.h"
#include "host/services/VaribleManager.h"
#include "services/TempFolder.h"

namespace {

using namespace testing;

// Gives each test an empty folder, a reader over it and a place for reports, then checks the
// services that load settings, texts, tables and restricted words. A test writes its files first
// and builds the service afterwards, and then compares both the values read and the errors
// reported. Taking the errors empties them, so each check sees just what came since the last one.
struct Content : Test {
  TempFolder folder;
  // Declared after folder because it is built from the folder's path.
  ContentFolder content{folder.path()};
  Diagnostics diagnostics;
};

TEST_F(Content, ANameCannotLeaveTheFolder) {
  folder.write("secret.txt", "out");
  folder.write("inner/a/b.txt", "in");
  const ContentFolder inner(folder.path() + "/inner");

  EXPECT_EQ(inner.read("a/../a/b.txt"), "in");
  // A name may contain ".." as long as it stays inside, as in the read above. The last name is 12
  // characters with a null in the middle; cut off there it would be a/b.txt, which exists.
  for (const std::string& name : std::vector<std::string>{
           "../secret.txt", "a/../../secret.txt", "..", "", folder.path() + "/secret.txt", {"a/b.txt\0.png", 12}}) {
    EXPECT_FALSE(inner.resolve(name)) << name;
  }
  EXPECT_THAT(inner.list("..", ".txt"), IsEmpty());
  EXPECT_FALSE(inner.read("a"));
}

TEST_F(Content, SettingsAreTextsThatMayReadAsNumbers) {
  folder.write("settings.txt", "# note\r\nsize = 40\r\nurl = a=b\nunit = 4px\nhuge = 1e99\nodd = nan\ntoken hush\n");
  VaribleManager settings(content, diagnostics);

  EXPECT_EQ(settings.getNumber("size"), 40);
  EXPECT_EQ(settings.getSetting("url"), "a=b");
  // A value counts as a number only if the whole text is one and it fits; otherwise the caller's
  // fallback is returned.
  for (const char* name : {"unit", "huge", "odd", "absent"}) EXPECT_EQ(settings.getInt(name, -1), -1) << name;
  // The report gives the file and line but must not repeat the line's text, since a setting may be
  // private.
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(AllOf(HasSubstr("settings.txt:7"), Not(HasSubstr("hush")))));

  settings.set("size", "7");
  EXPECT_EQ(settings.getInt("size"), 7);
}

TEST_F(Content, LanguageJoinsItsFilesAndReportsWhatIsWrong) {
  folder.write("language/a.txt", "\xEF\xBB\xBF@Two\tone\\ntwo #v1# \n@Empty\t\n");
  folder.write("language/b.txt", "@Two\tagain\n\n@NoTab text\n");
  Language language(content, diagnostics);
  // Files are read in the order of their names, so the second @Two is the duplicate and the first
  // one stays in force.
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("language/b.txt:1"), HasSubstr("language/b.txt:3")));

  EXPECT_EQ(language.getString("@Two"), "one\ntwo #v1# ");
  EXPECT_EQ(language.getString("@Empty"), "");
  EXPECT_EQ(language.getString("plain"), "plain");
  // A missing key is returned as it is and reported; a text without @ is returned without a
  // report.
  EXPECT_EQ(language.getString("@Gone"), "@Gone");
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("@Gone")));

  language.setShowsKeys(true);
  EXPECT_EQ(language.getString("@Two"), "@Two");
}

TEST_F(Content, ATableIsItsFileAndItsFolder) {
  folder.write("tables/T.txt", "id\tname\n1\t\n");
  folder.write("tables/T/a.txt", "id\tname\n# note\n2\ttwo\n");
  folder.write("tables/T/b.txt", "name\tid\nthree\t3\n");
  TableReaderManager tables(content, diagnostics);

  const TableReader* table = tables.getTableReader("T.txt");
  ASSERT_TRUE(table);
  // The three lines are the header, the row of T.txt and the row of a.txt. The folder's files add
  // no header of their own, and b.txt is refused because its columns are in another order.
  EXPECT_EQ(table->getLineCount(), 3);
  EXPECT_EQ(table->getColumnCount(1), 2);
  EXPECT_EQ(table->getData(2, 1), "two");
  // A row remembers its place in its own file, with the comment line counted.
  EXPECT_EQ(table->where(2), "tables/T/a.txt:3");
  EXPECT_EQ(table->getData(2, 2) + table->getData(3, 0) + table->getData(-1, -1), "");
  EXPECT_EQ(tables.getTableReader("T.txt"), table);
  EXPECT_FALSE(tables.getTableReader("Gone.txt"));
  EXPECT_THAT(diagnostics.takeErrors(), ElementsAre(HasSubstr("tables/T/b.txt"), HasSubstr("Gone.txt")));
}

TEST_F(Content, RestrictedWordsAreMaskedByCharacter) {
  folder.write("restricted-words.txt", "abc\ncde\n坏蛋\n");
  const RestrictedWord words(content);

  EXPECT_TRUE(words.isStringOK("ab cd 坏"));
  EXPECT_FALSE(words.isStringOK("xABCx"));
  // The words abc and cde share their c, so the mask covers abcde once, with five stars. The two
  // Chinese characters become two stars, although they take six bytes.
  EXPECT_EQ(words.filterWordSentence("Xabcde é坏蛋!"), "X***** é**!");
}

TEST(SampleContent, SettingsAndTextsLoadCleanly) {
  const ContentFolder content(RPG_CONTENT_DIR);
  Diagnostics diagnostics;
  EXPECT_TRUE(VaribleManager(content, diagnostics).hasSetting("account"));
  const Language language(content, diagnostics);
  EXPECT_THAT(diagnostics.takeErrors(), IsEmpty());
}

}  // namespace
