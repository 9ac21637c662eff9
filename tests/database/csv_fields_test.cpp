// Comma-separated lines as spreadsheets write them.
#include "database/csv_fields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(CsvFieldsTest, LinesSplitIntoTheirFields) {
    struct CASE {
        const char* line;
        std::vector<std::string> fields;
    };
    const CASE cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,,b,", {"a", "", "b", ""}},
        // Blanks around a field go, those inside it stay.
        {"  New York , Skylines\t", {"New York", "Skylines"}},
        // A quoted field keeps its commas, blanks and doubled quotes.
        {"\"Vantage, Jr.\",x", {"Vantage, Jr.", "x"}},
        {"\" a \",\"say \"\"hi\"\"\"", {" a ", "say \"hi\""}},
        {" \"q\" ,1", {"q", "1"}},
        {"\"\"", {""}},
    };
    for (const CASE& c : cases) {
        std::vector<std::string> fields;
        ASSERT_TRUE(Split_Csv_Line(c.line, fields)) << c.line;
        EXPECT_EQ(fields, c.fields) << c.line;
        // Written back and read again, the fields are the same.
        std::vector<std::string> again;
        ASSERT_TRUE(Split_Csv_Line(Csv_Line(c.fields), again)) << c.line;
        EXPECT_EQ(again, c.fields) << Csv_Line(c.fields);
    }
    EXPECT_EQ(Csv_Line({"Smith, Jr.", "plain", " padded", "say \"hi\""}),
              "\"Smith, Jr.\",plain,\" padded\",\"say \"\"hi\"\"\"");
}

TEST(CsvFieldsTest, AQuoteThatDoesNotCloseOrTextAfterItIsRefused) {
    std::vector<std::string> fields;
    for (const char* line : {"\"open", "a,\"open", "\"closed\"x,b", "\"a\"\"", "\"a\" b"})
        EXPECT_FALSE(Split_Csv_Line(line, fields)) << line;
}

} // namespace
