#include "Game/cCafeVisit.h"

#include <OgreException.h>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>

namespace
{
    // The readable name of the type _pointer points to ("cGameDb" for the
    // type of a cGameDb*); the compiler's name when it cannot be read.
    std::string pointeeName(const std::type_info& _pointer)
    {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(_pointer.name(), nullptr, nullptr, &status), &std::free);
        std::string name = status == 0 && readable ? readable.get() : _pointer.name();
        if (!name.empty() && name.back() == '*')
            name.pop_back();
        return name;
    }
}

void cCafeVisit::raiseUnseated(const std::type_info& _part)
{
    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                "The café visit has no " + pointeeName(_part) + " seated: a wiring fault", "cCafeVisit::get");
}
