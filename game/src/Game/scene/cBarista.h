// The barista: the staff member who makes the drinks and runs the machines.
#pragma once

#include "Game/scene/cGamePersonal.h"

class cBarista : public cGamePersonal
{
public:
    explicit cBarista(const tez::String& _name);

protected:
    ~cBarista() override;
};
