// Gives the courier its delivery orders from the phone.
#pragma once

#include "utils/tezSingleton.h"

class cGamePersonal;

class cCourierManager : public tez::cSingleton<cCourierManager>
{
public:
    cCourierManager();

    // The first staff member on the café's scene of the courier kind, or null.
    cGamePersonal* findCourier() const;
};
