#include "Game/scene/cGameVisitor.h"

#include "Data/cGameDb.h"
#include "Data/gameDbXml.h"
#include "Data/iArch.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iVisitorBubbles.h"
#include "Game/scene/cellArchive.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

namespace
{
    // The Id of a recipe, empty for none.
    tez::String recipeId(const sRecipeConfig* _recipe)
    {
        return _recipe ? _recipe->mId : tez::String();
    }

    // The recipe of a saved Id: null for an empty Id, and for one the
    // database no longer holds (with a warning).
    const sRecipeConfig* findSavedRecipe(const tez::String& _id)
    {
        const cGameDb* db = cGameDb::getInstance();
        if (_id.empty() || !db)
            return nullptr;
        const sRecipeConfig* recipe = db->findRecipe(_id);
        if (!recipe)
            tez::log::warning("A visitor's saved recipe '" + _id + "' is not in the game database; it is dropped");
        return recipe;
    }
}

cGameVisitor::cGameVisitor(const tez::String& _name) : cGamePersonage(_name)
{
}

cGameVisitor::~cGameVisitor() = default;

void cGameVisitor::setArrived(tez::Bool _arrived)
{
    try
    {
        mArrived = _arrived;
        // The bubbles are views: without the café's views (a café run without its screens) there are none.
        iCafeViews* views = iCafeViews::getInstance();
        if (_arrived && !mBubbles && views)
            mBubbles = views->makeVisitorBubbles(*this);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameVisitor::setArrived(tez::Bool _arrived)");
    }
}

tez::UInt cGameVisitor::getType() const
{
    return TYPE_VISITOR;
}

void cGameVisitor::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePersonage::loadXML(_xml);
        tez::Float rotSpeed = 360.0f;
        gamedb::read(*_xml, "Speed", mSpeedFactor);
        gamedb::read(*_xml, "RotSpeed", rotSpeed);
        mRotSpeed = Ogre::Degree(rotSpeed).valueRadians();
        gamedb::readRaw(*_xml, "OcupyTableAnimation", mOcupyTableAnimation);
        gamedb::readRaw(*_xml, "OcupyBarSeatAnimation", mOcupyBarSeatAnimation);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameVisitor::loadXML(tez::iXml* _xml)");
    }
}

tez::Float cGameVisitor::getSpeed() const
{
    return mSpeed * mSpeedFactor;
}

tez::Float cGameVisitor::getRotSpeed() const
{
    return (mCustomer ? mCustomer->mRotSpeed : 0.0f) * mRotSpeed;
}

void cGameVisitor::setCustomer(const sCustomerConfig* _customer)
{
    mCustomer = _customer;
    mNormalSpeed = _customer ? _customer->mSpeed : 0.0f;
    mSpeed = mNormalSpeed;
}

void cGameVisitor::serialize(iArch& _arch)
{
    try
    {
        uint32_t groupNumber = mGroupNumber;
        tez::String groupId = mGroup ? mGroup->mId : tez::String();
        bool master = mMaster, arrived = mArrived, leaving = mLeaving;
        int32_t queuePlace = mQueuePlace;
        const sActionPoint* held = getActionPoint();
        bool seated = held && held->device;
        uint32_t seatDevice = seated ? held->device->getId() : 0;
        sCellPoint seatCell;
        if (seated)
            seatCell = sCellPoint{held->column, held->row};
        uint32_t wishCount = mWishCount;
        std::array<tez::String, kMaxWishes> wishIds;
        for (size_t i = 0; i < kMaxWishes; ++i)
            wishIds[i] = recipeId(mWishes[i]);
        uint32_t receivedCount = uint32_t(mReceived.size());

        cGamePersonage::serialize(_arch);
        if (_arch.hasFailed())
            return;
        _arch << groupNumber << groupId << master << arrived << leaving << queuePlace << seated << seatDevice;
        serializeCell(_arch, seatCell);
        _arch << wishCount;
        for (tez::String& id : wishIds)
            _arch << id;
        _arch << receivedCount;
        if (!_arch.isReading())
        {
            for (sRecipeConfig& recipe : mReceived)
                _arch << recipe.mId;
            return;
        }
        if (!_arch.checkCount(receivedCount, 4, kMaxWishes))
            return;
        std::vector<tez::String> receivedIds(receivedCount);
        for (tez::String& id : receivedIds)
            _arch << id;
        if (_arch.hasFailed())
            return;

        const cGameDb* db = cGameDb::getInstance();
        const sCustomerGroupConfig* group = nullptr;
        if (!groupId.empty())
        {
            group = db ? db->findCustomerGroup(groupId) : nullptr;
            if (!group)
            {
                _arch.fail("visitor group '" + groupId + "' is not in the game database");
                return;
            }
        }
        const cVisitorQueue* queue = cVisitorQueue::getInstance();
        const tez::Int places = queue ? tez::Int(queue->getPlaceCount()) : 0;
        if (queuePlace < -1 || queuePlace >= places)
        {
            _arch.fail("queue place " + std::to_string(queuePlace) + " outside the entrance queue");
            return;
        }
        sActionPoint* point = nullptr;
        if (seated)
        {
            if (cActionPointMap* points = cActionPointMap::getInstance())
                point = points->findActionPoint(seatCell);
            if (!point || !point->device || point->device->getId() != seatDevice ||
                (point->role & sActionPoint::ROLES_SEAT) == 0 || point->occupied == sActionPoint::FREE)
            {
                _arch.fail("the seat of device " + std::to_string(seatDevice) + " is not a taken seat of the café");
                return;
            }
        }
        if (wishCount > kMaxWishes)
        {
            _arch.fail("wish count " + std::to_string(wishCount));
            return;
        }

        mGroupNumber = groupNumber;
        mGroup = group;
        mMaster = master;
        setArrived(arrived);
        mLeaving = leaving;
        mQueuePlace = queuePlace;
        setActionPoint(point);
        mWishCount = wishCount;
        for (size_t i = 0; i < kMaxWishes; ++i)
            mWishes[i] = findSavedRecipe(wishIds[i]);
        mReceived.clear();
        for (const tez::String& id : receivedIds)
            if (const sRecipeConfig* recipe = findSavedRecipe(id))
                mReceived.push_back(*recipe);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::serialize");
    }
}
