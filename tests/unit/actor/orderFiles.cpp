/*
 * Hands the shared order file writer a callback that stores each file in _folder.
 */
#include "orderFiles.h"

#include "tezTestOrderFiles.h"

namespace actor_test
{
    void writeOrderFiles(const cGameDataFolder& _folder)
    {
        tez::test::writeOrderFiles(
            [&_folder](const std::string& _name, const std::string& _text) { _folder.write(_name, _text); });
    }
}
