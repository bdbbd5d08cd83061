// The waiter: the staff member who takes orders, serves and clears the tables.
#pragma once

#include "Game/scene/cGamePersonal.h"

class cWaiter : public cGamePersonal
{
public:
    explicit cWaiter(const tez::String& _name);

protected:
    ~cWaiter() override;
};
