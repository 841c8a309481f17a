/*
 * Checks how the arguments of the test command become one comparable options value, and how text
 * is escaped for XML, by direct calls without running a command.
 */
#include "cli/test_options.h"

#include <gtest/gtest.h>

#include "cli/cli_options.h"
#include "cli/xml_text.h"

namespace {

TEST(TestOptionsTest, ReadsOptionsAndPathsInAnyOrder) {
  const TTestOptions options = ParseTestCommandLine(
      {"a.cas", "--jobs", "4", "--json", "subs", "--tests", "t.tests", "--junit", "out.xml"});
  EXPECT_EQ(options, (TTestOptions{true, 4, "t.tests", "out.xml", {"a.cas", "subs"}}));
  // Without --jobs the number is 0, which cannot be asked for: "--jobs 0" is refused below.
  EXPECT_EQ(ParseTestCommandLine({"x"}).Jobs, 0u);
}

TEST(TestOptionsTest, RefusesWhatItCannotUse) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {},
           {"--json"},
           {"--jobs", "0", "a.cas"},
           {"--jobs", "-1", "a.cas"},
           {"--jobs", "99999999999", "a.cas"},
           {"a.cas", "--tests"},
           {"a.cas", "--junit", ""},
           {"--extended", "a.cas"},
       }) {
    EXPECT_THROW(ParseTestCommandLine(args), ECommandLine) << testing::PrintToString(args);
  }
}

TEST(XmlTextTest, EscapesMarkupAndDropsWhatXmlCannotHold) {
  EXPECT_EQ(XmlEscaped("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&apos;");
  // XML 1.0 cannot hold U+0001, so U+FFFD (EF BF BD in UTF-8) takes its place.
  EXPECT_EQ(XmlEscaped("\t\n\r\x01 漢"), "\t\n\r\xEF\xBF\xBD 漢");
}

}  // namespace
