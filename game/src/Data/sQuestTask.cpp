/*
 * Loads one quest task: binds its type, then reads its numbers, text, icons and targets. Progress
 * (mCounter) is not read here.
 */
#include "Data/sQuestTask.h"

#include "Data/iQuestRecords.h"
#include "Data/gameDbXml.h"

#include <OgreException.h>

void sQuestTask::loadXML(tez::iXml& _element, const iQuestRecords& _records)
{
    tez::String typeId;
    gamedb::readText(_element, "Id", typeId);
    mType = _records.findTask(typeId);
    // Checked before the other fields are read, so an unknown type leaves them as they were.
    if (!mType)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Unknown task type '" + typeId + "'",
                    "sQuestTask::loadXML");
    gamedb::read(_element, "Count", mCount);
    gamedb::read(_element, "Cost", mCost);
    gamedb::readText(_element, "Desc", mDesc);
    // This icon is described by the task element itself, unlike Icon2, which is read by name.
    mIcon.loadXML(&_element);
    gamedb::readState(_element, "Icon2", mIcon2);
    // Without this child the task simply gets no targets.
    if (tez::iXml* targets = gamedb::child(_element, "AdditionalIds"))
        gamedb::forEachChild(*targets, [this](tez::iXml& _target, tez::UInt) {
            sQuestTarget target;
            gamedb::readText(_target, "Id", target.mId);
            gamedb::read(_target, "Type", target.mType);
            gamedb::read(_target, "Additional", target.mAdditional);
            mTargets.push_back(target);
        });
}
