/*
 * Reads a task type's Id, then uses it as the key for finding the handlers, so the Id must come
 * first.
 */
#include "Data/sTaskConfig.h"

#include "Data/gameDbXml.h"

#include <OgreException.h>

void sTaskConfig::loadXML(const tez::iXml& _element)
{
    gamedb::readText(_element, "Id", mId);
    mHint = findTaskHintHandler(mId);
    mProgress = findTaskProgressHandler(mId);
    mCondition = findTaskConditionHandler(mId);
    if (!mProgress || !mCondition)
        OGRE_EXCEPT(Ogre::Exception::ERR_RT_ASSERTION_FAILED, mId, "function not found");
}
