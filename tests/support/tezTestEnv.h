// Sets or removes an environment variable for the life of the object and puts
// the previous value back afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tez::test
{
    class cScopedEnv
    {
    public:
        // _value nullptr removes the variable.
        cScopedEnv(const char* _name, const char* _value) : mName(_name)
        {
            if (const char* old = std::getenv(_name))
                mOld = old;
            if (_value)
                setenv(_name, _value, 1);
            else
                unsetenv(_name);
        }

        ~cScopedEnv()
        {
            if (mOld)
                setenv(mName.c_str(), mOld->c_str(), 1);
            else
                unsetenv(mName.c_str());
        }

        cScopedEnv(const cScopedEnv&) = delete;
        cScopedEnv& operator=(const cScopedEnv&) = delete;

    private:
        std::string mName;
        std::optional<std::string> mOld;
    };
}
