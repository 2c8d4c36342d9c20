/*
 * Creates save records and answers tutorial queries from settings kept outside the record, so
 * every record gives the same answer.
 */
#include "resources/TSaveData.h"

#include "resources/ConfigIni.h"

std::shared_ptr<TSaveData> TSaveData::Create() { return std::make_shared<TSaveData>(); }

int TSaveData::IsTutorialEnabled(int page) const {
    switch (page) {
        case 1: return ShowTutorial1;
        case 2: return ShowTutorial2;
        case 3: return ShowTutorial3;
        case 4: return ShowTutorial4;
        case 5: return ShowTutorial5;
        default: return 1;
    }
}
