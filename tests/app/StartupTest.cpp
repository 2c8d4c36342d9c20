/*
 * Empties the static date-name tables and checks that PrepareProgram fills them again for both
 * languages.
 */
#include "core/CoreFixture.h"

#include "app/Startup.h"
#include "resources/TDateTime.h"

namespace {

using coretest::CoreTest;

class StartupTest : public CoreTest {};

TEST_F(StartupTest, PreparationFillsTheDateNamesInBothLanguages) {
    // The tables are static, so names left from earlier in the process could hide a missing fill.
    for (auto* table : {&TDateTime::txtMonth_Abbrv, &TDateTime::txtMonth_Full, &TDateTime::txtDay_Abbrv,
                        &TDateTime::txtDay_Full})
        for (auto& row : *table) row.clear();
    PrepareProgram();
    for (int language : {TDateTime::lngEnglish, TDateTime::lngFrench}) {
        EXPECT_EQ(TDateTime::txtMonth_Abbrv[language].size(), 12u);
        EXPECT_EQ(TDateTime::txtMonth_Full[language].size(), 12u);
        EXPECT_EQ(TDateTime::txtDay_Abbrv[language].size(), 7u);
        EXPECT_EQ(TDateTime::txtDay_Full[language].size(), 7u);
    }
    // The accented letter is expected as a blank. In the next check, index 6 is Saturday, so the
    // week starts on Sunday.
    EXPECT_EQ(platform::ToUtf8(TDateTime::txtMonth_Full[1][11]), "D cembre");
    EXPECT_EQ(platform::ToUtf8(TDateTime::txtDay_Abbrv[0][6]), "Sat");
}

}  // namespace
