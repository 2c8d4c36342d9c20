/*
 * New save records are checked for having no saved game, and for taking tutorial pages 1 to 5 from
 * global show flags.
 */
#include <gtest/gtest.h>

#include "resources/ConfigIni.h"
#include "resources/TSaveData.h"

TEST(SaveData, ANewRecordHasNoSavedGame) {
    const auto record = TSaveData::Create();
    EXPECT_EQ(record->DoesProgressSaveExist(), 0);
    EXPECT_FALSE(record->saveProgress);
}

TEST(SaveData, TutorialPagesFollowTheirShowFlags) {
    // The flags are shared by the process, so their values are kept here and put back at the end.
    const int saved[] = {ShowTutorial1, ShowTutorial2, ShowTutorial3, ShowTutorial4, ShowTutorial5};
    ShowTutorial1 = ShowTutorial3 = ShowTutorial5 = 0;
    ShowTutorial2 = ShowTutorial4 = 1;
    const auto record = TSaveData::Create();
    // Pages 0 and 6 have no flag and count as enabled.
    const int expected[] = {1, 0, 1, 0, 1, 0, 1};
    for (int page = 0; page <= 6; ++page) EXPECT_EQ(record->IsTutorialEnabled(page), expected[page]) << page;
    ShowTutorial1 = saved[0];
    ShowTutorial2 = saved[1];
    ShowTutorial3 = saved[2];
    ShowTutorial4 = saved[3];
    ShowTutorial5 = saved[4];
}
