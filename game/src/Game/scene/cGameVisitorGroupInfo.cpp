// The visitor's group label: a developer's view of the groups as they come
// and go, hidden unless its layout shows it.
#include "Data/sCustomerGroupConfig.h"
#include "Game/scene/cGameVisitor.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>

const char* const cGameVisitor::kGroupInfoFile = "common/VisitorGroupInfo.xml";

tOwnedView<tez::cTextLine> cGameVisitor::makeGroupInfoLabel()
{
    try
    {
        // A text line starts hidden and disabled: without its layout it stays so.
        tOwnedView<tez::cTextLine> label(new tez::cTextLine(nullptr));
        tez::XmlResourcePtr layout;
        try
        {
            layout = tez::cXmlManager::getXmlResource(kGroupInfoFile);
        }
        catch (const Ogre::Exception& _error)
        {
            tez::log::error("'" + tez::String(kGroupInfoFile) + "' cannot be read (" + _error.getDescription() +
                            "): visitors show no group label");
            return label;
        }
        label->loadXML(layout->getXml());
        return label;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::makeGroupInfoLabel");
    }
}

void cGameVisitor::updateGroupInfo()
{
    try
    {
        mGroupInfoLabel->setString("g " + std::to_string(mGroupIndex) + (mIsMaster ? " m " : " s ") + groupInfoText);
        if (mGroup)
            mGroupInfoLabel->setString(mGroupInfoLabel->getString() + "count " + std::to_string(mGroup->mCount));
        if (hasScreenPos())
            mGroupInfoLabel->setPosition(getScreenPos());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::updateGroupInfo");
    }
}
