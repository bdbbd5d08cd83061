// The owner of the current player's profile: the one place where a profile
// becomes current, is replaced by another and goes. The profile itself stays
// reachable through cProfile::getInstance(). The kernel owns one; a test
// without the kernel makes its own.
#pragma once

#include "utils/tezSingleton.h"
#include "utils/tezTypes.h"

#include <memory>

namespace tez
{
    class cProfile;

    class cPlayerProfile : public cSingleton<cPlayerProfile>
    {
    public:
        cPlayerProfile();
        // The current profile goes (it saves everything as it goes).
        ~cPlayerProfile() override;

        // The one before goes first, then the profile _name becomes current
        // (made when the list does not hold it); an empty name leaves none
        // current. The new profile, or null.
        cProfile* replace(const UTFString& _name);
        // The current profile goes; none is current after it.
        void release();

    private:
        std::unique_ptr<cProfile> mProfile;
    };
}
