// assetgen: makes the generated assets and packs the data folders.
//   assetgen generate <staging-folder>
//   assetgen pack <archive> <folder>...
#include "commands.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
    // Returns the exit code 2, so a wrong call can be told from a command that failed, which ends
    // with 1.
    int usage()
    {
        std::cerr << "usage: assetgen generate <staging-folder>\n"
                     "       assetgen pack <archive> <folder>...\n";
        return 2;
    }

    int run(const std::vector<std::string>& _args)
    {
        if (_args.size() == 2 && _args[0] == "generate")
        {
            assetgen::generateCommand(_args[1]);
            return 0;
        }
        // Needs an archive and at least one folder; a shorter call falls through to the usage
        // text.
        if (_args.size() >= 3 && _args[0] == "pack")
        {
            const std::vector<std::filesystem::path> folders(_args.begin() + 2, _args.end());
            assetgen::packCommand(_args[1], folders);
            return 0;
        }
        return usage();
    }
}

int main(int _argc, char** _argv)
{
    try
    {
        // The range starts at 1 to leave out the program name, so the command word is _args[0].
        return run({_argv + 1, _argv + _argc});
    }
    catch (const std::exception& error)
    {
        // Exceptions derived from std::exception that leave a command end here as one line and
        // exit code 1.
        std::cerr << "Error: assetgen: " << error.what() << "\n";
        return 1;
    }
}
