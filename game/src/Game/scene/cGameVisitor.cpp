#include "Game/scene/cGameVisitor.h"

#include "Game/sCustomerConfig.h"
#include "Game/sRecipeConfig.h"

cGameVisitor::cGameVisitor(const tez::String& _name) : cGamePersonage(_name)
{
}

cGameVisitor::~cGameVisitor() = default;

tez::UInt cGameVisitor::getType() const
{
    return TYPE_VISITOR;
}

tez::Float cGameVisitor::getSpeed() const
{
    return mSpeed;
}

tez::Float cGameVisitor::getRotSpeed() const
{
    return mRotSpeed;
}

void cGameVisitor::setCustomer(const sCustomerConfig* _customer)
{
    mCustomer = _customer;
    mNormalSpeed = _customer ? _customer->mSpeed : 0.0f;
    mRotSpeed = _customer ? _customer->mRotSpeed : 0.0f;
    mSpeed = mNormalSpeed;
}
